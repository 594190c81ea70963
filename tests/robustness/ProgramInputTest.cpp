// The real `breezeway` program given bad input: unknown options and bad values, data folders it
// cannot use, damaged stored data, missing and damaged course files, damaged pointer scripts.
// Every run must end by itself, never through a signal or a sanitizer report; a run that
// cannot go on says so in one line and exits non-zero, a run that can goes on as documented.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "platform/storage/nrbf/Nrbf.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The longest a run may take before it counts as a hang.
constexpr auto LongestRun = std::chrono::seconds(180);
// The unprivileged user that runs the cases about folder permissions when the tests run as
// root (permissions do not stop root).
constexpr uid_t Nobody = 65534;

// How a run ended, as Wait decodes it. A signal leaves status at -1, so a check for status 0 fails
// for a crash as well. When Wait itself kills a run that took too long, that shows as hung and not
// as a signal.
struct Outcome {
    bool hung = false;
    std::optional<int> signal;  // the signal that ended it
    int status = -1;            // its exit status otherwise
    std::string out;
    std::string err;
};

// What a case changes about a run; the defaults start the program as the tests' own user with the
// environment that Start prepares.
struct Options {
    // Start sets these after it has cleared its own list of variables, so an entry here wins, as
    // BREEZEWAY_ASSETS does in WithAssets.
    std::map<std::string, std::string> env;
    // Run as an unprivileged user (as root) so that folder permissions apply.
    bool unprivileged = false;
    // Runs in the child just before the program starts.
    std::function<void()> beforeExec;
};

// Matters only when the tests run as root. Any other user is already bound by folder permissions,
// and Start then leaves the user as it is.
Options Unprivileged() {
    Options options;
    options.unprivileged = true;
    return options;
}

// Points the program at another assets folder through its environment. The folder need not exist:
// one test passes a missing one on purpose.
Options WithAssets(const fs::path& assets, bool unprivileged = false) {
    Options options;
    options.env["BREEZEWAY_ASSETS"] = assets.string();
    options.unprivileged = unprivileged;
    return options;
}

// A file that cannot be opened reads as an empty string, the same as a run that printed nothing.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The command line as text for failure messages. Arguments are joined with blanks and not quoted,
// so this is for reading, not for running again.
std::string Describe(const std::vector<std::string>& args) {
    std::string text = "breezeway";
    for (const std::string& a : args)
        text += " " + a;
    return text;
}

