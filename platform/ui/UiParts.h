#pragma once
// The UI components on one object, found once and kept by its rectangle until the object's
// components change, so the layout, input and drawing walks need no type lookups.

namespace bw {

class Graphic;
class Shadow;
class CanvasGroup;
class RectMask;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;
class Text;

struct UiParts {
    static constexpr int MaxGraphics = 2;
    static constexpr int MaxEffects = 4;

    Graphic* graphics[MaxGraphics] = {};
    int graphicCount = 0;
    const Shadow* effects[MaxEffects] = {};
    int effectCount = 0;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Text* text = nullptr;
};

}  // namespace bw
