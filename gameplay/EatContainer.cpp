/*
 * Picks a template by a random index below the list's size, so an empty list must be turned away
 * first.
 */
#include "gameplay/EatContainer.h"

#include "platform/core/Random.h"

namespace Runtime {

bw::Ref<EatContainer> EatContainer::Init;

std::shared_ptr<bw::Template> EatContainer::GetRandomEat() const {
    if (eats.empty()) return nullptr;
    return eats[static_cast<std::size_t>(bw::Random::Range(0, static_cast<int>(eats.size())))];
}

}  // namespace Runtime
