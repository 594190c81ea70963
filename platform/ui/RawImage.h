#pragma once
// A whole texture (or a part of it given by `uvRect`) drawn over its rectangle, for
// pictures that are not sprites, such as a render target.

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rectangle.h"

namespace bw {

class RawImage : public Graphic {
    BW_COMPONENT(RawImage)
  public:
    std::shared_ptr<Texture> texture;
    // In texture coordinates: x, y from the bottom-left corner, then width and height.
    Rectangle uvRect{0, 0, 1, 1};

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace bw
