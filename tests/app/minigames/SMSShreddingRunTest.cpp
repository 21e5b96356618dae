/*
 * Plays one fixed block of six levels through the real game binary, first to win and then to lose,
 * and compares the trace with the expected outcome. The fixture's directory carries data from Run
 * to Completed: the child process writes trace.jsonl there and Completed reads it back, so the
 * trace must be removed before another run.
 */
#include "engine/json/Json.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The game binary plays the shredding levels headless with its bot.
class SMSShreddingRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("ma-sms-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    int Run(const std::string& arguments) {
        const std::string command = std::string(MA_BINARY_DIR) + "/money-arcade --headless --seed 7 --log-level off" +
                                    " --data-dir " + (_dir / "data").string() + " --trace " +
                                    (_dir / "trace.jsonl").string() + " " + arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // A child that didn't exit normally is reported as -1, so the test's comparison with 0
        // fails for it too.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<Engine::Json> Completed() const {
        std::vector<Engine::Json> lines;
        std::ifstream in(_dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto parsed = Engine::JsonUtil::Parse(line, "trace");
            // The empty default keeps trace lines without an event from matching.
            if (parsed && parsed.Value().value("event", std::string()) == "LevelSessionCompleted") {
                lines.push_back(parsed.Value());
            }
        }
        return lines;
    }

    fs::path _dir;
};

TEST_F(SMSShreddingRunTest, TheBotWinsAndLosesEveryLevelOfTheBlock) {
    const char* ids[] = {"Sa", "Sb", "Sc", "Sd", "Se", "Sf"};
    for (const char* mode : {"--autoplay", "--autoplay=fail"}) {
        SCOPED_TRACE(mode);
        // Gives the losing run the same fresh start as the winning one.
        fs::remove_all(_dir / "data");
        fs::remove(_dir / "trace.jsonl");
        // The count and order are spelled out here and must stay in step with ids, which the
        // checks below index by position.
        ASSERT_EQ(Run(std::string(mode) + " --levels 6 --level-timeout 120 --level-order Sa,Sb,Sc,Sd,Se,Sf"), 0);
        const auto completed = Completed();
        ASSERT_EQ(completed.size(), 6u);
        const bool win = std::string(mode) == "--autoplay";
        for (std::size_t i = 0; i < completed.size(); ++i) {
            SCOPED_TRACE(ids[i]);
            EXPECT_EQ(completed[i]["level"], ids[i]);
            EXPECT_EQ(completed[i]["kind"], "SMSMiniGame");
            // Every level of this block can be lost, so the mode alone decides the result and
            // whether the score is above zero.
            EXPECT_EQ(completed[i]["success"].get<bool>(), win);
            EXPECT_EQ(completed[i]["score"].get<int>() > 0, win);
        }
    }
}

} // namespace
