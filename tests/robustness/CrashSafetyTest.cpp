// Saves killed at random moments. A child process writes the settings store or the missions
// save file in a loop and is killed with SIGKILL after a random delay; after every kill the
// stored state must read back, without an error, as the last value the child had finished
// writing or the one it was writing then: never damaged, never older.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "package/core/ClassSerializer.h"
#include "package/daily_missions/MissionsContainerPresenterImpl.h"
#include "package/daily_missions/MissionsSaveFormat.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/nrbf/Nrbf.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace missions = Packages::Scripts::Runtime::DailyMissions;
using Packages::Scripts::Runtime::ScreenUtils::ClassSerializer;

// Rounds of each test; BW_CRASH_ROUNDS=N runs N instead (a long campaign, never CI's default).
int Rounds() {
    static const int rounds = [] {
        const char* wanted = std::getenv("BW_CRASH_ROUNDS");
        return wanted && std::atoi(wanted) > 0 ? std::atoi(wanted) : 200;
    }();
    return rounds;
}
// A round waits for up to this many finished writes before the kill (none in one round of
// eight, so that kills also land while the file is opened or created) ...
constexpr int MostWritesBeforeTheKill = 6;
// ... and then kills within this many microseconds.
constexpr int LongestDelayMicroseconds = 3000;
// Every so many rounds the files are removed first, so that kills also hit their creation.
constexpr int FreshStartEvery = 25;

// The index of the last value the child finished writing, in memory shared with the parent.
class SharedProgress {
  public:
    SharedProgress() {
        void* memory =
            ::mmap(nullptr, sizeof(Slots), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::runtime_error("mmap failed");
        _slots = new (memory) Slots();
    }
    ~SharedProgress() { ::munmap(_slots, sizeof(Slots)); }
    SharedProgress(const SharedProgress&) = delete;
    SharedProgress& operator=(const SharedProgress&) = delete;

    void Reset() {
        _slots->intDone.store(-1);
        _slots->textDone.store(-1);
        _slots->writes.store(0);
    }
    // The last index written under each key, and how many writes the child finished.
    std::atomic<std::int64_t>& IntDone() { return _slots->intDone; }
    std::atomic<std::int64_t>& TextDone() { return _slots->textDone; }
    std::atomic<std::int64_t>& Writes() { return _slots->writes; }

  private:
    struct Slots {
        std::atomic<std::int64_t> intDone{-1};
        std::atomic<std::int64_t> textDone{-1};
        std::atomic<std::int64_t> writes{0};
    };
    static_assert(std::atomic<std::int64_t>::is_always_lock_free);
    Slots* _slots;
};

// How a round's child ended.
enum class ChildEnd { Killed, Finished, Failed };

// When a round's child is killed: once it has finished `writes` writes (0: from its start,
// which may be before it has opened its file), and then `delay` later, which lands the kill
// anywhere in the writes that follow.
struct KillMoment {
    std::int64_t writes = 0;
    std::chrono::microseconds delay{0};
};

// Runs `work` in a child process and kills it at `moment`, reading the child's progress from
// `done` (the count of writes it finished). The child never returns into the test: it leaves
// through _exit (status 3 when `work` threw).
ChildEnd RunAndKill(const std::function<void()>& work, const std::atomic<std::int64_t>& done,
                    KillMoment moment) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return ChildEnd::Failed;
    if (pid == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "child: %s\n", error.what());
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    bool exited = false;
    // The wait is bounded only so that a child that hangs cannot hang the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (done.load() < moment.writes && std::chrono::steady_clock::now() < giveUp) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    if (!exited) {
        std::this_thread::sleep_for(moment.delay);
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ChildEnd::Killed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ChildEnd::Finished;
    return ChildEnd::Failed;
}

// Texts from a few bytes to several database pages long, each telling its own index.
std::string TextFor(std::int64_t k) {
    const std::size_t length = 16 + static_cast<std::size_t>((k * 7919) % 24000);
    std::string text = "text " + std::to_string(k) + ":";
    while (text.size() < length)
        text += static_cast<char>('a' + (k + static_cast<std::int64_t>(text.size())) % 26);
    return text;
}

