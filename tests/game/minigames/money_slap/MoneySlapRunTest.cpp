#include "engine/json/Json.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Json;

// The duel through the real binary and host: the bot plays the block's
// levels by pointer input, to win and to lose.
class MoneySlapRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("ma-slap-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    int Run(const std::string& arguments) {
        fs::remove_all(_dir / "data");
        fs::remove(_dir / "trace.jsonl");
        const std::string command = std::string(MA_BINARY_DIR) + "/money-arcade --headless --seed 3 --log-level off" +
                                    " --data-dir " + (_dir / "data").string() + " --trace " +
                                    (_dir / "trace.jsonl").string() + " " + arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<Json> Trace(const std::string& event) const {
        std::vector<Json> lines;
        std::ifstream in(_dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = Engine::JsonUtil::Parse(line, "trace");
            if (json && json.Value().value("event", "") == event) {
                lines.push_back(json.Value());
            }
        }
        return lines;
    }

    fs::path _dir;
};

TEST_F(MoneySlapRunTest, TheBotWinsEveryAuthoredLevelWithTwoGreenSlaps) {
    ASSERT_EQ(Run("--autoplay --levels 6 --level-order Ta,Tb,Tc,Td,Te,Tf"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 6u);
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "MoneySlap");
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_EQ(completed[i]["score"].get<int>(), 120);
    }
    for (const Json& slap : Trace("MoneySlap")) {
        EXPECT_EQ(slap["key"], "Green");
    }
    EXPECT_FALSE(Trace("HapticPlayed").empty());
}

TEST_F(MoneySlapRunTest, PlayingToLoseMissesTwiceAndTheLevelFails) {
    ASSERT_EQ(Run("--autoplay=fail --levels 2 --level-order Ta,Te"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    for (const Json& level : completed) {
        EXPECT_FALSE(level["success"].get<bool>());
        EXPECT_EQ(level["score"].get<int>(), -60);
    }
    const auto slaps = Trace("MoneySlap");
    ASSERT_EQ(slaps.size(), 4u);
    for (const Json& slap : slaps) {
        EXPECT_EQ(slap["key"], "Red");
    }
}

} // namespace
