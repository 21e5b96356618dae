/*
 * Runs the built game as a child process and judges it only by its exit code and the trace file it
 * writes. Each test gets a scratch folder holding the save data and the trace; Run starts the
 * binary against that folder and Completed reads the finished levels back. The test plays each
 * block twice, once to win and once to lose, and compares the trace level by level with a table.
 */
#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The game binary plays a block of mini-game levels headless with its bot.
class MiniGameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests running side by side out of each other's
        // folders.
        _dir = fs::temp_directory_path() / ("ma-mg-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    int Run(const std::string& arguments) {
        // The fixed seed makes runs repeatable. Caller arguments come last, and the output is
        // thrown away, so a failed start shows only in the exit code.
        const std::string command = std::string(Engine::Platform::BinaryFolder()) + "/money-arcade --headless --seed 7 --log-level off" +
                                    " --data-dir " + (_dir / "data").string() + " --trace " +
                                    (_dir / "trace.jsonl").string() + " " + arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // A status that is not a normal exit, including system() itself failing, becomes -1 and so
        // can never pass for success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<Engine::Json> Completed() const {
        std::vector<Engine::Json> lines;
        std::ifstream in(_dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto parsed = Engine::JsonUtil::Parse(line, "trace");
            // Lines that do not parse and other events are skipped. A missing trace file gives an
            // empty list, which the caller's size check then catches.
            if (parsed && parsed.Value().value("event", std::string()) == "LevelSessionCompleted") {
                lines.push_back(parsed.Value());
            }
        }
        return lines;
    }

    fs::path _dir;
};

TEST_F(MiniGameRunTest, TheBotWinsEveryLevelOfABlockAndLosesWhereItCan) {
    struct Case {
        const char* Kind;
        // Losable runs parallel to Ids and must have the same length, since the test reads both
        // with one index.
        std::vector<std::string> Ids;
        // Per level: whether playing to lose can lose it.
        std::vector<bool> Losable;
    };
    const Case cases[] = {
        {"SMSMiniGame", {"Sa", "Sb", "Sc", "Sd", "Se", "Sf"}, {true, true, true, true, true, true}},
        {"Pin", {"Ia", "Ib", "Ic", "Id", "Ie"}, {false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        std::string order;
        for (const auto& id : c.Ids) {
            order += (order.empty() ? "" : ",") + id;
        }
        for (const char* mode : {"--autoplay", "--autoplay=fail"}) {
            SCOPED_TRACE(std::string(c.Kind) + " " + mode);
            // Both modes share the folder, so the save and the trace of the previous run are
            // removed; otherwise saved progress or old lines could leak into this one.
            fs::remove_all(_dir / "data");
            fs::remove(_dir / "trace.jsonl");
            ASSERT_EQ(Run(std::string(mode) + " --levels " + std::to_string(c.Ids.size()) +
                          " --level-timeout 120 --level-order " + order),
                      0);
            const auto completed = Completed();
            // This must stop the test on a mismatch, because the loop below uses the trace's count
            // to index Ids and Losable.
            ASSERT_EQ(completed.size(), c.Ids.size());
            const bool win = std::string(mode) == "--autoplay";
            for (std::size_t i = 0; i < completed.size(); ++i) {
                SCOPED_TRACE(c.Ids[i]);
                EXPECT_EQ(completed[i]["level"], c.Ids[i]);
                EXPECT_EQ(completed[i]["kind"], c.Kind);
                // Playing to lose still wins where losing is impossible: "Ia" has Losable false,
                // so won is true in both modes, while "Ib" is won only with plain --autoplay.
                const bool won = win || !c.Losable[i];
                EXPECT_EQ(completed[i]["success"].get<bool>(), won);
                // The score has to agree with the outcome: above zero for a win, and not above
                // zero for a loss.
                EXPECT_EQ(completed[i]["score"].get<int>() > 0, won);
            }
        }
    }
}

} // namespace