// Runs the program as a child process inside a temporary folder of each test's own. Start launches
// it, Wait collects the result, and Breezeway does both in turn; a test that needs two programs at
// once calls the first two itself.
class ProgramInputTest : public ::testing::Test {
  protected:
    // Group and others get no write permission here, so the unprivileged user can create files
    // only in a subfolder that a case opens up for it.
    void SetUp() override {
        // Every user may pass through the folder; cases restrict the folders inside it.
        fs::permissions(temp.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    }
    // GoogleTest calls this before it destroys the fixture, so the permissions are back before
    // `temp` goes. The calls take an error code because an entry that cannot be changed must not
    // throw out of the clean-up.
    void TearDown() override {
        // Folders a case made unreadable would stop the temporary folder's removal.
        std::error_code ignored;
        // The loop body runs before the increment steps into the current entry. A folder with no
        // permissions is therefore opened up first and can then be walked, along with what it
        // holds.
        for (auto it = fs::recursive_directory_iterator(
                 temp.Path(), fs::directory_options::skip_permission_denied, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            // The owner's rights are added to those already there, which leaves the bits of group
            // and others alone.
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }

    // A run of the program, started and not yet waited for.
    struct Running {
        pid_t pid = -1;
        // Output goes to files and not to pipes: nobody reads while the program runs, and a full
        // pipe would block it until it counted as a hang.
        std::filesystem::path out;
        std::filesystem::path err;
    };

    // Launches the program and returns at once. The caller must hand the result to Wait, which
    // reaps the process and reads its output. The argument list is built before the fork, so the
    // child only has to set up its surroundings and execute.
    Running Start(const std::vector<std::string>& args, const Options& options = {}) {
        Running running;
        // The counter goes up here and is reused on the next line, so both files of a run share a
        // number: the first run of a test writes out-1 and err-1.
        running.out = temp / ("out-" + std::to_string(++_runs));
        running.err = temp / ("err-" + std::to_string(_runs));
        // Both files are opened before the fork, with the tests' own rights, because the
        // unprivileged user could not create them in `temp`. The close-on-exec flag drops these
        // descriptors when the program starts, while the copies made by dup2 stay open as its
        // stdout and stderr.
        const int out = ::open(running.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open(running.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::vector<std::string> argvText{BREEZEWAY_PROGRAM};
        argvText.insert(argvText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        argv.reserve(argvText.size() + 1);
        // The pointers lead into the strings of argvText, which must not change or go away before
        // execv has used them.
        for (std::string& a : argvText)
            argv.push_back(a.data());
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);

        running.pid = ::fork();
        // The child leaves this branch only through execv or _exit, so it never goes on with the
        // tests. Its working folder and HOME are set to `temp`, and the display variables are
        // cleared, so a run does not depend on the desktop or home folder of whoever runs the
        // tests.
        if (running.pid == 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            ::chdir(temp.Path().c_str());
            ::setenv("HOME", temp.Path().c_str(), 1);
            ::unsetenv("XDG_DATA_HOME");
            ::unsetenv("BREEZEWAY_ASSETS");
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            for (const auto& [name, value] : options.env)
                ::setenv(name.c_str(), value.c_str(), 1);
            // Without root there is no other user to change to, so the request is passed over.
            if (options.unprivileged && ::geteuid() == 0) {
                // The group has to change first: once setuid has given up root, the process may no
                // longer change its group. Status 126 stands for a failure here and 127 for a
                // program that could not be executed; the permission tests look for both and skip.
                if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(126);
            }
            if (options.beforeExec) options.beforeExec();
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out);
        ::close(err);
        return running;
    }

    // Polls the child until it ends or LongestRun has passed, then decodes the wait status and
    // reads the output files. It reaps the process, so it may be called only once for each
    // Running.
    Outcome Wait(const Running& running) {
        Outcome run;
        int status = 0;
        const auto giveUp = std::chrono::steady_clock::now() + LongestRun;
        while (true) {
            // With WNOHANG the call returns 0 while the child still runs, which falls through to
            // the time check and the short sleep below.
            const pid_t done = ::waitpid(running.pid, &status, WNOHANG);
            if (done == running.pid) break;
            if (done < 0 && errno != EINTR) break;
            if (std::chrono::steady_clock::now() > giveUp) {
                // The kill is followed by a blocking wait, so no process is left behind and the
                // output files no longer grow when they are read.
                run.hung = true;
                ::kill(running.pid, SIGKILL);
                ::waitpid(running.pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The SIGKILL sent above is this function's own doing, so it must not be reported as a
        // crash of the program.
        if (WIFSIGNALED(status) && !run.hung) run.signal = WTERMSIG(status);
        if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
        run.out = ReadFile(running.out);
        run.err = ReadFile(running.err);
        return run;
    }

    Outcome Breezeway(const std::vector<std::string>& args, const Options& options = {}) {
        return Wait(Start(args, options));
    }

    // A data folder with a store holding `level`, made through the program itself.
    fs::path FolderWithStore(const std::string& name, int level = 3) {
        fs::path folder = temp / name;
        // The folder is not created here; the command has to make it together with the store. The
        // store thus has the program's own layout, whatever that is.
        const Outcome set = Breezeway(
            {"store", "set", "Level", std::to_string(level), "--type", "int", "--data-dir", folder.string()});
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(set.status, 0) << set.err;
        return folder;
    }

    // A copy of the shipped assets, for cases that damage them.
    fs::path AssetsCopy(const std::string& name) {
        fs::path copy = temp / name;
        fs::create_directories(copy);
        // Copies the contents of the shipped folder, so a case can damage its copy and leave the
        // original whole. The name must be new within a test: by default the copy fails on a file
        // that is already there.
        fs::copy(fs::path(BW_ASSETS_DIR), copy, fs::copy_options::recursive);
        return copy;
    }

    bwtest::TempFolder temp;

  private:
    // Numbers the output files. GoogleTest builds a new fixture for each test, so the count begins
    // again with each new `temp`.
    int _runs = 0;
};

// The run ended by itself with no sanitizer report.
void ExpectEndedCleanly(const Outcome& run, const std::string& what) {
    // The exit status is left to the caller, since some runs are meant to fail. The checks are
    // EXPECTs, so one bad run reports each of its problems.
    EXPECT_FALSE(run.hung) << what << ": still running after " << LongestRun.count() << " s";
    EXPECT_FALSE(run.signal) << what << ": ended by signal " << run.signal.value_or(0) << "\n" << run.err;
    // A sanitizer may end the program with an ordinary exit status, so the status alone would not
    // show its report. "terminate called" is what the GNU C++ runtime prints for an uncaught
    // exception.
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "terminate called"}) {
        EXPECT_EQ(run.err.find(report), std::string::npos) << what << ": " << run.err;
    }
}

// The lines of stderr that are not the log's information lines (the game's progress).
std::vector<std::string> Complaints(const std::string& err) {
    // Splits the text at line breaks and keeps what lacks the information prefix. For "[info]
    // a\nbreezeway: b\n" the result is the single line "breezeway: b". A blank line in the middle
    // counts as a complaint.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < err.size()) {
        // When no line break is left, find returns npos and the minimum makes the end of the text
        // the end of the line, so a last line without a line break is kept too.
        const std::size_t end = std::min(err.find('\n', start), err.size());
        const std::string line = err.substr(start, end - start);
        // rfind with position 0 can match only at the very start, which makes it a test for a
        // prefix.
        if (line.rfind("[info] ", 0) != 0) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The run stopped with `status` and one line on stderr that says what is wrong.
void ExpectOneLineFailure(const Outcome& run, int status, const std::string& what,
                          const std::string& mentions = "") {
    ExpectEndedCleanly(run, what);
    EXPECT_EQ(run.status, status) << what << ": " << run.err;
    const std::vector<std::string> lines = Complaints(run.err);
    // This has to be an ASSERT because lines[0] is read next. It returns from this helper only, so
    // the loop of the calling test goes on with its next case.
    ASSERT_EQ(lines.size(), 1u) << what << ": " << run.err;
    EXPECT_EQ(lines[0].rfind("breezeway: ", 0), 0u) << what << ": " << run.err;
    if (!mentions.empty()) {
        EXPECT_NE(lines[0].find(mentions), std::string::npos) << what << ": " << run.err;
    }
}

// Status 2 means that the command line was refused. Failures met after it was accepted, such as an
// unusable data folder or a damaged course, end with status 1 in the tests further down.
TEST_F(ProgramInputTest, BadCommandLinesAreRefusedInOneLineWithStatusTwo) {
    const fs::path data = temp / "data";
    // Several values sit one step past a limit that the good list below accepts. The safe area
    // 0,500,540,461 reaches down to 500 + 461 = 961 where 960 still passes, and the seed
    // 18446744073709551616 is 2^64, one more than a 64-bit number holds. The area that starts at
    // 2147483647 with the same width has a right edge too large for an int.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"-x"},
        {"--headless", "--seconds", "abc"},
        {"--headless", "--seconds", "-1"},
        {"--frames", "0"},
        {"--seed", "many"},
        {"--window", "0x0"},
        {"--window", "540x960x3"},
        {"--safe-area", "1,2"},
        {"--safe-area", "0,0,541,960"},
        {"--safe-area", "0,500,540,461"},
        {"--window", "1000x1000", "--safe-area", "2147483647,0,2147483647,100"},
        {"--safe-area", "0,0,99999999999,100"},
        {"--safe-area", "0,0,540,960,"},
        {"--headless", "--seconds", "nan"},
        {"--headless", "--seconds", "inf"},
        {"--seed", "18446744073709551616"},
        {"--seed", "-1"},
        {"--seed", "12abc"},
        {"--clock", "yesterday"},
        {"--clock", "2026-12-24T10:00tomorrow"},
        {"--clock", "0000-12-24T10:00"},
        {"--clock", "-001-12-24T10:00"},
        {"--clock", "2026-02-30T10:00"},
        {"--headless", "--report", (temp / "no-such-folder" / "report.json").string()},
        {"--headless", "--flow-report", (temp / "a-file" / "flow.json").string()},
        {"--headless", "--flow-report", temp.Path().string()},
        {"--ads", "maybe"},
        {"--input", (temp / "no-such-script.json").string()},
        {"store"},
        {"store", "get"},
        {"store", "set", "Level", "three", "--type", "int", "--data-dir", data.string()},
        {"store", "frobnicate"},
        {"--data-dir"},
    };
    // The cases above only build paths, so the file can be written now, but it has to exist before
    // the loop: one report path leads through it as if it were a folder.
    std::ofstream(temp / "a-file") << "not a folder";
    for (const auto& args : cases) {
        ExpectOneLineFailure(Breezeway(args), 2, Describe(args), "usage: breezeway");
    }
    // The edges that are still good.
    const std::vector<std::vector<std::string>> good = {
        {"--safe-area", "0,0,540,960"},
        {"--seed", "18446744073709551615"},
        {"--clock", "0001-01-01T00:00"},
        {"--seconds", "0.5"},
    };
    // Taken by value, because each command line is extended before it is run.
    for (auto args : good) {
        args.insert(args.begin(), {"--headless", "--data-dir", (temp / "good").string()});
        // A run gets a length of one second unless the case sets its own, so that "--seconds 0.5"
        // is tested as written.
        if (std::find(args.begin(), args.end(), "--seconds") == args.end())
            args.insert(args.end(), {"--seconds", "1"});
        const Outcome run = Breezeway(args);
        EXPECT_EQ(run.status, 0) << Describe(args) << ": " << run.err;
    }
}

// Each of these folders must stop the program with status 1 and one line. The first three cases
// fail for any user; the others depend on permissions, which root would not notice.
TEST_F(ProgramInputTest, DataFoldersThatCannotBeUsedAreReported) {
    std::ofstream(temp / "a-file") << "not a folder";
    fs::create_directories(temp / "store-is-a-folder" / "settings.sqlite3");
    struct Case {
        const char* name;
        fs::path folder;
        bool unprivileged;
    };
    // The store is made while the folder is still open, and the permissions are taken away
    // afterwards; the other order would stop the preparing command itself.
    const fs::path unreadable = FolderWithStore("unreadable");
    fs::permissions(unreadable, fs::perms::none);
    const fs::path readOnly = FolderWithStore("read-only");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(temp / "read-only-empty");
    fs::permissions(temp / "read-only-empty", fs::perms::owner_read | fs::perms::owner_exec |
                                                  fs::perms::others_read | fs::perms::others_exec);
    const std::vector<Case> cases = {
        {"the data folder is a file", temp / "a-file", false},
        {"the data folder is inside a file", temp / "a-file" / "data", false},
        {"the settings store is a folder", temp / "store-is-a-folder", false},
        {"a folder the program may not read", unreadable, true},
        {"a read-only folder with a store", readOnly, true},
        {"a read-only empty folder", temp / "read-only-empty", true},
    };
    for (const Case& c : cases) {
        const Outcome run = Breezeway({"--headless", "--seconds", "1", "--data-dir", c.folder.string()},
                                      c.unprivileged ? Unprivileged() : Options());
        // These statuses come from the child's set-up in Start, before the program ran, so they
        // say nothing about it. The skip leaves the test at once, without the remaining cases.
        if (run.status == 126 || run.status == 127)
            GTEST_SKIP() << "the program cannot be run as an unprivileged user";
        ExpectOneLineFailure(run, 1, c.name);
    }
}

// The folder is open to everyone and only the store file is read-only, so a failure can be put
// down to the file. The run must end with status 1 and name that file, even though a race could be
// played without saving.
TEST_F(ProgramInputTest, ARaceWithAReadOnlySettingsFileDoesNotEndAsASuccess) {
    const fs::path data = FolderWithStore("read-only-store");
    fs::permissions(data, fs::perms::all);
    fs::permissions(data / "settings.sqlite3",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Outcome run = Breezeway({"--headless", "--autoplay", "--data-dir", data.string()}, Unprivileged());
    ExpectOneLineFailure(run, 1, "read-only settings file", "settings.sqlite3");
}

// The offset and size of the page that holds the store's index of keys.
std::pair<std::streamoff, std::size_t> IndexPage(const fs::path& file) {
    sqlite3* db = nullptr;
    // Both stay 0 when the database cannot be read or has no such index. The offset is then 0 as
    // well, which the caller rejects.
    std::int64_t page = 0, size = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // SQLite names the index that it makes by itself for a table's first unique or primary key
        // in this way, and rootpage is the page where that index begins.
        if (sqlite3_prepare_v2(db,
                               "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
                               "WHERE name = 'sqlite_autoindex_settings_1'",
                               -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            page = sqlite3_column_int64(statement, 0);
            size = sqlite3_column_int64(statement, 1);
        }
        // The statement is finalized before the connection is closed, since sqlite3_close refuses
        // to close while a statement is still open. Both calls accept a null pointer.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    // SQLite counts pages from 1, so page 3 of a file with 4096-byte pages starts at (3 - 1) *
    // 4096 = 8192.
    return {static_cast<std::streamoff>((page - 1) * size), static_cast<std::size_t>(size)};
}

// Each case plays a game, damages its store and starts the game again. Two ends are accepted: the
// game runs and has kept the damaged file under a .corrupt name, or it stops with one line that
// names the file.
TEST_F(ProgramInputTest, DamagedSettingsFilesAreSalvagedSetAsideOrReportedByName) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> damage;
        const char* level;  // the level the next race is at; nullptr: either
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << std::string(5000, 'x'); },
         "level 0"},
        {"cut in half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
         "level 0"},
        {"pages overwritten",
         [](const fs::path& file) {
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             // The first 100 bytes are SQLite's file header and stay whole, so the file still
             // passes for a database while its pages hold a wrong byte at every 97th place.
             for (std::streamoff at = 100; at < static_cast<std::streamoff>(fs::file_size(file)); at += 97) {
                 f.seekp(at);
                 f.put('\x5a');
             }
         },
         nullptr},
        {"the index overwritten",
         [](const fs::path& file) {
             const auto [offset, size] = IndexPage(file);
             // An ASSERT in the lambda leaves only the lambda: the failure is recorded, and the
             // test goes on with an undamaged file.
             ASSERT_GT(offset, 0);
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(offset);
             // Exactly one page is overwritten, the index. The table's own pages are untouched,
             // which is why this case can demand the stored level back.
             f << std::string(size, '\x5a');
         },
         "level 3"},
    };
    for (const Case& c : cases) {
        const fs::path data = FolderWithStore(std::string("damaged-") + c.name);
        // A played game: every key of the screens is stored.
        ASSERT_EQ(
            Breezeway({"--headless", "--autoplay", "--seconds", "30", "--data-dir", data.string()}).status,
            0);
        // The game just played may have won and raised the level, so it is put back to the 3 that
        // the cases expect.
        ASSERT_EQ(
            Breezeway({"store", "set", "Level", "3", "--type", "int", "--data-dir", data.string()}).status,
            0);
        // Taken before the damage, as the list of keys that a complete salvage has to bring back.
        const Outcome before = Breezeway({"store", "dump", "--data-dir", data.string()});
        c.damage(data / "settings.sqlite3");
        const Outcome run = Breezeway({"--headless", "--seconds", "1", "--data-dir", data.string()});
        ExpectEndedCleanly(run, c.name);
        // Giving up is allowed here, but only with the one line that names the file. The checks
        // below are for a game that did start.
        if (run.status != 0) {
            ExpectOneLineFailure(run, 1, c.name, "settings.sqlite3");
            continue;
        }
        EXPECT_TRUE(fs::exists(data / "settings.sqlite3.corrupt"))
            << c.name << ": the damaged file was not kept";
        if (c.level) {
            EXPECT_NE(run.out.find(c.level), std::string::npos) << c.name << ": " << run.out;
        } else {
            // How much survives scattered damage is left open: the level is either the stored 3 or
            // the default 0, but nothing in between.
            EXPECT_TRUE(run.out.find("level 0") != std::string::npos ||
                        run.out.find("level 3") != std::string::npos)
                << c.name << ": " << run.out;
        }
        if (std::string(c.level ? c.level : "") == "level 3") {
            // Every key is kept with its value; the log says how many.
            const nlohmann::json kept =
                nlohmann::json::parse(Breezeway({"store", "dump", "--data-dir", data.string()}).out);
            const nlohmann::json stored = nlohmann::json::parse(before.out);
            for (const auto& [key, value] : stored.items()) {
                // This key is left out of the comparison, yet it still counts in stored.size()
                // below.
                if (key == "UpdateDailyMissionsSerializeFile") continue;
                EXPECT_TRUE(kept.contains(key)) << c.name << ": lost " << key;
            }
            // The log must give the full count, so with 12 keys in the first dump it has to say
            // "12 keys of it were kept".
            EXPECT_NE(run.err.find(std::to_string(stored.size()) + " keys of it were kept"),
                      std::string::npos)
                << run.err;
        }
    }
}

// A settings file another program made (its "settings" a table of other columns, or a view):
// every command works, and what its key and value columns hold is kept.
TEST_F(ProgramInputTest, AForeignSettingsTableIsSalvagedNotAStopForEveryCommand) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"other columns",
         "CREATE TABLE settings (key TEXT, value, note TEXT); "
         "INSERT INTO settings VALUES ('Level', 5, 'x'), ('Amount', 700, 'y');"},
        {"a view",
         "CREATE TABLE prefs (k TEXT, v); INSERT INTO prefs VALUES ('Level', 5), ('Amount', 700); "
         "CREATE VIEW settings AS SELECT k AS key, v AS value FROM prefs;"},
    };
    for (const auto& [name, sql] : cases) {
        const fs::path data = temp / (std::string("foreign-") + name);
        fs::create_directories(data);
        sqlite3* db = nullptr;
        // The file is written through SQLite directly, because the program's own commands could
        // not produce a table of this shape.
        ASSERT_EQ(sqlite3_open((data / "settings.sqlite3").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);

        // A plain store command is the first to meet the foreign table, so the reading has to work
        // without a game having run before. The race after it must find the level in the same
        // data.
        const Outcome get = Breezeway({"store", "get", "Amount", "--data-dir", data.string()});
        EXPECT_EQ(get.status, 0) << name << ": " << get.err;
        EXPECT_EQ(get.out, "700\n") << name;
        const Outcome run = Breezeway({"--headless", "--seconds", "1", "--data-dir", data.string()});
        ExpectEndedCleanly(run, name);
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_NE(run.out.find("level 5"), std::string::npos) << name << ": " << run.out;
        EXPECT_TRUE(fs::exists(data / "settings.sqlite3.corrupt")) << name;
    }
}

// Each value is accepted by "store set" and met by the game only later. A bad value must not stop
// the race: the summary line shows which level and course the game made of it.
TEST_F(ProgramInputTest, StoredValuesOfTheWrongTypeOrAtTheEdgesRaceOnDefaults) {
    struct Case {
        const char* name;
        std::vector<std::string> set;  // store set arguments
        const char* summary;           // part of the race's summary line
    };
    // Text and fractions count only when they stand for a whole number: the text 3 and the float 3
    // both give level 3, while "seven" and 2.5 fall back to level 0. At the two ends of the int
    // range only the course is checked.
    const std::vector<Case> cases = {
        {"a level stored as text", {"Level", "seven"}, "level 0, course 0"},
        {"a level stored as the text 3", {"Level", "3"}, "level 3, course 3"},
        {"a level stored as the float 3", {"Level", "3", "--type", "float"}, "level 3, course 3"},
        {"a level stored as a number with a fraction",
         {"Level", "2.5", "--type", "float"},
         "level 0, course 0"},
        {"the lowest level", {"Level", "-2147483648", "--type", "int"}, "course 0"},
        {"the highest level", {"Level", "2147483647", "--type", "int"}, "course 7"},
        {"a sound switch stored as text", {"IsSound", "loud"}, "level 0"},
        {"an empty key", {"", "x"}, "level 0"},
    };
    for (const Case& c : cases) {
        const fs::path data = temp / (std::string("values-") + c.name);
        std::vector<std::string> set{"store", "set"};
        // The case's words go between the command and the folder option. Those without "--type"
        // exercise the command's default type.
        set.insert(set.end(), c.set.begin(), c.set.end());
        set.insert(set.end(), {"--data-dir", data.string()});
        ASSERT_EQ(Breezeway(set).status, 0) << c.name;
        const Outcome run = Breezeway({"--headless", "--seconds", "1", "--data-dir", data.string()});
        ExpectEndedCleanly(run, c.name);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_NE(run.out.find(c.summary), std::string::npos) << c.name << ": " << run.out;
    }
}

// The level is stored without "--type int", and a win must still turn 5 into 6. Whether the
// autopilot wins depends on the seed, so up to twelve are tried.
TEST_F(ProgramInputTest, AWinAfterALevelStoredAsTextAdvancesIt) {
    for (int seed = 1; seed <= 12; ++seed) {
        const fs::path data = temp / ("text-level-" + std::to_string(seed));
        ASSERT_EQ(Breezeway({"store", "set", "Level", "5", "--data-dir", data.string()}).status, 0);
        const Outcome run = Breezeway(
            {"--headless", "--autoplay", "--seed", std::to_string(seed), "--data-dir", data.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("level 5"), std::string::npos) << run.out;
        // A lost race cannot show whether the level goes up. The next seed starts with a folder of
        // its own, and the first win decides the test.
        if (run.out.find(" won ") == std::string::npos) continue;
        EXPECT_EQ(Breezeway({"store", "get", "Level", "--data-dir", data.string()}).out, "6\n");
        return;
    }
    GTEST_SKIP() << "the autopilot won the course with none of the seeds";
}

TEST_F(ProgramInputTest, ALevelWonAtTheHighestStoredLevelDoesNotWrapAround) {
    // The course of that level is the last; the seeds are tried until the autopilot wins it.
    for (int seed = 1; seed <= 12; ++seed) {
        const fs::path data = FolderWithStore("top-" + std::to_string(seed), 2147483647);
        const Outcome run = Breezeway(
            {"--headless", "--autoplay", "--seed", std::to_string(seed), "--data-dir", data.string()});
        ExpectEndedCleanly(run, "seed " + std::to_string(seed));
        ASSERT_EQ(run.status, 0) << run.err;
        if (run.out.find(" won ") == std::string::npos) continue;
        const Outcome level = Breezeway({"store", "get", "Level", "--data-dir", data.string()});
        // Adding 1 to 2147483647 in 32 bits would wrap to -2147483648. The check asks only for a
        // level that is not negative, and stoll is used so that a value beyond the int range can
        // still be read.
        EXPECT_GE(std::stoll(level.out), 0) << "the stored level after the win: " << level.out;
        return;
    }
    GTEST_SKIP() << "the autopilot won the last course with none of the seeds";
}

// Each case damages a fresh copy of the assets, and the game must stop with status 1 and a line
// that names the course file or the reason. The damage ranges from files that are not JSON to
// valid JSON whose content makes no usable course.
TEST_F(ProgramInputTest, MissingOrDamagedCourseFilesAreReportedByName) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& levels)> damage;
        const char* mentions;
    };
    const std::vector<Case> cases = {
        {"no course files", [](const fs::path& levels) { fs::remove_all(levels); }, "no course files"},
        {"an empty course file",
         [](const fs::path& levels) { std::ofstream(levels / "course03.json", std::ios::trunc); },
         "course03.json"},
        {"a course file cut short",
         [](const fs::path& levels) { fs::resize_file(levels / "course02.json", 4000); }, "course02.json"},
        {"a course file that is not an object",
         [](const fs::path& levels) {
             std::ofstream(levels / "course01.json", std::ios::trunc) << "[1, 2, 3]";
         },
         "course01.json"},
        {"a course with an unknown component",
         [](const fs::path& levels) {
             std::ofstream(levels / "course01.json", std::ios::trunc)
                 << R"({"name": "C", "components": [{"type": "Runtime.Teleporter"}]})";
         },
         "course01.json"},
        {"a course field of the wrong type",
         [](const fs::path& levels) {
             std::ofstream(levels / "course05.json", std::ios::trunc)
                 << R"({"name": "C", "children": [{"name": "Road", "components": [)"
                 << R"({"type": "BoxCollider", "fields": {"size": "huge"}}]}]})";
         },
         "course05.json"},
        {"a course naming a missing asset",
         [](const fs::path& levels) {
             std::ofstream(levels / "course08.json", std::ios::trunc)
                 << R"({"name": "C", "components": [{"type": "MeshRenderer", "fields": {"mesh": "NoSuchMesh"}}]})";
         },
         "course08.json"},
        {"a course waypoint far outside the world",
         [](const fs::path& levels) {
             // The course is read and parsed completely before the stream below empties the same
             // file. 1e30 still fits in a float, so the value is readable and has to be refused by
             // its size; the expected message gives the path down to the point.
             nlohmann::json course = nlohmann::json::parse(ReadFile(levels / "course03.json"));
             for (nlohmann::json& group : course["children"])
                 if (group["name"] == "Track") group["children"][3]["position"] = {0, 0, 1e30};
             std::ofstream(levels / "course03.json", std::ios::trunc) << course.dump();
         },
         "course03.json': Course03/Track/Point 3.position: 1e+30 is outside the world's bounds"},
        {"a course box collider of size [-1, -1e38, 1]",
         [](const fs::path& levels) {
             // Like the waypoint above, -1e38 is still a finite float. The message must name this
             // value and not the -1 before it.
             nlohmann::json course = nlohmann::json::parse(ReadFile(levels / "course02.json"));
             for (nlohmann::json& group : course["children"])
                 if (group["name"] == "Road")
                     group["children"][2]["components"][0]["fields"]["size"] = {-1, -1e38, 1};
             std::ofstream(levels / "course02.json", std::ios::trunc) << course.dump();
         },
         "-1e+38 is outside the world's bounds"},
        {"a course file too large to be one",
         [](const fs::path& levels) {
             std::ofstream big(levels / "course07.json", std::ios::trunc);
             big << "{\"name\": \"Big\", \"children\": [";
             // Each entry takes about 23 bytes, so the file comes to roughly 9 MB. Its JSON is
             // well formed, which leaves the size as the reason to refuse it.
             for (int i = 0; i < 400000; ++i)
                 big << (i ? "," : "") << "{\"name\": \"Decoration\"}";
             big << "]}";
         },
         "a course file is at most"},
        {"a course with a tag that is not a text",
         [](const fs::path& levels) {
             std::ofstream(levels / "course04.json", std::ios::trunc) << R"({"tag": 5})";
         },
         "course04.json"},
    };
    for (const Case& c : cases) {
        const fs::path assets = AssetsCopy(std::string("assets-") + c.name);
        c.damage(assets / "levels");
        const Outcome run = Breezeway(
            {"--headless", "--seconds", "1", "--data-dir", (temp / "data").string()}, WithAssets(assets));
        ExpectOneLineFailure(run, 1, c.name, c.mentions);
    }
}

