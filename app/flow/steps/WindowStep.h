#pragma once
// A window that is a root object with one layout preset and a close button (the older
// features of the package: the shelf store, the wardrobe, the native shop, the missions):
// shown by switching the root on and playing the preset, closed by its button. Their package
// behaviours find the catalogue, the diamond wallet and the advert service in the scene.
// Subclasses build the state a visit needs in Prepare.

#include <functional>
#include <string>

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"
#include "app/flow/PresetScreen.h"

namespace app {

class WindowStep : public FlowStep {
  public:
    struct Parts {
        bw::Ref<bw::SceneObject> root;
        bw::Ref<bw::SceneObject> preset;
        bw::Ref<bw::Button> close;
    };
    // `parts` is asked at every opening (a window made afresh has new parts).
    WindowStep(FlowServices& services, std::string name, std::function<Parts()> parts);

    bool Due() const override;

  protected:
    // Builds what the visit needs before the window shows; false: nothing to show.
    virtual bool Prepare() { return true; }
    // What the flow's notes call this visit.
    virtual std::string VisitNote() const { return Name(); }
    FlowServices& Services() const { return _services; }

  private:
    void OnOpen() override;
    void Close();

    FlowServices& _services;
    std::function<Parts()> _parts;
    PresetScreen _shown;
    bw::Ref<bw::Button> _wired;
};

}  // namespace app
