// The game binary against a local configuration server, the way a phone
// talks to the studio's: the fetched level order is played, a broken one is
// refused, and a late answer neither delays the start past its window nor
// starts the game a second time.
#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"
#include "sdk/remoteconfig/RemoteConfigServer.h"
#include "ScratchFolder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Json;

// The server runs inside the test process on its own thread, while the game runs as a child
// process. All sessions of one test share one data folder, so a later session can find what an
// earlier one cached.
class RemoteConfigRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (_server) {
            // Stop comes before join because the thread is inside Run until the server ends. The
            // join is needed too: destroying a joinable std::thread terminates the program.
            _server->Stop();
            _thread.join();
        }
    }

    // Writes the configuration, binds the server and runs it on _thread, returning the port or 0
    // when binding failed. Call it at most once per test, since assigning over a thread that is
    // still joinable terminates the program. The order is a list of quoted identifiers without
    // brackets, such as "Ac","Ab".
    int Serve(const std::string& levelOrder, double delaySeconds) {
        const fs::path config = _dir / "config.json";
        std::ofstream(config) << Json{{"config_id", "test-1"}, {"values", {{"LevelOrder", levelOrder}}}}.dump();
        _server = std::make_unique<Sdk::RemoteConfig::RemoteConfigServer>(
            Sdk::RemoteConfig::RemoteConfigServer::Options{.ConfigFile = config, .DelaySeconds = delaySeconds});
        // Binding happens here and not on the thread, so the port is known when Serve returns.
        auto port = _server->Bind();
        EXPECT_TRUE(port) << (port ? "" : port.ErrorMessage());
        _thread = std::thread([this] { _server->Run(); });
        return port ? port.Value() : 0;
    }

    int Play(int port, int levels) {
        return Run("--autoplay --levels " + std::to_string(levels) + " --remote-config http://127.0.0.1:" +
                   std::to_string(port) + "/");
    }
    // One session on the test's data folder, traced; earlier sessions' trace is replaced.
    int Run(const std::string& options) {
        const std::string command = std::string(Engine::Platform::BinaryFolder()) + "/money-arcade --headless --seed 2 " +
                                    options + " --log-level error --data-dir " + (_dir / "data").string() +
                                    " --trace " + (_dir / "trace.jsonl").string() + " 2>" + (_dir / "err.txt").string();
        // system returns a wait status, not an exit code. Anything other than a normal exit
        // becomes -1, which no test here accepts.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Picks the records of one event from the last session's trace, in file order. A missing file
    // gives an empty list.
    std::vector<Json> Trace(const std::string& event) const {
        std::vector<Json> lines;
        std::ifstream in(_dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            // With exceptions turned off, a line that is not valid JSON comes back as discarded
            // and is skipped.
            Json value = Json::parse(line, nullptr, false);
            if (!value.is_discarded() && value.value("event", "") == event) {
                lines.push_back(value);
            }
        }
        return lines;
    }
    // One entry per load, in the order of loading, so a level loaded twice appears twice.
    std::vector<std::string> LevelsPlayed() const {
        std::vector<std::string> levels;
        for (const Json& line : Trace("LevelDataLoaded")) {
            levels.push_back(line["level"].get<std::string>());
        }
        return levels;
    }
    std::string Errors() const {
        std::ifstream in(_dir / "err.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Must be declared before _dir, which is initialised from it; members are built in declaration
    // order.
    const Testing::ScratchFolder _scratch = Testing::ScratchFolder::ForThisTest("ma-rcrun");
    const fs::path _dir = _scratch.Path();
    std::unique_ptr<Sdk::RemoteConfig::RemoteConfigServer> _server;
    std::thread _thread;
};

TEST_F(RemoteConfigRunTest, FetchedLevelOrderIsPlayed) {
    const int port = Serve("\"Ac\",\"Ab\"", 0.0);
    ASSERT_EQ(Play(port, 2), 0) << Errors();
    EXPECT_EQ(LevelsPlayed(), (std::vector<std::string>{"Ac", "Ab"}));
}

TEST_F(RemoteConfigRunTest, OrderWithAnUnknownIdentifierIsRefusedWhole) {
    // Ab is a known level, yet it must not be played either: one unknown identifier drops the
    // whole order.
    const int port = Serve("\"Ab\",\"Bogus\"", 0.0);
    ASSERT_EQ(Play(port, 1), 0) << Errors();
    EXPECT_EQ(LevelsPlayed(), (std::vector<std::string>{"Aa"})) << "the built-in order stays";
    EXPECT_NE(Errors().find("Remote LevelIDs are mismatched! Please Try Updating The Application"), std::string::npos);
}

TEST_F(RemoteConfigRunTest, LateAnswerStartsOnDefaultsWithinTheWindowAndOnlyOnce) {
    // The answer is held back for 3 seconds, beyond the 2.1 allowed for the start below, so a
    // start within that limit cannot have used it.
    const int port = Serve("\"Ac\",\"Ab\"", 3.0);
    ASSERT_EQ(Play(port, 2), 0) << Errors();
    const auto starts = Trace("ManagersInitializing");
    ASSERT_EQ(starts.size(), 1u) << "a late answer must not start the game again";
    EXPECT_LE(starts[0]["t"].get<double>(), 2.1);
    EXPECT_EQ(LevelsPlayed().front(), "Aa") << "this session plays the defaults";
}

TEST_F(RemoteConfigRunTest, WithoutAServerTheFirstLevelStartsOnTheFirstFrame) {
    // Nothing can be fetched, so the defaults, or the configuration an
    // earlier session cached, are final at once: no frame waits for them.
    struct Case {
        const char* Name;
        bool CachedBefore;
        const char* FirstLevel;
    };
    constexpr double FrameTime = 0.05;
    for (const Case& c : {Case{"nothing cached", false, "Aa"}, Case{"a cached order", true, "Ac"}}) {
        SCOPED_TRACE(c.Name);
        // Each case begins without data, so the first cannot read a cache and the second reads
        // only the one it makes itself.
        fs::remove_all(_dir / "data");
        if (c.CachedBefore) {
            // A session that fetches the order and caches it, but plays no level through.
            const int port = Serve("\"Ac\",\"Ab\"", 0.0);
            ASSERT_EQ(Run("--frames 20 --remote-config http://127.0.0.1:" + std::to_string(port) + "/"), 0) << Errors();
            // Without this file the next session would have no cached order to start from.
            ASSERT_TRUE(fs::exists(_dir / "data" / "remote_config.json"));
        }
        // No --remote-config is passed here, so in the second case Ac can only come from the data
        // folder.
        ASSERT_EQ(Run("--frames 3 --frame-time 0.05"), 0) << Errors();
        const auto started = Trace("LevelSessionStarted");
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0]["level"].get<std::string>(), c.FirstLevel);
        // Turns the trace time into a frame number: 0.05 / 0.05 gives 1, while a start one frame
        // later would give 2. Rounding takes up the small error of the floating-point division.
        EXPECT_EQ(std::lround(started[0]["t"].get<double>() / FrameTime), 1) << "the frame the level started on";
        EXPECT_EQ(Trace("ManagersInitializing").size(), 1u);
    }
}

} // namespace