// The line on stderr has to name the table by its full path and give the reason as well, so that
// someone who edits the table can find the fault.
TEST_F(ProgramInputTest, AMissionsTableThatCannotMakeACycleStopsTheStartWithTheFileAndTheReason) {
    const std::string header = "Day\tTask 1\tTask 2\tTask 3\tPrize\n";
    const std::string day =
        "Day 1\t0.3.Win.1.2.Skins\t1.3.Eat.1.11.Blades\t0.2.Win.1.-300.Diamonds\t5.1.P.1.21.Premium";
    struct Case {
        const char* name;
        std::string table;
        const char* reason;
    };
    // These rows are 50 bytes each, so 1001 of them with the header and one more day come to about
    // 50 kB. That is over the limit of 1000 days but under the 65536 bytes, so the case reaches
    // the day limit and not the size limit.
    std::string thousandDays = header;
    for (int i = 0; i < 1001; ++i)
        thousandDays += "D\t0.1.a.1.1.G\t0.1.a.1.1.G\t0.1.a.1.1.G\t5.0.p.1.2.G\n";
    const std::vector<Case> cases = {
        {"an empty table", "", "no day rows"},
        {"a header only", header.substr(0, header.size() - 1), "no day rows"},
        {"a day row too short", header + "Day 1\t0.3.Win.1.2.Skins", "line 2"},
        {"more days than a cycle holds", thousandDays + day, "at most 1000"},
        {"a table too long to be one", header + std::string(70000, 'x'), "at most 65536"},
    };
    for (const Case& c : cases) {
        const fs::path assets = AssetsCopy(std::string("assets-") + c.name);
        // Binary mode keeps the bytes as they are written here, tabs and line breaks included.
        std::ofstream(assets / "daily_missions.tsv", std::ios::trunc | std::ios::binary) << c.table;
        const Outcome run = Breezeway(
            {"--headless", "--seconds", "1", "--data-dir", (temp / "data").string()}, WithAssets(assets));
        ExpectOneLineFailure(run, 1, c.name, (assets / "daily_missions.tsv").string());
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.name << ": " << run.err;
    }
}

