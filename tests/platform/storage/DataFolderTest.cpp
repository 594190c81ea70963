// Where the data folder is, and that it is created on first use.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace {

// Sets an environment variable for the life of the guard.
class EnvGuard {
  public:
    EnvGuard(const char* name, const char* value) : _name(name) {
        // The old value is copied at once, since the pointer getenv gives may stop being valid
        // when setenv changes the variable below.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvGuard() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            // A variable that did not exist before is removed again, because being unset and being
            // set to empty text are different states.
            unsetenv(_name);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; the literals used here do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, ExplicitFolderThenXdgDataHomeThenHome) {
    {
        EnvGuard xdg("XDG_DATA_HOME", "/xdg");
        EnvGuard home("HOME", "/home/p");
        EXPECT_EQ(bw::DataFolder::Resolve(std::string("/given")), "/given");
        EXPECT_EQ(bw::DataFolder::Resolve(), "/xdg/breezeway");
    }
    // Unset rather than left alone, so a value from the machine running the test cannot hide the
    // fallback to HOME.
    EnvGuard xdg("XDG_DATA_HOME", nullptr);
    EnvGuard home("HOME", "/home/p");
    EXPECT_EQ(bw::DataFolder::Resolve(), "/home/p/.local/share/breezeway");
}

TEST(DataFolderTest, TheFolderIsCreatedOnFirstUse) {
    bwtest::TempFolder temp;
    bw::DataFolder::Use(temp / "a" / "b");
    EXPECT_EQ(bw::DataFolder::Path(), temp / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "a" / "b"));
}

}  // namespace