std::optional<std::int64_t> IndexOfText(const std::string& text) {
    std::int64_t k = 0;
    if (std::sscanf(text.c_str(), "text %ld:", &k) != 1 || TextFor(k) != text) return std::nullopt;
    return k;
}

// The whole database checked page by page through SQLite itself.
std::string IntegrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

void RemoveStore(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(fs::path(file.string() + suffix));
}

// What a round may read back: the value finished last before the kill (or the one stored
// before the round when none was), or the next one, which was being written.
bool OldOrNew(std::optional<std::int64_t> read, std::optional<std::int64_t> before, std::int64_t done) {
    const std::optional<std::int64_t> finished = done >= 0 ? std::optional(done) : before;
    const std::int64_t next = finished ? *finished + 1 : 1;
    return read == finished || read == next;
}

struct Tally {
    int killed = 0;
    int killedAfterAWrite = 0;
    int finished = 0;
};

KillMoment RandomMoment(std::mt19937& random) {
    std::uniform_int_distribution<int> writes(0, 7);
    std::uniform_int_distribution<int> delay(0, LongestDelayMicroseconds);
    const int w = writes(random);
    return {w == 0 ? 0 : 1 + (w - 1) % MostWritesBeforeTheKill, std::chrono::microseconds(delay(random))};
}

TEST(CrashSafetyTest, SettingsStoreWritesKilledAtRandomMomentsKeepTheOldOrTheNewValue) {
    bwtest::TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    SharedProgress progress;
    std::mt19937 random(20261224);
    std::optional<std::int64_t> counter, text;
    Tally tally;

    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round % FreshStartEvery == 0) {
            RemoveStore(file);
            counter.reset();
            text.reset();
        }
        progress.Reset();
        // Writes a text and then the counter, over and over, with a full checkpoint now and
        // then, and says after each write that it returned.
        const ChildEnd end = RunAndKill(
            [&] {
                bw::SettingsStore store(file);
                std::int64_t k = store.GetInt("Counter", 0);
                for (int i = 0; i < 100000; ++i) {
                    ++k;
                    store.SetString("Text", TextFor(k));
                    progress.TextDone().store(k);
                    progress.Writes().fetch_add(1);
                    store.SetInt("Counter", static_cast<int>(k));
                    progress.IntDone().store(k);
                    progress.Writes().fetch_add(1);
                    if (k % 4 == 0) store.Save();
                }
            },
            progress.Writes(), RandomMoment(random));
        ASSERT_NE(end, ChildEnd::Failed) << "the writing process failed on its own";
        tally.killed += end == ChildEnd::Killed;
        tally.finished += end == ChildEnd::Finished;
        tally.killedAfterAWrite += end == ChildEnd::Killed && progress.Writes().load() > 0;

        std::optional<std::int64_t> readCounter, readText;
        {
            std::optional<bw::SettingsStore> store;
            ASSERT_NO_THROW(store.emplace(file));
            if (store->HasKey("Counter")) readCounter = store->GetInt("Counter", -1);
            if (store->HasKey("Text")) {
                const std::string value = store->GetString("Text");
                readText = IndexOfText(value);
                ASSERT_TRUE(readText) << "damaged text of " << value.size() << " bytes";
            }
            EXPECT_EQ(IntegrityOf(file), "ok");
        }
        ASSERT_TRUE(OldOrNew(readCounter, counter, progress.IntDone().load()))
            << "counter " << readCounter.value_or(-1) << ", before " << counter.value_or(-1) << ", written "
            << progress.IntDone().load();
        ASSERT_TRUE(OldOrNew(readText, text, progress.TextDone().load()))
            << "text " << readText.value_or(-1) << ", before " << text.value_or(-1) << ", written "
            << progress.TextDone().load();
        counter = readCounter;
        text = readText;
    }
    std::printf("settings store: %d kills (%d after at least one write), %d runs ended before the kill\n",
                tally.killed, tally.killedAfterAWrite, tally.finished);
}

