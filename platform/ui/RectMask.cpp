/*
 * Reads the clip rectangle from the object's UiRect on each call, caching nothing.
 */
#include "platform/ui/RectMask.h"
#include "platform/core/SceneObject.h"

#include "platform/ui/UiRect.h"

namespace bw {

Rectangle RectMask::ClipRect() const {
    const UiRect* rect = GetComponent<UiRect>();
    return rect ? rect->ScreenRect() : Rectangle{};
}

}  // namespace bw
