#pragma once
// A platform context that is current from its making to its end, when the context that was
// current before comes back. The program holds one for its run, a test one for its case:
//
//     bw::ScopedPlatform platform;
//     platform.Provide<bw::SettingsStore>(&store);
//     bw::Engine engine;  // made after the context, so it belongs to it

#include "platform/core/Platform.h"

namespace bw {

class ScopedPlatform : public Platform {
  public:
    ScopedPlatform() : _scope(*this) {}

  private:
    // Ends before the context itself goes.
    Scope _scope;
};

}  // namespace bw
