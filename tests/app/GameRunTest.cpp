/*
 * Checks the play options in-process, then the real game binary from outside. The run tests start
 * the binary on a scratch data folder, wait for it to end, and judge it by its exit code, the JSON
 * lines of its trace and the values left in its store. Data and trace paths stay the same within a
 * test, so a second run continues from the first one's progress unless the data folder is removed
 * in between. The last test kills the game mid-play and compares store and trace.
 */
#include "engine/platform/BuildFolders.h"
#include "app/CommandLine.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "ScratchFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Json;

// Puts the program name in front, as in a real argv, so the cases list only their options. The
// result holds either the options or an exit request with its code.
std::variant<App::AppOptions, App::CommandLineExit> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "money-arcade");
    return App::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(GameRunOptionsTest, ReadsThePlayOptions) {
    auto parsed = Parse({"--headless", "--trace", "-", "--autoplay=fail", "--levels", "3", "--level-timeout", "42",
                         "--start-level", "7", "--level-order", "Ba,Bb,Oa"});
    ASSERT_TRUE(std::holds_alternative<App::AppOptions>(parsed));
    const auto& options = std::get<App::AppOptions>(parsed);
    EXPECT_EQ(options.TraceFile, "-");
    EXPECT_EQ(options.AutoplayMode, App::AppOptions::Autoplay::Fail);
    EXPECT_EQ(options.Levels, 3);
    EXPECT_EQ(options.LevelTimeout, 42.0);
    EXPECT_EQ(options.StartLevel, 7);
    EXPECT_EQ(options.LevelOrder, "Ba,Bb,Oa");

    auto human = Parse({"--headless", "--autoplay=human"});
    ASSERT_TRUE(std::holds_alternative<App::AppOptions>(human));
    EXPECT_EQ(std::get<App::AppOptions>(human).AutoplayMode, App::AppOptions::Autoplay::Human);

    // The bare flag means playing to win, and Levels stays unset, which differs from any number
    // given.
    auto plain = Parse({"--headless", "--autoplay"});
    ASSERT_TRUE(std::holds_alternative<App::AppOptions>(plain));
    EXPECT_EQ(std::get<App::AppOptions>(plain).AutoplayMode, App::AppOptions::Autoplay::Win);
    EXPECT_FALSE(std::get<App::AppOptions>(plain).Levels.has_value());
}

TEST(GameRunOptionsTest, RejectsBadPlayOptions) {
    // "Ba,Q" starts with a valid level, so one unknown name must reject the whole order; "," has
    // separators but no names at all.
    const std::vector<std::vector<const char*>> cases{
        {"--autoplay=lose"}, {"--levels", "0"}, {"--level-timeout", "-1"}, {"--start-level", "-2"},
        {"--level-order", "Ba,Q"}, {"--level-order", ","},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<App::CommandLineExit>(parsed));
        EXPECT_EQ(std::get<App::CommandLineExit>(parsed).Code, 2);
    }
}

// Runs the real binary and reads its trace back.
class GameRunTest : public ::testing::Test {
protected:

    std::string Binary() const { return std::string(Engine::Platform::BinaryFolder()) + "/money-arcade"; }
    fs::path Data() const { return _dir / "data"; }
    fs::path TraceFile() const { return _dir / "trace.jsonl"; }

