#pragma once
// One product of the catalogue (a skin, a blade, a diamond stand-in): its model and how the
// model is placed wherever it is shown, its id, its equip slot (type) and its price and
// purchase pool (group). Products are shared assets, authored as data.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Store {

class Product : public bw::Asset {
  public:
    // Everything a product is made of, for code that builds products (loaders, tests).
    struct Values {
        std::shared_ptr<bw::Template> object3D;
        bw::Vec3 position{0, 0, 0};
        bw::Vec3 rotation{0, 0, 0};
        bw::Vec3 scale{0, 0, 0};
        std::int32_t id = 0;
        std::string typeId;
        std::string groupId;
    };

    explicit Product(std::string name = "Product");
    Product(std::string name, Values values);

    // The model, cloned wherever the product is shown; may be empty.
    const std::shared_ptr<bw::Template>& Object3D() const { return _3dObject; }
    bw::Vec3 Object3DPosition() const { return _3dObjectPosition; }
    // Euler angles in degrees.
    bw::Vec3 Object3DRotation() const { return _3dObjectRotation; }
    bw::Vec3 Object3DScale() const { return _3dObjectScale; }
    std::int32_t Id() const { return _id; }
    const std::string& TypeId() const { return _typeId; }
    const std::string& GroupId() const { return _groupId; }

    // Editor-set values, under the names scene data uses.
    void Fields(bw::FieldVisitor& v);

    // Raised whenever the product is selected or applied (the composition root listens, for
    // example to put the skin on the player). Callers raise it; the catalogue raises it at
    // start-up for every equipped product.
    bw::SceneEvent<> SelectedEvent;

  private:
    std::shared_ptr<bw::Template> _3dObject;
    bw::Vec3 _3dObjectPosition{0, 0, 0};
    bw::Vec3 _3dObjectRotation{0, 0, 0};
    bw::Vec3 _3dObjectScale{0, 0, 0};
    std::int32_t _id = 0;
    std::string _typeId;
    std::string _groupId;
};

}  // namespace Packages::Scripts::Runtime::Store
