/*
 * Fills a component registry with the concrete UI components, pairing each class with the string
 * that stands for it.
 */
#include "platform/ui/RegisterUiTypes.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace bw {

// A new component needs its include and a line here. The strings are separate from the class
// names, so renaming a class must leave its string as it is, or scene data that uses the old name
// no longer matches. LayoutGroup and LinearLayoutGroup have no entry: the first has pure virtual
// methods and the second a protected constructor, so they serve as bases only.
void RegisterUiTypes(ComponentRegistry& registry) {
    registry.Add<UiRect>("UiRect");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Image>("Image");
    registry.Add<RawImage>("RawImage");
    registry.Add<Text>("Text");
    registry.Add<Shadow>("Shadow");
    registry.Add<Outline>("Outline");
    registry.Add<RectMask>("RectMask");
    registry.Add<Button>("Button");
    registry.Add<Slider>("Slider");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<EventTrigger>("EventTrigger");
    registry.Add<LayoutElement>("LayoutElement");
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<GridLayoutGroup>("GridLayoutGroup");
    registry.Add<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace bw