    // Blocks until the game has ended, so the trace and the store can be read right after it.
    // Returns the exit code, or -1 if the shell did not exit normally, which matches no code the
    // tests expect.
    int Run(const std::string& arguments) {
        const std::string command = Binary() + " --headless --seed 3 --log-level off --data-dir " + Data().string() +
                                    " --trace " + TraceFile().string() + " " + arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Reads the file afresh on each call and keeps the matching events in file order. Lines that
    // don't parse are skipped, which lets a test poll while the game is still writing and the last
    // line may be incomplete. A missing file gives an empty list.
    std::vector<Json> Trace(const std::string& event) const {
        std::vector<Json> lines;
        std::ifstream in(TraceFile());
        for (std::string line; std::getline(in, line);) {
            auto parsed = Engine::JsonUtil::Parse(line, "trace");
            if (parsed && parsed.Value().value("event", std::string()) == event) {
                lines.push_back(parsed.Value());
            }
        }
        return lines;
    }
    // Opens the store the game left behind, with its own connection for this one read. The
    // fallback of -1 tells a key that was never written from a stored 0.
    int Stored(const char* key) {
        Engine::Log log;
        log.SetConsoleLevel(Engine::Log::Level::Off);
        Engine::KeyValueStore store(log);
        store.Open(Data() / "store.sqlite");
        return store.GetInt(key, -1);
    }

    const Testing::ScratchFolder _scratch = Testing::ScratchFolder::ForThisTest("ma-run");
    // Must stay below _scratch: members are initialised in the order they are declared, and this
    // one copies its path.
    const fs::path _dir = _scratch.Path();
};

TEST_F(GameRunTest, AutoplayPlaysTheFirstThreeLevelsAndTheNextRunContinues) {
    ASSERT_EQ(Run("--autoplay --levels 3"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 3u);
    const char* names[] = {"Aa", "Ab", "Ac"};
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["level"], names[i]);
        EXPECT_EQ(completed[i]["index"], i);
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        // Every note decided right: +10 each.
        EXPECT_EQ(completed[i]["score"].get<int>(), 10 * (3 + i));
        total += completed[i]["score"].get<int>();
    }
    // The stored level is the index to play next: after indices 0, 1 and 2 it is 3.
    EXPECT_EQ(Stored("__FISHLEVELSAVEKEY__"), 3);
    // Scores of 30, 40 and 50 add up to 120 in a wallet that started empty.
    EXPECT_EQ(Stored("__SCORESAVEKEY__"), total);
    EXPECT_FALSE(Trace("HapticPlayed").empty());

    // The fourth entry is a money-sorting level; given less time than it
    // takes, the run reports a soft-lock instead of hanging.
    ASSERT_EQ(Run("--autoplay --levels 1 --level-timeout 1"), 3);
    const auto loaded = Trace("LevelDataLoaded");
    ASSERT_FALSE(loaded.empty());
    // Index 3 comes from the stored progress, as no start level was given. It is also the first
    // such event in the file, so the trace holds this run only and not the three levels before.
    EXPECT_EQ(loaded[0]["index"], 3);
    EXPECT_EQ(loaded[0]["level"], "Ba");
    EXPECT_EQ(loaded[0]["kind"], "MoneySorting");
    EXPECT_EQ(loaded[0]["miniGameLevel"], 0);
    ASSERT_EQ(Trace("SoftLock").size(), 1u);
}

TEST_F(GameRunTest, PlayingToLoseStillAdvances) {
    ASSERT_EQ(Run("--autoplay=fail --levels 1"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["score"], -30);
    // A game-field level always completes and its score counts, good or
    // bad; but a fresh wallet cannot go below zero.
    EXPECT_EQ(Stored("__FISHLEVELSAVEKEY__"), 1);
    EXPECT_EQ(Stored("__SCORESAVEKEY__"), 0);
}

TEST_F(GameRunTest, TheHumanLikeBotPlaysEachKindWithItsOwnTouchAndTheSameSeedReplays) {
    // Three different kinds in one run, so the settings must change from level to level.
    const std::string arguments = "--autoplay=human --levels 3 --level-order Va,Ia,Aa";
    std::vector<std::pair<bool, double>> first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Without this the second run would start from the progress the first one saved, and the
        // two could not be compared.
        fs::remove_all(Data());
        ASSERT_EQ(Run(arguments), 0);
        const auto settings = Trace("HumanTouchSettings");
        ASSERT_EQ(settings.size(), 3u);
        EXPECT_EQ(settings[0]["kind"], "CrossRoad");
        EXPECT_NEAR(settings[0]["reactionSeconds"].get<double>(), 0.08, 1e-6) << "a timing kind's quick finger";
        EXPECT_EQ(settings[1]["kind"], "Pin");
        EXPECT_EQ(settings[2]["kind"], "GameField");
        EXPECT_GT(settings[2]["reactionSeconds"].get<double>(), 0.2) << "the game field's slow, careful finger";
        const auto completed = Trace("LevelSessionCompleted");
        ASSERT_EQ(completed.size(), 3u);
        std::vector<std::pair<bool, double>> outcomes;
        for (const auto& level : completed) {
            // The trace time goes in beside the result: two runs that both win but touch at
            // different moments would still differ. The times are compared exactly, with no
            // tolerance.
            outcomes.emplace_back(level["success"].get<bool>(), level["t"].get<double>());
        }
        if (run == 0) {
            first = outcomes;
        } else {
            EXPECT_EQ(outcomes, first) << "the same seed plays the same touches";
        }
    }
}

