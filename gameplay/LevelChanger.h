#pragma once
// Creates the course of the stored level when the scene loads. The templates cycle for ever;
// loading the last one of the list moves the colour scheme on first.

#include <memory>
#include <vector>

#include "gameplay/ChangeColorSchemes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"

class LevelChanger : public bw::Behaviour {
    BW_COMPONENT(LevelChanger)
  public:
    // Editor-set: one course template per level, and the scene's colour changer.
    std::vector<std::shared_ptr<bw::Template>> level;
    bw::Ref<ChangeColorSchemes> changeColorSchemes;

    // The index of the template created for this race; -1 before that or when there is none.
    int CreatedIndex() const { return _createdIndex; }
    // The course made from it (empty once destroyed).
    bw::SceneObject* CreatedLevel() const { return _createdLevel.Get(); }

    void Fields(bw::FieldVisitor& v) override;
    void OnCreated() override;

  private:
    int _createdIndex = -1;
    bw::Ref<bw::SceneObject> _createdLevel;
};
