/*
 * Builds a product either with default values, to be filled through the field visitor, or complete
 * from a bundle of values.
 */
#include "package/store/Product.h"

namespace Packages::Scripts::Runtime::Store {

Product::Product(std::string name) : Asset(std::move(name)) {}

// The bundle is taken by value and its model and strings are moved out, so a caller passing a
// named bundle keeps its own intact.
Product::Product(std::string name, Values values)
    : Asset(std::move(name)),
      _3dObject(std::move(values.object3D)),
      _3dObjectPosition(values.position),
      _3dObjectRotation(values.rotation),
      _3dObjectScale(values.scale),
      _id(values.id),
      _typeId(std::move(values.typeId)),
      _groupId(std::move(values.groupId)) {}

void Product::Fields(bw::FieldVisitor& v) {
    v("_3dObject", _3dObject);
    v("_3dObjectPosition", _3dObjectPosition);
    v("_3dObjectRotation", _3dObjectRotation);
    v("_3dObjectScale", _3dObjectScale);
    v("_id", _id);
    v("_typeId", _typeId);
    v("_groupId", _groupId);
    v("SelectedEvent", SelectedEvent);
}

}  // namespace Packages::Scripts::Runtime::Store
