#pragma once
// A file of named blobs made ahead of time (at build time) from code that would otherwise make
// them while the game starts, such as the synthesised sounds, together with the key of what
// made them: the code's own fingerprint and its inputs. A reader that expects another key
// (the code has changed since, or it wants another seed) finds nothing and makes the things
// itself, as it would without the file; so does a reader of a damaged or truncated file.
//
//     bw::BakeFile::Writer out;
//     out.Add("step", bytes);
//     out.Save(path, key);
//     ...
//     if (auto baked = bw::BakeFile::Open(path, key)) use(baked->Find("step"));

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class BakeFile {
  public:
    // The file's blobs when it holds exactly `key`; nullopt when it is missing, of another key,
    // or damaged (its checksum does not match).
    static std::optional<BakeFile> Open(const std::filesystem::path& path, std::string_view key);

    // The bytes stored under `name`; empty when there are none.
    std::span<const std::byte> Find(std::string_view name) const;
    bool Has(std::string_view name) const;
    const std::string& Key() const { return _key; }

    class Writer {
      public:
        void Add(std::string name, std::span<const std::byte> bytes);
        // Writes the file whole or not at all (through a temporary file in the same folder).
        // Throws std::runtime_error naming the file when it cannot be written.
        void Save(const std::filesystem::path& path, std::string_view key) const;

      private:
        std::vector<std::pair<std::string, std::vector<std::byte>>> _entries;
    };

  private:
    struct Entry {
        std::string name;
        std::size_t offset = 0;
        std::size_t size = 0;
    };
    std::string _key;
    std::vector<std::byte> _data;
    std::vector<Entry> _entries;
};

}  // namespace bw
