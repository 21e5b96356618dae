#include "engine/platform/BuildFolders.h"
#include "../support/BinaryRun.h"

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Engine::Json;
using Testing::BinaryRun;

struct Stored {
    int Keys = -1;
    int RoomKeys = -1;
    int Payout = -1;
    int Money = -1;
    int LastKeyLevel = -1;
};

Stored ReadStore(const std::filesystem::path& data) {
    Engine::Log log;
    log.SetConsoleLevel(Engine::Log::Level::Off);
    Engine::KeyValueStore store(log);
    store.Open(data / "store.sqlite");
    return {store.GetInt("__REWARDEDKEYKEY__", 0), store.GetInt("__CHESTROOMKEYS__", 0), store.GetInt("__CHESTROOMPAYOUT__", 0),
            store.GetInt("__SCORESAVEKEY__", 0), store.GetInt("__LASTKEYCOLLECTEDLEVEL__", -1)};
}

int Sum(const std::vector<Json>& lines) {
    int sum = 0;
    for (const Json& line : lines) {
        sum += line["amount"].get<int>();
    }
    return sum;
}

// Three held keys open the room as the first level starts; a scripted
// finger taps three chests of the bottom row and then leaves the room
// open, and the process is killed there. The next start must go on with
// the keys that were left and keep every coin that was paid or owed.
TEST(ChestRoomRunTest, AKillInsideTheRoomNeitherDoublesKeysNorLosesMoney) {
    BinaryRun run("chestkill");
    const std::filesystem::path data = run.Dir() / "data";
    std::filesystem::create_directories(data);
    {
        Engine::Log log;
        log.SetConsoleLevel(Engine::Log::Level::Off);
        Engine::KeyValueStore store(log);
        ASSERT_TRUE(store.Open(data / "store.sqlite"));
        store.SetIntsTogether({{"__REWARDEDKEYKEY__", 3}, {"__SCORESAVEKEY__", 1000}});
    }
    const std::filesystem::path taps = run.Dir() / "taps.json";
    {
        std::ofstream out(taps);
        out << R"([{"time": 5.0, "kind": "press", "x": 270, "y": 285}, {"time": 5.05, "kind": "release", "x": 270, "y": 285},
                  {"time": 5.6, "kind": "press", "x": 126, "y": 285}, {"time": 5.65, "kind": "release", "x": 126, "y": 285},
                  {"time": 6.2, "kind": "press", "x": 414, "y": 285}, {"time": 6.25, "kind": "release", "x": 414, "y": 285}])";
    }
    const std::string binary = std::string(Engine::Platform::BinaryFolder()) + "/money-arcade";
    const std::string dataArg = data.string();
    const std::string traceArg = run.TraceFile().string();
    const std::string tapsArg = taps.string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const char* argv[] = {binary.c_str(), "--headless", "--seed", "5", "--log-level", "off", "--data-dir", dataArg.c_str(),
                              "--trace", traceArg.c_str(), "--input", tapsArg.c_str(), "--level-order", "Aa,Ab", nullptr};
        ::execv(binary.c_str(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    bool paid = false;
    for (int i = 0; i < 1000 && !paid; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        paid = run.Trace("ChestOpened").size() >= 2;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(paid) << "the scripted taps opened no chests";
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(run.Trace("ChestRoomClosed").size(), 0u);

    const Stored killed = ReadStore(data);
    const auto opening = run.Trace("ChestOpening");
    int keyChests = 0;
    for (const Json& line : opening) {
        keyChests += line["rewarded"].get<bool>() ? 0 : 1;
    }
    EXPECT_EQ(killed.Keys, 0);
    // A chest stored as opening before its trace line may be one more.
    EXPECT_LE(killed.RoomKeys, 3 - keyChests);
    EXPECT_GE(killed.RoomKeys, 3 - keyChests - 1);
    EXPECT_GE(killed.Money + killed.Payout, 1000 + Sum(opening));
    EXPECT_GE(killed.Money, 1000 + Sum(run.Trace("ChestOpened")));

    // The next start: what was owed is paid, the visit goes on with the
    // keys it had left, and the level's key is not given again.
    std::filesystem::remove(run.TraceFile());
    const std::string again = fmt::format("{}/money-arcade --headless --seed 5 --log-level off --data-dir {} --trace {} "
                                          "--frames 400 --level-order Aa,Ab >/dev/null 2>&1",
                                          Engine::Platform::BinaryFolder(), data.string(), run.TraceFile().string());
    ASSERT_EQ(std::system(again.c_str()), 0);
    const auto loaded = run.Trace("ProgressLoaded");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]["money"].get<int>(), killed.Money + killed.Payout);
    EXPECT_EQ(loaded[0]["keys"].get<int>(), 0);
    const auto reopened = run.Trace("ChestRoomOpened");
    if (killed.RoomKeys > 0) {
        ASSERT_EQ(reopened.size(), 1u);
        EXPECT_EQ(reopened[0]["keys"].get<int>(), killed.RoomKeys);
    } else {
        EXPECT_TRUE(reopened.empty());
    }
    for (const Json& line : run.Trace("KeyCountUpdated")) {
        EXPECT_EQ(line["keys"].get<int>(), 0);
    }
}

} // namespace