// A seven-day cycle whose every field follows from `k`, with task texts of changing length
// so that the file grows and shrinks from one save to the next.
missions::MissionsForDayContainer CycleFor(std::int64_t k) {
    missions::MissionsForDayContainer cycle;
    cycle.numberMissionsDay = static_cast<int>(k % 7);
    for (int d = 0; d < 7; ++d) {
        missions::MissionsForDay day;
        day.currentMissionName = "Day " + std::to_string(d + 1);
        day.dateStart = k;
        day.umberAwardsReceived = static_cast<int>((k + d) % 3);
        day.firstShowing = (k + d) % 2 == 0;
        day.productId = 100 + d;
        day.groupId = "SkinsPremium";
        for (int t = 0; t < 3; ++t) {
            missions::Mission task;
            task.currentMissionName =
                "Task " + std::string(static_cast<std::size_t>((k * 31 + t) % 400), 'x');
            task.currencyId = t;
            task.finishValue = 10;
            task.currentValue = static_cast<int>((k + t) % 11);
            task.isComplete = task.currentValue == 10;
            task.productId = 200 + t;
            task.groupId = "Blades";
            day.missionsList.push_back(task);
        }
        cycle.missionsForDay.push_back(day);
    }
    return cycle;
}

std::vector<std::uint8_t> SaveBytes(const missions::MissionsForDayContainer& cycle) {
    bw::nrbf::Graph graph;
    graph.SetRoot(missions::MissionsSaveFormat::Write(cycle, graph));
    return bw::nrbf::Write(graph);
}

TEST(CrashSafetyTest, MissionsSavesKilledAtRandomMomentsKeepTheOldOrTheNewSave) {
    bwtest::TempFolder folder;
    bw::DataFolder::Use(folder.Path());
    const std::string name(missions::MissionsContainerPresenterImpl::FileName);
    SharedProgress progress;
    std::mt19937 random(20261225);
    std::optional<std::int64_t> saved;
    Tally tally;

    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ClassSerializer serializer(name, std::string(ClassSerializer::BaseFolderName));
        if (round % FreshStartEvery == 0) {
            serializer.DeleteFile();
            saved.reset();
        }
        progress.Reset();
        const std::int64_t start = saved.value_or(0);
        const ChildEnd end = RunAndKill(
            [&] {
                ClassSerializer writer(name, std::string(ClassSerializer::BaseFolderName));
                for (std::int64_t k = start + 1; k < start + 100000; ++k) {
                    writer.SerializingClass(CycleFor(k));
                    progress.TextDone().store(k);
                    progress.Writes().fetch_add(1);
                }
            },
            progress.Writes(), RandomMoment(random));
        ASSERT_NE(end, ChildEnd::Failed) << "the saving process failed on its own";
        tally.killed += end == ChildEnd::Killed;
        tally.finished += end == ChildEnd::Finished;
        tally.killedAfterAWrite += end == ChildEnd::Killed && progress.Writes().load() > 0;

        std::optional<std::int64_t> read;
        if (serializer.ExistsSerializationFile()) {
            std::optional<missions::MissionsForDayContainer> cycle;
            ASSERT_NO_THROW(cycle = serializer.GetDeserializingClass<missions::MissionsForDayContainer>());
            ASSERT_TRUE(cycle);
            ASSERT_FALSE(cycle->missionsForDay.empty());
            read = cycle->missionsForDay.front().dateStart;
            ASSERT_EQ(SaveBytes(*cycle), SaveBytes(CycleFor(*read)))
                << "save " << *read << " read back changed";
        }
        ASSERT_TRUE(OldOrNew(read, saved, progress.TextDone().load()))
            << "save " << read.value_or(-1) << ", before " << saved.value_or(-1) << ", written "
            << progress.TextDone().load();
        saved = read;
    }
    bw::DataFolder::Reset();
    std::printf("missions save: %d kills (%d after at least one save), %d runs ended before the kill\n",
                tally.killed, tally.killedAfterAWrite, tally.finished);
}

}  // namespace
