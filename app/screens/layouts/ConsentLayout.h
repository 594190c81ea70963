#pragma once
// "GDPR": the consent window: a heading, a body text whose privacy link opens the privacy
// page, and the play button that accepts.

namespace app::screens {

struct ScreenContext;

void BuildConsent(ScreenContext& context);

}  // namespace app::screens
