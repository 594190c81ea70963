#pragma once
// Fades, locks or lets pointer events through a whole UI subtree at once.

#include "platform/core/Component.h"

namespace bw {

class SceneObject;

class CanvasGroup : public Component {
    BW_COMPONENT(CanvasGroup)
  public:
    // Multiplies the alpha of everything drawn below.
    float alpha = 1.0f;
    // Whether buttons and sliders below react.
    bool interactable = true;
    // Whether the graphics below can be hit by pointer events.
    bool blocksRaycasts = true;
    // Groups above this one do not apply below it.
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on `object` and above it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const SceneObject& object);

    void Fields(FieldVisitor& v) override {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }
};

}  // namespace bw