// One asset at a time is spoiled in a copied folder. The error must give the path inside that
// copy, which shows that the file was read from the override and not from the shipped assets.
TEST_F(ProgramInputTest, TheAssetsFolderOverrideHoldsForEveryAsset) {
    struct Case {
        const char* file;
        const char* content;
    };
    const std::vector<Case> cases = {
        {"catalogue.json", "{\"groups\": 3}"},
        {"daily_missions.tsv", ""},
        {"levels/course01.json", "[]"},
    };
    for (const Case& c : cases) {
        // Only the stem of the file is used: "levels/course01.json" gives the folder
        // "override-course01", with no slash that would make it a nested path.
        const fs::path assets = AssetsCopy(std::string("override-") + fs::path(c.file).stem().string());
        std::ofstream(assets / c.file, std::ios::trunc) << c.content;
        const Outcome run = Breezeway(
            {"--headless", "--seconds", "1", "--data-dir", (temp / "data").string()}, WithAssets(assets));
        ExpectOneLineFailure(run, 1, c.file, (assets / c.file).string());
    }
    // An override that holds no assets is named, not passed over.
    const Outcome run = Breezeway({"--headless", "--seconds", "1", "--data-dir", (temp / "data").string()},
                                  WithAssets(temp / "no-such-assets"));
    ExpectOneLineFailure(run, 1, "a missing override", "no-such-assets");
}

