#pragma once
// Moves a damaged file out of the way for inspection, under a name that no earlier damaged file
// holds: "<file><suffix>", else "<file><suffix>-2", "<file><suffix>-3", ... An earlier file set
// aside is never overwritten, however often the same file is damaged.
//
//     const std::filesystem::path kept = bw::FileAside::Move(save, ".corrupt");
//     bw::Log::Error("the save was damaged; it is kept as '" + kept.string() + "'");

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace bw {

class FileAside {
  public:
    // The most names tried before giving up ("<file><suffix>-1000").
    static constexpr int MostNames = 1000;

    // Moves `file` (and each "<file><companion>" that exists, to "<new name><companion>") to the
    // first free name and returns it. Throws StorageError when the file cannot be moved.
    static std::filesystem::path Move(const std::filesystem::path& file, std::string_view suffix,
                                      std::initializer_list<std::string_view> companions = {});
};

}  // namespace bw