TEST_F(GameRunTest, StartLevelAndLevelOrderAreHonoured) {
    ASSERT_EQ(Run("--autoplay --levels 1 --start-level 212"), 0);
    auto loaded = Trace("LevelDataLoaded");
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded[0]["index"], 212);
    // Indices count from 0, so 211 is the last entry and 212 wraps round to entry 0.
    EXPECT_EQ(loaded[0]["level"], "Aa") << "the order repeats after its 212 entries";
    EXPECT_EQ(Stored("__FISHLEVELSAVEKEY__"), 213);

    // The store now holds 213, and the next run would go on from there instead of opening with the
    // first entry of its own order.
    fs::remove_all(Data());
    ASSERT_EQ(Run("--autoplay --levels 2 --level-order Ac,Ab"), 0);
    loaded = Trace("LevelDataLoaded");
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]["level"], "Ac");
    EXPECT_EQ(loaded[1]["level"], "Ab");
}

TEST_F(GameRunTest, KillingTheProcessLosesNoCompletedLevel) {
    // Built before the fork and kept in named strings, so the pointers in argv stay valid in the
    // child until execv replaces it.
    const std::string binary = Binary();
    const std::string data = Data().string();
    const std::string trace = TraceFile().string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Started directly and not through Run, which would block until the end. With no shell
        // between, the process id is the game's own, and the kill reaches the game itself.
        const char* argv[] = {binary.c_str(), "--headless", "--autoplay", "--seed", "5", "--log-level", "off",
                              "--data-dir", data.c_str(), "--trace", trace.c_str(),
                              // game-field levels only, so the child plays on until it is killed
                              "--level-order", "Aa,Ab,Ac", nullptr};
        ::execv(binary.c_str(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    // Wait for the first saved level, then kill at once.
    bool saved = false;
    // Polls every 10 ms, up to 3000 times, so at least 30 seconds pass before giving up.
    for (int i = 0; i < 3000 && !saved; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        saved = !Trace("ProgressSaved").empty();
    }
    ::kill(child, SIGKILL);
    // The child must be gone before the store is opened, so that nothing writes to it during the
    // checks. The assertions also wait until here, since a failure before the kill would leave the
    // game running.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(saved) << "the child never completed a level";
    ASSERT_TRUE(WIFSIGNALED(status));

    // Read again after the kill, because further levels may have been saved since the poll saw the
    // first one.
    const Json last = Trace("ProgressSaved").back();
    const int storedLevel = Stored("__FISHLEVELSAVEKEY__");
    // The store is written before the trace line, so it is never behind it.
    EXPECT_GE(storedLevel, last["level"].get<int>());
    // The kill can fall between the store write and its trace line. The store is then a level
    // ahead, say 2 against a traced 1, and its money belongs to a level the trace doesn't show, so
    // the amounts are compared only when the levels agree.
    if (storedLevel == last["level"].get<int>()) {
        EXPECT_EQ(Stored("__SCORESAVEKEY__"), last["money"].get<int>());
    }
}

} // namespace
