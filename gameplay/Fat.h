#pragma once
// The fat gauge of a character, 0 to 100: the race's fuel and the shape of the body. Running
// out is announced once.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/render/SkinnedMesh.h"

namespace Runtime {

class Fat : public bw::Behaviour {
    BW_COMPONENT(Fat)
  public:
    static constexpr int MaxFat = 100;
    static constexpr int MinFat = 0;

    // Editor-set: the body mesh. Its blend shape 0 shows the fat, and the parent of its node
    // is scaled with it.
    bw::Ref<bw::SkinnedMesh> bodyMesh;

    // Raised once, when the gauge runs out.
    bw::Event<> OnOutOfFat;

    int CurrentFat() const { return _currentFat; }
    // Changes the gauge by `fatCount`. A change that would leave the gauge within one more such
    // change of either end takes it to that end.
    void SetFat(int fatCount);

    void Fields(bw::FieldVisitor& v) override { v("bodyMesh", bodyMesh); }
    void OnStart() override;

  private:
    int _currentFat = 0;
};

}  // namespace Runtime
