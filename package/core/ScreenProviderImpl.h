#pragma once
// The screen provider behaviour on the screens' root object. Successful lookups are cached by
// name, so an element is found again even after it was renamed.

#include <string>
#include <unordered_map>

#include "package/core/ScreenProvider.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Providers {

class ScreenProviderImpl : public bw::Behaviour, public ScreenProvider {
    BW_COMPONENT(ScreenProviderImpl)
  public:
    ScreenProviderImpl() = default;
    // A copy starts with an empty cache: the original's entries lead into the original's tree.
    ScreenProviderImpl(const ScreenProviderImpl& other) : bw::Behaviour(other) {}

    bw::SceneObject& ThisGameObject() override { return Owner(); }
    bool TryGetElement(bw::SceneObject*& go, const std::string& nameElement) override;
    bool TryGetElementInChild(bw::SceneObject*& children, bw::SceneObject& parent,
                              const std::string& nameElement) override;
    bw::Button& GetButtonByName(const std::string& name) override;
    void ExecuteInSeconds(float seconds, std::function<void()> action) override;
    bw::SceneObject& GetElementInChild(bw::SceneObject& parent, const std::string& nameElement) override;
    bw::SceneObject& GetElementByName(const std::string& name) override;
    std::vector<ScreenPreset::ScreenStateReader*> GetScreenStateReaders() override;
    void ExecuteLoopInSeconds(float seconds, int count, std::function<void()> action) override;

    // Authoring command: switches off every direct child.
    void HideChildren();

    void Operations(bw::OperationVisitor& v) override;

  private:
    static std::string MissingObjectMessage(const std::string& name);

    std::unordered_map<std::string, bw::Ref<bw::SceneObject>> _elements;
};

}  // namespace Packages::Scripts::Runtime::Providers
