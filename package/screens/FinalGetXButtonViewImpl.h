#pragma once
// Shows the multiplier on the multiply button: the caption the button's text had when the
// view was built (which may already be localized), then " x" and the multiplier.

#include <string>

#include "package/screens/FinalGetXButtonView.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bw {
class Button;
}

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

class FinalGetXButtonViewImpl final : public FinalGetXButtonView {
  public:
    // The caption is the first text element on the button's object or below it. Throws
    // std::invalid_argument without a button or without a text element.
    explicit FinalGetXButtonViewImpl(bw::Button* buttonGetX);

    void SetMultiplier(int multiplier) override;

  private:
    bw::Ref<bw::Text> _textGetXButton;
    std::string _translate;
};

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
