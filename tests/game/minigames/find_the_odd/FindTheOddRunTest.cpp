#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"
#include "game/minigames/find_the_odd/FindTheOddLevel.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using GameMechBehaviours::MiniGames::FindTheOdd::FindTheOddLevelList;

// Plays every level of the shipped list with the autoplay bot through the
// real game binary and reads the trace back.
class FindTheOddRunTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / fmt::format("ma-odd-{}-{}", ::getpid(), GetParam());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    int Run(const std::string& arguments) {
        const std::string command = fmt::format(
            "{}/money-arcade --headless --seed 3 --log-level off --data-dir {} --trace {} {} >/dev/null 2>&1",
            Engine::Platform::BinaryFolder(), (_dir / "data").string(), (_dir / "trace.jsonl").string(), arguments);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<Engine::Json> Trace(const std::string& event) const {
        std::vector<Engine::Json> lines;
        std::ifstream in(_dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto parsed = Engine::JsonUtil::Parse(line, "trace");
            if (parsed && parsed.Value().value("event", std::string()) == event) {
                lines.push_back(parsed.Value());
            }
        }
        return lines;
    }

    fs::path _dir;
};

TEST_P(FindTheOddRunTest, TheBotPlaysEveryLevelOfTheList) {
    const bool win = std::string(GetParam()) == "win";
    auto list = FindTheOddLevelList::Load(FindTheOddLevelList::DefaultFile());
    ASSERT_TRUE(list) << list.ErrorMessage();
    const auto& levels = list.Value().Levels;
    std::string order;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        order += fmt::format("{}M{}", i == 0 ? "" : ",", static_cast<char>('a' + i));
    }
    ASSERT_EQ(Run(fmt::format("--level-order {} --autoplay={} --levels {}", order, GetParam(), levels.size())), 0);

    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "FindTheOdd");
        // Find the odd cannot be lost: a missed layer only costs its score.
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        const int layers = static_cast<int>(levels[i].layersList.size());
        EXPECT_EQ(completed[i]["score"].get<int>(), (win ? 1 : -1) * list.Value().ScoreAmount * layers);
    }
    EXPECT_EQ(Trace("SoftLock").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, FindTheOddRunTest, ::testing::Values("win", "fail"));

} // namespace
