#pragma once
// The scene's registry of food templates, which the course authoring draws from.

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"

namespace Runtime {

class EatContainer : public bw::Behaviour {
    BW_COMPONENT(EatContainer)
  public:
    static bw::Ref<EatContainer> Init;

    // Editor-set.
    std::vector<std::shared_ptr<bw::Template>> eats;

    // One of `eats`, each with the same chance; nullptr when there are none.
    std::shared_ptr<bw::Template> GetRandomEat() const;

    void Fields(bw::FieldVisitor& v) override { v("eats", eats); }
    void OnCreated() override { Init = this; }
};

}  // namespace Runtime
