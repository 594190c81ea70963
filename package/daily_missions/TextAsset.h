#pragma once
// A text shipped with the game (the designer's missions table), shared by name like the
// other assets.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Asset.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class TextAsset : public bw::Asset {
  public:
    TextAsset(std::string name, std::string text) : bw::Asset(std::move(name)), _text(std::move(text)) {}

    // The file's bytes as the text, named after the file without its extension;
    // bw::StorageError when it cannot be read.
    static std::shared_ptr<TextAsset> FromFile(const std::filesystem::path& file);

    const std::string& Text() const { return _text; }

  private:
    std::string _text;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
