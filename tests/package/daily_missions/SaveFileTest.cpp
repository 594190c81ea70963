// The save file: the first run starts from the scene's copy and writes it, a file the key
// does not confirm is overwritten, a restart reads back what was written, the bytes are the
// binary formatter's for these classes, and a damaged file is set aside without stopping the
// game.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "package/core/ClassSerializer.h"
#include "package/daily_missions/DailyMissionsParser.h"
#include "package/daily_missions/LocalDateBinary.h"
#include "package/daily_missions/MissionsSaveFormat.h"
#include "platform/core/Log.h"
#include "platform/storage/nrbf/Nrbf.h"
#include "tests/package/daily_missions/MissionsCompare.h"
#include "tests/package/daily_missions/MissionsScene.h"
#include "tests/support/FileSizeLimit.h"

namespace missionstest {
namespace {

using Packages::Scripts::Runtime::ScreenUtils::ClassSerializer;

// The stored number that tells Load whether to believe the save file: with 1 the file is read,
// without it the file is overwritten from the scene's copy. It becomes 1 once a save has reached
// the disk.
constexpr const char* ConfirmKey = "UpdateDailyMissionsSerializeFile";

// Reads the whole file in binary mode, so that no line end is translated. A file that cannot be
// opened gives an empty vector rather than an error.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Tests place a file before the first Load, when the save folder may not exist yet.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The scene's copy of the small table, as the first run starts from it.
DM::MissionsForDayContainer SceneCopy(std::int64_t dateStart) {
    DM::MissionsForDayContainer cycle;
    cycle.missionsForDay = DM::DailyMissionsParser::ParseTable(SmallTable());
    // Only the current day, index 0, has begun; the days after it keep a start of 0 until the
    // cycle reaches them.
    cycle.missionsForDay[0].dateStart = dateStart;
    return cycle;
}

TEST(SaveFileTest, FirstRunStartsFromTheScenesCopyAndWritesIt) {
    MissionsScene s;
    ASSERT_FALSE(std::filesystem::exists(s.SaveFile()));
    s.Load();

    // Local kind (binary 10) in the top two bits, the local ticks of now + 1 s below.
    const std::int64_t ticks = bw::DateTime::FromParts(2024, 3, 5, 10, 0, 1).Ticks();
    // DateTime ticks stay below 2^62, so the two kind bits are free and the OR loses nothing.
    // Binary 10 sets bit 63, which is why the signed value is negative. The shift is done unsigned
    // to keep it clear of the sign bit.
    const std::int64_t expected = static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | (2ull << 62));
    EXPECT_EQ(s.Today().dateStart, expected);
    EXPECT_LT(s.Today().dateStart, 0);
    // A day starts one second after the clock's time. When the poll opens a day at 23:59:59.4, its
    // start thus already falls on the next date, and a launch after midnight does not move the
    // cycle a second time.
    EXPECT_EQ(DM::LocalDateBinary::FromBinary(s.Today().dateStart), MissionsScene::Start().AddSeconds(1));