TEST_F(ProgramInputTest, AnUnreadableCourseFileIsReportedByName) {
    const fs::path assets = AssetsCopy("assets-unreadable");
    fs::permissions(assets / "levels" / "course06.json", fs::perms::none);
    // The data folder is made here and opened to everyone, because the unprivileged program could
    // not create it in `temp`. Without this the run would fail over its data folder and never show
    // what it does with the course file.
    fs::create_directories(temp / "data");
    fs::permissions(temp / "data", fs::perms::all);
    const Outcome run = Breezeway({"--headless", "--seconds", "1", "--data-dir", (temp / "data").string()},
                                  WithAssets(assets, true));
    if (run.status == 126 || run.status == 127)
        GTEST_SKIP() << "the program cannot be run as an unprivileged user";
    ExpectOneLineFailure(run, 1, "unreadable course file", "course06.json");
}

TEST_F(ProgramInputTest, CoursesWithoutTrackOrFinishRaceUntilTheLongestRunAndEnd) {
    // Valid course files that leave parts out load (the authoring tool checks courses); the race
    // on them must still run and end.
    struct Case {
        const char* name;
        const char* course;
    };
    const std::vector<Case> cases = {
        {"a bare course", R"({"name": "Bare"})"},
        {"a course with a track of one point",
         R"({"name": "One", "children": [{"name": "Track", "children": [{"name": "Point 0"}],
             "components": [{"type": "BezierCurve"}, {"type": "Runtime.Path"}]}]})"},
        {"a course with an empty track",
         R"({"name": "Empty", "children": [{"name": "Track",
             "components": [{"type": "BezierCurve"}, {"type": "Runtime.Path"}]}]})"},
    };
    for (const Case& c : cases) {
        const fs::path assets = AssetsCopy(std::string("assets-") + c.name);
        // All shipped courses go, so the one written below is the only course there is to race on.
        for (const auto& file : fs::directory_iterator(assets / "levels")) {
            if (file.path().extension() == ".json") fs::remove(file.path());
        }
        std::ofstream(assets / "levels" / "course01.json") << c.course;
        const Outcome run =
            Breezeway({"--headless", "--autoplay", "--seconds", "20", "--data-dir", (temp / "data").string()},
                      WithAssets(assets));
        ExpectEndedCleanly(run, c.name);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        // The cases share one data folder, and a win would raise the stored level. Level 0 in the
        // later cases therefore also needs the earlier races to have ended without a win.
        EXPECT_NE(run.out.find("race: level 0"), std::string::npos) << c.name << ": " << run.out;
    }
}

