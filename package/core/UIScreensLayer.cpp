/*
 * Keeps a screens object on the layer named by LayerName. At start the object's own layer is
 * checked and a mismatch throws; the SetLayer command assigns the layer to the objects found below
 * it. Both resolve the name through CheckLayerExists.
 */
#include "package/core/UIScreensLayer.h"

#include <stdexcept>

#include "package/core/ChildObjectsFinder.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

int UIScreensLayer::CheckLayerExists() const {
    const int layer = bw::Layers::NameToLayer(LayerName);
    if (layer < 0) {
        throw std::runtime_error(
            "Layer " + LayerName +
            " must be assigned in Layer Manager. Or change the name of the layer in this "
            "script and run the method SetLayer again");
    }
    return layer;
}

void UIScreensLayer::OnStart() {
    const int layer = CheckLayerExists();
    if (Owner().Layer() != layer) {
        throw std::runtime_error("This object must be on the " + LayerName +
                                 " layer. Run the editor of the SetLayer method in this script");
    }
}

void UIScreensLayer::SetLayer() {
    // Resolving the name first means an unknown layer throws before a single object has been
    // changed.
    const int layer = CheckLayerExists();
    for (bw::SceneObject* object : ScreenUtils::ChildObjectsFinder::FindDeepChildren(Owner())) {
        object->SetLayer(layer);
        // The mask has one bit set, so these lights affect this layer alone: layer 5 gives 32.
        for (bw::Light* light : object->GetComponents<bw::Light>())
            light->cullingMask = 1u << layer;
    }
}

void UIScreensLayer::Operations(bw::OperationVisitor& v) {
    v("SetLayer", [this] { SetLayer(); });
}

}  // namespace Packages::Scripts::Runtime::ScreenPreset
