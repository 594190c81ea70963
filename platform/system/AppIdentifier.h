#pragma once
// The app's package identifier, used for store pages. The game sets it at start; each platform
// context keeps its own. Empty until set: an app without one has no store page.

#include <string>

namespace bw {

class AppIdentifier {
  public:
    static const std::string& Get();
    // An empty identifier takes it away.
    static void Set(std::string identifier);
};

}  // namespace bw