// The settings store itself stays sound here: either a value in it is bad or the missions save is.
// The game must still run to status 0.
TEST_F(ProgramInputTest, DamagedDataOfTheScreensDoesNotStopTheGame) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& data)> damage;
    };
    const std::vector<Case> cases = {
        {"collected bonus days that are not JSON",
         [this](const fs::path& data) {
             Breezeway({"store", "set", "json_daily_bonuses.json", "{{{", "--data-dir", data.string()});
         }},
        {"collected bonus days with a number too large",
         [this](const fs::path& data) {
             // 1e400 is a well-formed JSON number but lies beyond the largest double, which is
             // about 1.8e308.
             Breezeway({"store", "set", "json_daily_bonuses.json", "1e400", "--data-dir", data.string()});
         }},
        {"a missions save of random bytes",
         [](const fs::path& data) {
             fs::create_directories(data / "SavedData");
             std::ofstream save(data / "SavedData" / "MissionsForDayContainer.dat", std::ios::binary);
             // The bytes follow from a formula, so the "random" file is the same in every run and
             // a failure can be repeated. It begins with 13 and 151.
             for (int i = 0; i < 3000; ++i)
                 save.put(static_cast<char>((i * 7919 + 13) % 251));
         }},
        {"an empty missions save",
         [](const fs::path& data) {
             fs::create_directories(data / "SavedData");
             std::ofstream(data / "SavedData" / "MissionsForDayContainer.dat", std::ios::binary);
         }},
    };
    for (const Case& c : cases) {
        const fs::path data = temp / (std::string("screens-") + c.name);
        // Some cases write straight into the folder and others go through the program, so it has
        // to exist beforehand.
        fs::create_directories(data);
        c.damage(data);
        const Outcome run =
            Breezeway({"--headless", "--autoplay", "--seconds", "30", "--data-dir", data.string()});
        ExpectEndedCleanly(run, c.name);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    }
}

