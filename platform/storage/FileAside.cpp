/*
 * Sets a file aside under the first free numbered name, together with its companion files. Whether
 * the main name is free is learnt from the rename itself and not from an earlier look, so a file
 * that appears in between is not overwritten.
 */
#include "platform/storage/FileAside.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/storage/StorageError.h"

namespace bw {
namespace {

// Renames without replacing: 0, or the errno (EEXIST when `to` is taken). File systems without
// an exclusive rename get a hard link and an unlink, which cannot replace either.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These three codes are taken to mean that the flag is not supported here, and lead to the
    // fallback; any other, EEXIST included, is the answer.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
    // link fails with EEXIST when the name is taken, which gives the same guarantee as the
    // exclusive rename. For a moment the file has both names; if the old one cannot be removed,
    // the new one is withdrawn and the file stays where it was.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path named = file;
    named += std::string(suffix);
    return named;
}

}  // namespace

std::filesystem::path FileAside::Move(const std::filesystem::path& file, std::string_view suffix,
                                      std::initializer_list<std::string_view> companions) {
    for (int n = 1; n <= MostNames; ++n) {
        // With the suffix ".corrupt" the names tried are ".corrupt", ".corrupt-2", ".corrupt-3"
        // and so on; there is no "-1".
        const std::string name = n == 1 ? std::string(suffix) : std::string(suffix) + "-" + std::to_string(n);
        std::filesystem::path aside = WithSuffix(file, name);
        // A name is free only when its companions' names are free too.
        bool taken = false;
        std::error_code ignored;
        for (std::string_view companion : companions)
            taken = taken || std::filesystem::exists(WithSuffix(aside, companion), ignored);
        if (taken) continue;
        const int error = RenameNoReplace(file, aside);
        // The main name is taken, so the next number is tried; other errors would not go away with
        // a new name and end the search.
        if (error == EEXIST) continue;
        if (error != 0) {
            throw StorageError("'" + file.string() +
                               "' could not be moved aside: " + std::generic_category().message(error));
        }
        for (std::string_view companion : companions) {
            const std::filesystem::path from = WithSuffix(file, companion);
            if (std::filesystem::exists(from, ignored)) RenameNoReplace(from, WithSuffix(aside, companion));
        }
        return aside;
    }
    throw StorageError("'" + file.string() + "' could not be moved aside: " + std::to_string(MostNames) +
                       " damaged copies are kept already");
}

}  // namespace bw