    ExpectSameCycle(s.Cycle(), SceneCopy(expected));
    EXPECT_EQ(s.Stored(ConfirmKey), 1);
    ASSERT_TRUE(std::filesystem::exists(s.SaveFile()));
    ExpectSameCycle(s.ReadSave(), s.Cycle());
    EXPECT_EQ(DM::MissionsContainerMono::MissionsForDayContainerInstance(), s.container);
}

TEST(SaveFileTest, AFileTheKeyDoesNotConfirmIsOverwritten) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Differs from a fresh cycle in its day index and in one count, so that reading it by mistake
    // would show in the checks below.
    DM::MissionsForDayContainer other = SceneCopy(5);
    other.numberMissionsDay = 2;
    other.missionsForDay[2].missionsList[0].currentValue = 7;
    bw::nrbf::Graph graph;
    // Write adds the nodes of the cycle to the graph and returns the top one. That node must be
    // set as the root before the graph can be turned into bytes.
    graph.SetRoot(DM::MissionsSaveFormat::Write(other, graph));
    const Case cases[] = {{"a readable older save", bw::nrbf::Write(graph)}, {"rubbish", {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionsScene s;
        WriteBytes(s.SaveFile(), c.bytes);
        bw::LogCapture log;
        s.Load();
        EXPECT_EQ(s.Cycle().numberMissionsDay, 0);
        EXPECT_EQ(s.Today().missionsList[0].currentValue, 0);
        ExpectSameCycle(s.ReadSave(), s.Cycle());
        EXPECT_EQ(s.Stored(ConfirmKey), 1);
        // The unconfirmed file is replaced without being read, so even the three stray bytes lead
        // to no error line and no file set aside.
        EXPECT_FALSE(std::filesystem::exists(s.SaveFile().string() + ".corrupt"));
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(SaveFileTest, ARestartReadsBackWhatWasWritten) {
    MissionsScene s;
    s.Load();
    // Kind 0 has two tasks today: the first reaches 3 of 5, and the third stops at its target of 2
    // and is complete.
    s.container->SetValue(0, 3);
    s.container->SetValue(1, 3);
    s.Today().missionsList[1].isTaken = true;
    s.Today().umberAwardsReceived = 1;
    s.Today().firstShow = true;
    // Characters outside ASCII take several bytes in UTF-8, so this also checks that string
    // lengths are counted in bytes when saving and loading.
    s.Cycle().missionsForDay[2].groupId = "Ünïcode ✓";
    s.container->SaveMissionData();
    const DM::MissionsForDayContainer before = s.Cycle();

    // 3600 seconds lead from 10:00 to 11:00 of the same day, so the restart does not move the
    // cycle and the whole of it can be compared.
    s.clock.Advance(3600);
    s.Load();
    ExpectSameCycle(s.Cycle(), before);
    EXPECT_EQ(s.Today().missionsList[0].currentValue, 3);
    EXPECT_TRUE(s.Today().missionsList[1].isComplete);
}

// Progress reported with SetValue is saved within a second rather than on every step, and at
// once wherever the player may leave: the app paused, the missions object switched off, the
// scene ending (a new race, the game closed), or any save of the screen.
TEST(SaveFileTest, ProgressWaitingForItsSaveIsWrittenWhenThePlayerMayLeave) {
    struct Case {
        const char* what;
        std::function<void(MissionsScene&)> leave;
    };
    const Case cases[] = {
        {"the app paused", [](MissionsScene& s) { s.engine.SetAppPaused(true); }},
        {"the app resumed", [](MissionsScene& s) { s.engine.SetAppPaused(false); }},
        {"the missions object switched off", [](MissionsScene& s) { s.container->Owner().SetActive(false); }},
        {"the scene ended", [](MissionsScene& s) { s.engine.Scenes().Unload(); }},
        {"a save of the screen", [](MissionsScene& s) { s.container->SaveMissionData(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionsScene s;
        s.Load();
        // Small reports that complete nothing: the first task stands at 1 of 5 and the second at 2
        // of 3.
        s.container->SetValue(0, 1);
        s.container->SetValue(1, 2);
        s.Frame();
        // Copied before the player leaves, because one of the cases ends the scene that the
        // container lives in. After that only the file may be looked at.
        const DM::MissionsForDayContainer progress = s.Cycle();
        c.leave(s);
        const DM::MissionsForDayContainer saved = s.ReadSave();
        ExpectSameCycle(saved, progress);
        EXPECT_EQ(saved.CurrentMissionsForDay().missionsList[0].currentValue, 1);
        EXPECT_EQ(saved.CurrentMissionsForDay().missionsList[1].currentValue, 2);
    }
}

TEST(SaveFileTest, ProgressWaitingForItsSaveIsThereAfterARestart) {
    MissionsScene s;
    s.Load();
    s.container->SetValue(1, 3);
    // No save is asked for between the report and this Load. Ending the old scene has to hand over
    // the waiting progress before the new scene reads it.
    s.Load();
    EXPECT_EQ(s.Today().missionsList[1].currentValue, 3);
    EXPECT_TRUE(s.Today().missionsList[1].isComplete);
}

// MS-NRBF as the format's documentation lays it out, written here byte by byte.
class Bytes {
  public:
    // Each method returns the object itself, so that a whole record can be written as one chain in
    // the order of its bytes.
    Bytes& U8(int value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    // Lowest byte first, whatever the byte order of the machine. The cast to unsigned gives
    // negative numbers their two's complement bytes: -300 is FFFFFED4 and is written as D4 FE FF
    // FF.
    Bytes& I32(std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<int>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& I64(std::int64_t value) {
        for (int i = 0; i < 8; ++i)
            U8(static_cast<int>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
        return *this;
    }
    // LengthPrefixedString: the UTF-8 length in 7-bit groups, low first, then the bytes.
    Bytes& Str(const std::string& text) {
        std::size_t length = text.size();
        do {
            const int low = static_cast<int>(length & 0x7F);
            length >>= 7;
            // The high bit says that another group follows. The list's class name below has 157
            // characters, which makes 9D 01: the low seven bits 1D with the high bit set, then the
            // remaining 1. An empty text still writes its single 0, since the loop runs at least
            // once.
            U8(length ? (low | 0x80) : low);
        } while (length);
        for (char c : text)
            U8(static_cast<unsigned char>(c));
        return *this;
    }
    std::vector<std::uint8_t> bytes;
};

// Record and type numbers of the format.
enum : int {
    // These values go into the file as they are, so they must not be renumbered.
    SerializedStreamHeader = 0,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
};
// The first enum says what sort of type a member has, and that decides what is written about it
// afterwards: a primitive adds one code from the second enum, a class its name and library id, a
// system class its name alone and a string nothing.
enum : int { TypePrimitive = 0, TypeString = 1, TypeSystemClass = 3, TypeClass = 4 };
enum : int { Boolean = 1, Int32 = 8, Int64 = 9 };

TEST(SaveFileTest, TheFileHoldsTheBinaryFormattersBytesForTheseClasses) {
    bwtest::package::PackageTestEnvironment env;
    DM::MissionsForDayContainer tiny;
    DM::MissionsForDay day;
    day.currentMissionName = "D";
    day.dateStart = DM::LocalDateBinary::ToBinary(bw::DateTime::FromParts(2024, 3, 5, 10, 0, 1));
    day.umberAwardsReceived = 1;
    day.firstShow = true;
    day.productId = 101;
    day.rewardCount = 1;
    day.currencyId = 5;
    day.groupId = "P";
    DM::Mission mission;
    mission.currentMissionName = "M3";
    mission.currencyId = 1;
    mission.finishValue = 3;
    mission.currentValue = 2;
    mission.productId = -300;
    mission.rewardCount = 1;
    mission.groupId = "G";
    day.missionsList.push_back(mission);
    tiny.missionsForDay.push_back(day);

    // The two names make the path read back below: the folder SavedData and the file
    // MissionsForDayContainer with the ending .dat. No scene is needed, only the temporary folder
    // of the environment.
    ClassSerializer serializer("MissionsForDayContainer", "SavedData");
    serializer.SerializingClass(tiny);
    const std::vector<std::uint8_t> file =
        ReadBytes(env.DataFolder() / "SavedData" / "MissionsForDayContainer.dat");

    // The names of namespace, library and list type are part of the bytes. Changing them in the
    // writer changes the file, even though the reader goes by the last part of a class name.
    const std::string ns = "Packages.Scripts.Runtime.DailyMissions.";
    const std::string library = "Breezeway.Package, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string list = "System.Collections.Generic.List`1[[" + ns + "Mission, " + library + "]]";
    Bytes b;
    // Header: root object 1, header id -1, version 1.0.
    b.U8(SerializedStreamHeader).I32(1).I32(-1).I32(1).I32(0);
    // The library takes id 2 from the same row of numbers as the objects, so the objects go on
    // from 1 to 3. The later class and array records end their type description with this 2.
    b.U8(BinaryLibrary).I32(2).Str(library);
    // The container (object 1): its day index and a reference to the array of days (3).
    b.U8(ClassWithMembersAndTypes).I32(1).Str(ns + "MissionsForDayContainer").I32(2);
    b.Str("numberMissionsDay").Str("missionsForDay");
    // The sorts of all members come first, then the details of each, then the library of the class
    // itself. The first 2 therefore belongs to the type MissionsForDay[] and the second to the
    // container.
    b.U8(TypePrimitive).U8(TypeClass).U8(Int32).Str(ns + "MissionsForDay[]").I32(2).I32(2);
    b.I32(0).U8(MemberReference).I32(3);
    // The array (3): one dimension of one element of class MissionsForDay, the day (4).
    b.U8(BinaryArray).I32(3).U8(0).I32(1).I32(1).U8(TypeClass).Str(ns + "MissionsForDay").I32(2);
    b.U8(MemberReference).I32(4);
    // The day (4): its label in place (5), the list (6), its group in place (7).
    b.U8(ClassWithMembersAndTypes).I32(4).Str(ns + "MissionsForDay").I32(12);
    for (const char* name :
         {"currentMissionName", "dateStart", "umberAwardsReceived", "firstShow", "firstShowing",
          "missionsList", "productId", "isTaken", "rewardCount", "currencyId", "groupId", "isComplete"})
        b.Str(name);
    // One entry for each of the twelve names above, in the same order. The reader pairs names,
    // types and values by position, so the three runs must change together.
    for (int type : {TypeString, TypePrimitive, TypePrimitive, TypePrimitive, TypePrimitive, TypeSystemClass,
                     TypePrimitive, TypePrimitive, TypePrimitive, TypePrimitive, TypeString, TypePrimitive})
        b.U8(type);
    // Ten details for twelve members, because the label and the group are strings and need none.
    b.U8(Int64).U8(Int32).U8(Boolean).U8(Boolean).Str(list).U8(Int32).U8(Boolean).U8(Int32).U8(Int32).U8(
        Boolean);
    b.I32(2);
    b.U8(BinaryObjectString).I32(5).Str("D");
    // In member order: start, one claim, firstShow set, firstShowing clear, the list as a
    // reference to object 6, product 101, not taken, reward count 1 and kind 5. The list is only
    // referred to here; its own record follows after the day is finished.
    b.I64(day.dateStart).I32(1).U8(1).U8(0).U8(MemberReference).I32(6).I32(101).U8(0).I32(1).I32(5);
    b.U8(BinaryObjectString).I32(7).Str("P").U8(0);
    // The list (6): its items array (8), size 1, version 1.
    b.U8(SystemClassWithMembersAndTypes).I32(6).Str(list).I32(3).Str("_items").Str("_size").Str("_version");
    // The 2 is the library of Mission[]. The list belongs to the system and has no library id of
    // its own at the end, unlike the other classes.
    b.U8(TypeClass).U8(TypePrimitive).U8(TypePrimitive).Str(ns + "Mission[]").I32(2).U8(Int32).U8(Int32);
    b.U8(MemberReference).I32(8).I32(1).I32(1);
    // The items (8): capacity 4, the mission (9) and a run of three nulls.
    b.U8(BinaryArray).I32(8).U8(0).I32(1).I32(4).U8(TypeClass).Str(ns + "Mission").I32(2);
    // The unused places of the items array are written too: one mission and a run of three nulls
    // fill the capacity of 4, while the list's size says 1.
    b.U8(MemberReference).I32(9).U8(ObjectNullMultiple256).U8(3);
    // The mission (9), its strings in place (10, 11).
    b.U8(ClassWithMembersAndTypes).I32(9).Str(ns + "Mission").I32(9);
    for (const char* name : {"currentMissionName", "currencyId", "finishValue", "currentValue", "productId",
                             "rewardCount", "isTaken", "isComplete", "groupId"})
        b.Str(name);
    for (int type : {TypeString, TypePrimitive, TypePrimitive, TypePrimitive, TypePrimitive, TypePrimitive,
                     TypePrimitive, TypePrimitive, TypeString})
        b.U8(type);
    // Five whole numbers and two flags, nothing for the two strings, then the library of the
    // class.
    b.U8(Int32).U8(Int32).U8(Int32).U8(Int32).U8(Int32).U8(Boolean).U8(Boolean).I32(2);
    b.U8(BinaryObjectString).I32(10).Str("M3");
    b.I32(1).I32(3).I32(2).I32(-300).I32(1).U8(0).U8(0);
    b.U8(BinaryObjectString).I32(11).Str("G");
    b.U8(MessageEnd);

    // Compares the whole file, so a change of member order, object numbering or list capacity in
    // the writer shows here.
    EXPECT_EQ(file, b.bytes);

    // And those bytes read as the same cycle.
    const bw::nrbf::Graph graph = bw::nrbf::Read(b.bytes);
    // Reads the bytes built by hand, so the reader is checked without relying on the writer.
    ExpectSameCycle(DM::MissionsSaveFormat::ReadContainer(graph, graph.Root()), tiny);
}

TEST(SaveFileTest, ClassesAreMatchedByNameAfterTheLastDotAndMembersByName) {
    // A save of the same classes under another namespace and library, with the container's
    // members in another order.
    const std::string library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    DM::MissionsForDayContainer cycle = SceneCopy(42);
    cycle.numberMissionsDay = 1;
    bw::nrbf::Graph ours;
    ours.SetRoot(DM::MissionsSaveFormat::Write(cycle, ours));
    // The detour through bytes gives a graph as it comes from a file, which is then altered in
    // place.
    bw::nrbf::Graph renamed = bw::nrbf::Read(bw::nrbf::Write(ours));
    for (std::uint32_t i = 0; i < renamed.Size(); ++i) {
        const bw::nrbf::NodeRef node{i};
        if (!renamed.IsClass(node)) continue;
        bw::nrbf::ClassNode& c = renamed.ClassAt(node);
        const std::string prefix = "Packages.Scripts.Runtime.DailyMissions.";
        // True only for names that begin with the prefix. The list's name begins with System, so
        // it stays as it is, with the old namespace still inside its type argument.
        if (c.name.rfind(prefix, 0) == 0) {
            c.name = "Game.Missions." + c.name.substr(prefix.size());
            c.library = library;
        }
        if (c.name.find("MissionsForDayContainer") != std::string::npos)
            std::swap(c.members[0], c.members[1]);
    }
    const bw::nrbf::Graph read = bw::nrbf::Read(bw::nrbf::Write(renamed));
    ExpectSameCycle(DM::MissionsSaveFormat::ReadContainer(read, read.Root()), cycle);
}

TEST(SaveFileTest, ADamagedSaveIsSetAsideAndTheGameStartsAfresh) {
    DM::MissionsForDayContainer cycle = SceneCopy(5);
    bw::nrbf::Graph graph;
    graph.SetRoot(DM::MissionsSaveFormat::Write(cycle, graph));
    const std::vector<std::uint8_t> good = bw::nrbf::Write(graph);

    // The table has three days, so 3 is the first index past the end. The file itself is well
    // formed, and only a check of the index against the days can refuse it.
    cycle.numberMissionsDay = 3;
    bw::nrbf::Graph outside;
    outside.SetRoot(DM::MissionsSaveFormat::Write(cycle, outside));
    bw::nrbf::Graph text;
    text.SetRoot(text.MakeString("not missions"));
    bw::nrbf::Graph other;
    other.SetRoot(other.MakeClass("Game.Settings", "Game", {{"volume", 3}}));

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, ""},
        {"rubbish", {0x42, 0x42, 0x42, 0x42}, ""},
        {"cut short",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), ""},
        {"a string", bw::nrbf::Write(text), "Unable to cast"},
        {"another class", bw::nrbf::Write(other), "Unable to cast"},
        {"a day index outside the days", bw::nrbf::Write(outside), "numberMissionsDay 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionsScene s;
        WriteBytes(s.SaveFile(), c.bytes);
        // Confirms the file, so that Load reads it. Without this the bad bytes would simply be
        // overwritten, as on a first run.
        s.SetStored(ConfirmKey, 1);
        bw::LogCapture log;
        s.Load();

        const std::string aside = s.SaveFile().string() + ".corrupt";
        ASSERT_TRUE(std::filesystem::exists(aside));
        // The bytes set aside must be the ones that were found, untouched by the new save.
        EXPECT_EQ(ReadBytes(aside), c.bytes);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, bw::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find("could not be read"), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find("MissionsForDayContainer.dat.corrupt"), std::string::npos);

        // The game goes on as on a first run, with a good save again.
        EXPECT_EQ(s.Cycle().numberMissionsDay, 0);
        EXPECT_EQ(DM::LocalDateBinary::FromBinary(s.Today().dateStart), MissionsScene::Start().AddSeconds(1));
        ExpectSameCycle(s.ReadSave(), s.Cycle());
        // Saving must go on working after the recovery, so a report is sent through to the new
        // file.
        s.container->SetValue(0, 1);
        s.engine.SetAppPaused(true);
        EXPECT_EQ(s.ReadSave().CurrentMissionsForDay().missionsList[0].currentValue, 1);
    }
}

// The disk refuses the save (the kernel fails every write that grows a file): progress goes on
// in memory, a reload of the scene takes it from there rather than from the older file, and
// the first save the disk takes again writes it all.
TEST(SaveFileTest, ASaveTheDiskRefusesStopsNothingAndLosesNothing) {
    MissionsScene s;
    s.Load();
    const std::int64_t firstDay = s.Today().dateStart;
    bw::LogCapture log;
    {
        // No file may grow past 64 bytes while this object lives, which is too little for the
        // cycle. The block ends its life, so the saves further down succeed again.
        const bwtest::FileSizeLimit full(64);
        EXPECT_NO_THROW(s.container->SetValue(0, 2));
        EXPECT_NO_THROW(s.container->SetValue(0, 1));
        EXPECT_NO_THROW(s.container->SaveMissionData());
        // The reports of 2 and 1 add up to 3 in memory, although neither has reached the disk.
        EXPECT_EQ(s.Today().missionsList[0].currentValue, 3);
        s.Load();
        EXPECT_EQ(s.Today().missionsList[0].currentValue, 3) << "the reload takes the cycle the disk refused";
        EXPECT_EQ(s.Today().dateStart, firstDay);
        EXPECT_FALSE(std::filesystem::exists(s.SaveFile().string() + ".tmp"))
            << "no half-written file is left";
    }
    // A refused save must leave the earlier file alone, so this is still the one from the first
    // Load, with no progress in it.
    EXPECT_EQ(s.ReadSave().CurrentMissionsForDay().missionsList[0].currentValue, 0)
        << "the file is the old one, whole";
    // All the refused saves of the block share one line, so a full disk does not fill the log.
    ASSERT_EQ(log.Lines().size(), 1u) << "logged once";
    EXPECT_NE(log.Lines()[0].text.find("The daily missions could not be saved"), std::string::npos)
        << log.Lines()[0].text;

    s.container->SetValue(0, 1);
    s.engine.SetAppPaused(true);
    // The 3 kept in memory and this last report make 4, all written by the first save that
    // succeeds.
    EXPECT_EQ(s.ReadSave().CurrentMissionsForDay().missionsList[0].currentValue, 4);
    EXPECT_TRUE(log.Contains("The daily missions are saved again", bw::LogLevel::Info));
    s.Load();
    EXPECT_EQ(s.Today().missionsList[0].currentValue, 4);
}

TEST(SaveFileTest, AFirstRunWhoseSaveFailsConfirmsTheFileOnlyOnceItIsWritten) {
    MissionsScene s;
    {
        const bwtest::FileSizeLimit full(64);
        s.Load();
        // If the key were set now, the next start would trust a file that was never written.
        EXPECT_NE(s.Stored(ConfirmKey), 1) << "nothing on the disk to confirm yet";
    }
    s.container->SetValue(0, 1);
    s.engine.SetAppPaused(true);
    // The later save confirms the file as well, not just the one made during Load.
    EXPECT_EQ(s.Stored(ConfirmKey), 1);
    EXPECT_EQ(s.ReadSave().CurrentMissionsForDay().missionsList[0].currentValue, 1);
}

}  // namespace
}  // namespace missionstest
