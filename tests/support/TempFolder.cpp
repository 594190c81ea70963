/*
 * Makes the folder with mkdtemp and deletes it through the remove_all that does not throw.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bwtest {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "breezeway-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("could not create a temporary folder");
    // mkdtemp has replaced the X's in pattern with the real name.
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace bwtest
