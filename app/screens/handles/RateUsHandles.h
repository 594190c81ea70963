#pragma once
// The rating request: rate now or later.

#include "platform/core/Ref.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace app::screen_handles {

struct RateUs {
    bw::Ref<bw::SceneObject> root;
    // Rate: open the store page (StoreFactory); later: close.
    bw::Ref<bw::Button> buttonRate;
    bw::Ref<bw::Button> buttonLater;
    bw::Ref<bw::SceneObject> preset;
};

}  // namespace app::screen_handles
