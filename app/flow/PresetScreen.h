#pragma once
// A screen that is only a root object with one layout preset (the older features of the
// package: the store, the native shop, the missions, the VIP offer): shown by switching the
// root on and playing the preset, hidden by hiding the preset and switching the root off.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace app {

class PresetScreen {
  public:
    PresetScreen() = default;
    PresetScreen(bw::Ref<bw::SceneObject> root, bw::Ref<bw::SceneObject> preset)
        : _root(std::move(root)), _preset(std::move(preset)) {}

    bool Exists() const { return static_cast<bool>(_root); }
    bool Shown() const { return _root && _root->ActiveSelf(); }
    void Show();
    void Hide();

  private:
    bw::Ref<bw::SceneObject> _root;
    bw::Ref<bw::SceneObject> _preset;
};

}  // namespace app
