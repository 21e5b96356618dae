#include "engine/json/Json.h"
#include "game/minigames/money_sorting/MoneySortingLevels.h"
#include "game/minigames/money_sorting/MoneySortingTemplate.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Json;
using SortingMoneyMiniGame::MoneySortingLevels;

// Runs the real binary on money-sorting levels with the bot and reads the
// trace back.
class MoneySortingRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("ma-sort-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        auto loaded = MoneySortingLevels::Load(MoneySortingLevels::DefaultFile(), SortingMoneyMiniGame::DeckNoteCount);
        ASSERT_TRUE(loaded) << loaded.ErrorMessage();
        Levels = loaded.Value();
    }
    void TearDown() override { fs::remove_all(_dir); }

    // "Ba,Bb,..." for every shipped level.
    std::string Order() const {
        std::string order;
        for (std::size_t i = 0; i < Levels.Levels.size(); ++i) {
            order += fmt::format("{}B{}", i == 0 ? "" : ",", static_cast<char>('a' + i));
        }
        return order;
    }
    int Run(const std::string& arguments) {
        fs::remove_all(_dir / "data");
        const std::string command = fmt::format(
            "{}/money-arcade --headless --seed 11 --log-level off --data-dir {} --trace {} {} >/dev/null 2>&1",
            MA_BINARY_DIR, (_dir / "data").string(), (_dir / "trace.jsonl").string(), arguments);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<Json> Trace(const std::string& event) const {
        std::vector<Json> lines;
        std::ifstream in(_dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto parsed = Engine::JsonUtil::Parse(line, "trace");
            if (parsed && parsed.Value().value("event", std::string()) == event) {
                lines.push_back(parsed.Value());
            }
        }
        return lines;
    }

    MoneySortingLevels Levels;

private:
    fs::path _dir;
};

TEST_F(MoneySortingRunTest, TheBotSortsEveryShippedLevelRightOrWrong) {
    const int count = static_cast<int>(Levels.Levels.size());
    struct Case {
        const char* Autoplay;
        int Sign;
        const char* Haptic;
    };
    for (const Case c : {Case{"--autoplay", 1, "Success"}, Case{"--autoplay=fail", -1, "Warning"}}) {
        SCOPED_TRACE(c.Autoplay);
        ASSERT_EQ(Run(fmt::format("{} --levels {} --level-order {}", c.Autoplay, count, Order())), 0);
        const auto completed = Trace("LevelSessionCompleted");
        ASSERT_EQ(completed.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(completed[i]["kind"], "MoneySorting");
            // Sorting cannot be lost: a wrong note only costs score.
            EXPECT_TRUE(completed[i]["success"].get<bool>());
            EXPECT_EQ(completed[i]["score"].get<int>(),
                      c.Sign * Levels.ScoreAmount * Levels.Levels[static_cast<std::size_t>(i)].moneySize);
        }
        int haptics = 0;
        for (const Json& line : Trace("HapticPlayed")) {
            haptics += line.value("kind", std::string()) == c.Haptic ? 1 : 0;
        }
        EXPECT_GT(haptics, 0);
    }
}

TEST_F(MoneySortingRunTest, TheSameSeedPlaysTheSameRun) {
    std::vector<std::string> runs;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(Run("--autoplay --levels 3 --level-order Ba,Bb,Bc"), 0);
        std::string lines;
        for (const Json& line : Trace("LevelSessionCompleted")) {
            lines += line.dump() + "\n";
        }
        runs.push_back(lines);
    }
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

} // namespace
