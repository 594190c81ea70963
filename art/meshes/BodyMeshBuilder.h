#pragma once
// The characters' soft round body: a blob with a wide bottom, a slight neck, a round head,
// stubby arms and feet, standing on y = 0 and facing +z. Blend shape 0 ("Fat") swells the
// belly and the cheeks and pushes the arms out; a skinned mesh shows it by weight 0..100.

#include <memory>

#include "platform/render/Mesh.h"

namespace art {

class BodyMeshBuilder {
  public:
    static constexpr const char* FatShapeName = "Fat";

    struct Options {
        float height = 6.0f;
        int segments = 32;
        int rings = 40;
        bool arms = true;
        bool feet = true;
    };

    static std::shared_ptr<bw::Mesh> Build() { return Build(Options{}); }
    static std::shared_ptr<bw::Mesh> Build(const Options& options);
};

}  // namespace art
