#pragma once
// Sizes its own rectangle to what its content needs: the layout group or the text on the
// same object (scroll content that grows with its cells, labels that grow with their text).

#include "platform/core/Component.h"

namespace bw {

class ContentSizeFitter : public Component {
    BW_COMPONENT(ContentSizeFitter)
  public:
    enum class FitMode { Unconstrained = 0, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
    void Fields(FieldVisitor& v) override {
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }
};

}  // namespace bw
