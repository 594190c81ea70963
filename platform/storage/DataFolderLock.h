#pragma once
// Holds a data folder for one running game: two games on one folder would write the same save
// files over each other. The lock is the operating system's (flock on "breezeway.lock" in the
// folder), so it ends with the process however that ends, a kill included. Tools that only
// read and write single keys of the settings store do not take it: the store's own locking
// keeps them safe beside a running game.
//
//     const bw::DataFolderLock lock(bw::DataFolder::Path());  // throws DataFolderInUse

#include <filesystem>
#include <string_view>

#include "platform/storage/StorageError.h"

namespace bw {

// Another process holds the folder: "another Breezeway is using <folder>".
class DataFolderInUse : public StorageError {
  public:
    using StorageError::StorageError;
};

class DataFolderLock {
  public:
    static constexpr std::string_view FileName = "breezeway.lock";

    // Throws DataFolderInUse when another process holds the folder, StorageError when the lock
    // file cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    int _fd = -1;
};

}  // namespace bw
