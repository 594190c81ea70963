#pragma once
// The root of all screens: finds screen objects and their buttons by name, the preset readers
// of the screens, and runs simple timers.

#include <functional>
#include <string>
#include <vector>

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::ScreenPreset {
class ScreenStateReader;
}

namespace Packages::Scripts::Runtime::Providers {

class ScreenProvider {
  public:
    virtual ~ScreenProvider() = default;

    virtual bw::SceneObject& ThisGameObject() = 0;
    // `nameElement` is a child's name or a path of child names ("a/b"). Hands back the
    // object (or nullptr) and whether it was found.
    virtual bool TryGetElement(bw::SceneObject*& go, const std::string& nameElement) = 0;
    // The first direct child of `parent` with that name.
    virtual bool TryGetElementInChild(bw::SceneObject*& children, bw::SceneObject& parent,
                                      const std::string& nameElement) = 0;
    // Fatal configuration error when the element or its button is missing.
    virtual bw::Button& GetButtonByName(const std::string& name) = 0;
    virtual void ExecuteInSeconds(float seconds, std::function<void()> action) = 0;
    // Fatal configuration error when `parent` has no such direct child.
    virtual bw::SceneObject& GetElementInChild(bw::SceneObject& parent, const std::string& nameElement) = 0;
    // Fatal configuration error when there is no such element.
    virtual bw::SceneObject& GetElementByName(const std::string& name) = 0;
    // The readers on the direct children, in child order.
    virtual std::vector<ScreenPreset::ScreenStateReader*> GetScreenStateReaders() = 0;
    virtual void ExecuteLoopInSeconds(float seconds, int count, std::function<void()> action) = 0;
};

}  // namespace Packages::Scripts::Runtime::Providers