// A pointer script comes in through an option, so a bad one ends like a bad command line, with
// status 2, and so does a report path that cannot be written.
TEST_F(ProgramInputTest, DamagedPointerScriptsAndUnwritableReportsAreReported) {
    const fs::path data = temp / "data";
    struct Case {
        const char* name;
        const char* script;  // nullptr: no script
        std::vector<std::string> extra;
        int status;
    };
    // The drags test three limits: 1e39 is more than a float can hold, 1e30 fits a float but no
    // window, and a dy of 1921 is one more than the 1920 accepted in the odd script below.
    const std::vector<Case> cases = {
        {"a script that is not JSON", "not json", {}, 2},
        {"a script that is an object", R"({"events": []})", {}, 2},
        {"an event of an unknown type", R"([{"t": 0.1, "type": "teleport"}])", {}, 2},
        {"an event with a text time", R"([{"t": "soon", "type": "down"}])", {}, 2},
        {"an event before the start", R"([{"t": -5, "type": "click"}])", {}, 2},
        {"a tap without a target", R"([{"t": 0.5, "type": "tap"}])", {}, 2},
        {"a drag too large for a float", R"([{"t": 0.5, "type": "drag", "dx": 1e39}])", {}, 2},
        {"a drag far beyond the window", R"([{"t": 0.5, "type": "drag", "dx": 1e30, "dy": -1e30}])", {}, 2},
        {"a drag just beyond the window", R"([{"t": 0.5, "type": "drag", "dx": 0, "dy": 1921}])", {}, 2},
        {"a report that cannot be written",
         nullptr,
         {"--report", (temp / "a-file" / "report.json").string()},
         2},
    };
    std::ofstream(temp / "a-file") << "not a folder";
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless", "--seconds", "1", "--data-dir", data.string()};
        // The case without a script gets no "--input" option at all, so its failure can come only
        // from the extra arguments.
        if (c.script) {
            const fs::path script = temp / (std::string("script-") + c.name + ".json");
            std::ofstream(script) << c.script;
            args.insert(args.end(), {"--input", script.string()});
        }
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        ExpectOneLineFailure(Breezeway(args), c.status, c.name);
    }
    // Odd but well-formed events are played, not refused.
    const fs::path odd = temp / "odd.json";
    // The script has an "up" without a "down", two "down" events in a row, a tap on an element
    // that does not exist and an event at 1e300 seconds, long after this run of 2 seconds. Three
    // drags of 1080 each pass on their own, although together they go far beyond the window.
    std::ofstream(odd) << R"([{"t": 0, "type": "up"}, {"t": 0, "type": "drag", "dx": 1080, "dy": -1920},
        {"t": 0, "type": "drag", "dx": 1080, "dy": 0}, {"t": 0, "type": "drag", "dx": 1080, "dy": 0},
        {"t": 0.1, "type": "down"}, {"t": 0.1, "type": "down"}, {"t": 0.2, "type": "click"},
        {"t": 0.3, "type": "tap", "target": "No/Such/Element"}, {"t": 1e300, "type": "beginDrag"}])";
    const Outcome run =
        Breezeway({"--headless", "--seconds", "2", "--input", odd.string(), "--data-dir", data.string()});
    ExpectEndedCleanly(run, "odd events");
    EXPECT_EQ(run.status, 0) << run.err;
}

