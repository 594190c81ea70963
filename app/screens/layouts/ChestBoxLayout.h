#pragma once
// "ChestBoxScreen": the bonus chest on turning light rays. It opens for an advert (the button
// waits with a loading sign until one is ready) or, in its free layout, for nothing; once open
// the prize stands on the chest and the collect button pays it out.

namespace app::screens {

struct ScreenContext;

void BuildChestBox(ScreenContext& context);

}  // namespace app::screens
