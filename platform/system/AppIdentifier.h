#pragma once
// The app's package identifier, used for store pages. A setting (`--app-id`), with a default.

#include <string>

namespace bw {

class AppIdentifier {
  public:
    static constexpr const char* Default = "com.breezeway.game";
    static const std::string& Get();
    static void Set(std::string identifier);
};

}  // namespace bw
