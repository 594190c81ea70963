#pragma once
// Draws its graphic's outline: four copies of the geometry behind it, moved by
// `effectDistance` diagonally each way, in `effectColor`.

#include "platform/ui/Shadow.h"

namespace bw {

class Outline : public Shadow {
    BW_COMPONENT(Outline)
  public:
    Outline() { effectColor = Color{0, 0, 0, 1}; }
    void ModifyMesh(UiMesh& mesh) const override;
};

}  // namespace bw