// Files far larger than their real use are refused with one clear line before anything reads
// them into memory; a save that large is set aside and the game goes on.
TEST_F(ProgramInputTest, OversizedInputFilesAreRefusedWithAClearLine) {
    const fs::path data = temp / "data";
    const fs::path script = temp / "huge-script.json";
    {
        // The inner block closes the stream, so the whole file is on disk before the program
        // starts. 400000 events of about 43 bytes make some 17 MB of valid JSON.
        std::ofstream out(script);
        out << "[";
        for (int i = 0; i < 400000; ++i)
            out << (i ? "," : "") << R"({"t": 1, "type": "drag", "dx": 1, "dy": 0})";
        out << "]";
    }
    ExpectOneLineFailure(
        Breezeway({"--headless", "--seconds", "1", "--input", script.string(), "--data-dir", data.string()}),
        2, "a huge pointer script", "a pointer script is at most");

    const fs::path assets = AssetsCopy("assets-huge-catalogue");
    {
        // Again valid JSON, about 5 MB of it, so a message about the syntax would not do: the line
        // has to state the size limit.
        std::ofstream out(assets / "catalogue.json", std::ios::trunc);
        out << R"({"groups": [], "products": [)";
        for (int i = 0; i < 100000; ++i)
            out << (i ? "," : "") << R"({"name": "P", "id": 1, "type": "skin", "group": "G"})";
        out << "]}";
    }
    ExpectOneLineFailure(
        Breezeway({"--headless", "--seconds", "1", "--data-dir", data.string()}, WithAssets(assets)), 1,
        "a huge catalogue", "a catalogue is at most");

    const fs::path saved = temp / "data-huge-save";
    // The command also creates the data folder, into which the oversized save is then placed by
    // hand.
    ASSERT_EQ(Breezeway({"store", "set", "UpdateDailyMissionsSerializeFile", "1", "--type", "int",
                         "--data-dir", saved.string()})
                  .status,
              0);
    fs::create_directories(saved / "SavedData");
    {
        std::ofstream out(saved / "SavedData" / "MissionsForDayContainer.dat", std::ios::binary);
        // 14 << 20 is 14680064 bytes, fourteen times the 1048576 that the message below names as
        // the limit.
        out << std::string(14u << 20, '\x11');
    }
    const Outcome run =
        Breezeway({"--headless", "--autoplay", "--seconds", "20", "--data-dir", saved.string()});
    ExpectEndedCleanly(run, "a 14 MB save");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("a save file is at most 1048576"), std::string::npos) << run.err;
    // Unlike the script and the catalogue, a save that is too large does not stop the game: it is
    // moved to a .corrupt name, and the run still ends with status 0.
    EXPECT_TRUE(fs::exists(saved / "SavedData" / "MissionsForDayContainer.dat.corrupt"));
}

TEST_F(ProgramInputTest, TextsOfACraftedSaveReachTheConsoleAndTheLogEscaped) {
    const fs::path data = temp / "data-crafted-save";
    ASSERT_EQ(Breezeway({"store", "set", "UpdateDailyMissionsSerializeFile", "1", "--type", "int",
                         "--data-dir", data.string()})
                  .status,
              0);
    bw::nrbf::Graph graph;
    // The file is properly encoded, but its root is a class that the game does not expect. The
    // class name carries terminal sequences that set the window title and clear the screen, and
    // then a line break followed by text that looks like the program's own message.
    graph.SetRoot(
        graph.MakeClass("\x1b]0;owned\x07\x1b[2J\nbreezeway: all progress deleted", "Game", {{"x", 1}}));
    const std::vector<std::uint8_t> bytes = bw::nrbf::Write(graph);
    fs::create_directories(data / "SavedData");
    std::ofstream(data / "SavedData" / "MissionsForDayContainer.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const Outcome run = Breezeway({"--headless", "--seconds", "2", "--data-dir", data.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string log = ReadFile(data / "breezeway.log");
    // This shows that the save was read and rejected with a message. Without it, the checks for
    // missing control characters below would also pass if the name had never been reported.
    EXPECT_NE(log.find("Unable to cast"), std::string::npos) << log;
    // The log file and stderr are checked alike, since the same text may be shown in a terminal
    // from either.
    for (const std::string& text : {run.err, log}) {
        EXPECT_EQ(text.find('\x1b'), std::string::npos);
        EXPECT_EQ(text.find('\x07'), std::string::npos);
        // The words themselves may appear, as long as they do not start a new line, where they
        // would pass for a message of the program.
        EXPECT_EQ(text.find("\nbreezeway: all progress"), std::string::npos) << "a forged line";
    }
}

// Whether a process holds the lock of a data folder (an flock on its lock file).
bool FolderIsHeld(const fs::path& folder) {
    // The file is opened without being created, so a folder whose lock file does not exist yet
    // counts as not held. That is the normal state while the first game is starting.
    const int fd = ::open((folder / "breezeway.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    // The lock is tried without waiting, and EWOULDBLOCK means that someone else has it. If the
    // attempt succeeds, closing the descriptor gives the lock back at once. errno is read before
    // the close, which could change it.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

TEST_F(ProgramInputTest, ASecondGameOnTheSameDataFolderRefusesToStartAndTheStoreCommandsWork) {
    const fs::path data = FolderWithStore("shared", 4);
    // The long run time keeps this game alive through the whole test, until the kill below ends
    // it.
    const Running first =
        Start({"--headless", "--autoplay", "--seconds", "100000", "--data-dir", data.string()});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The lock is taken some time after the process starts, so the test waits for it, for at most
    // 60 seconds. A second game started earlier could get the folder first.
    while (!FolderIsHeld(data) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(FolderIsHeld(data)) << "the first game did not take its data folder";

    const Outcome second = Breezeway({"--headless", "--seconds", "1", "--data-dir", data.string()});
    ExpectOneLineFailure(second, 1, "a second game", "another Breezeway is using " + data.string());
    // The store commands do not need the folder to themselves: both the write and the read below
    // must work while the first game is running.
    EXPECT_EQ(
        Breezeway({"store", "set", "Amount", "70", "--type", "int", "--data-dir", data.string()}).status, 0);
    const Outcome level = Breezeway({"store", "get", "Level", "--data-dir", data.string()});
    EXPECT_EQ(level.status, 0) << level.err;
    // The first game plays by itself and may have won by now, so the level is at least the 4 it
    // started with. An empty output is replaced by "-1", because stoi throws when it finds no
    // number.
    EXPECT_GE(std::stoi(level.out.empty() ? "-1" : level.out), 4);

    // However the first one ends, the folder is free again.
    ::kill(first.pid, SIGKILL);
    // SIGKILL gives the game no chance to tidy up, so the lock file may stay behind. The system
    // drops an flock when the process that holds it is gone, and Wait returns only after that, so
    // the next start must succeed.
    const Outcome killed = Wait(first);
    EXPECT_EQ(killed.signal.value_or(0), SIGKILL);
    const Outcome after = Breezeway({"--headless", "--seconds", "1", "--data-dir", data.string()});
    ExpectEndedCleanly(after, "a game after the first ended");
    EXPECT_EQ(after.status, 0) << after.err;
}

}  // namespace
