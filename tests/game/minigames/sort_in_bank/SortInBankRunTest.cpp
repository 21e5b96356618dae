#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"
#include "game/minigames/sort_in_bank/SortInBankLevel.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The real binary plays every shipped level through the host, its bot
// queuing pointer input only. Nothing can be lost here, so the bot sorts
// the wall with --autoplay=fail too.
class SortInBankRunTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / fmt::format("ma-sortinbank-{}-{}", ::getpid(), GetParam() + 2);
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path _dir;
};

TEST_P(SortInBankRunTest, TheBotSortsEveryShippedLevel) {
    auto levels = SortInBankMiniGame::SortInBankLevels::Load(SortInBankMiniGame::SortInBankLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const std::size_t count = levels.Value().size();
    ASSERT_LE(count, 26u);
    std::string order;
    for (std::size_t i = 0; i < count; ++i) {
        // The level table maps F<letter> to level index <letter position>.
        order += fmt::format("{}F{}", i == 0 ? "" : ",", static_cast<char>('a' + i));
    }
    const fs::path trace = _dir / "trace.jsonl";
    const std::string command =
        fmt::format("{}/money-arcade --headless --seed 3 --log-level off --data-dir {} --trace {} --level-order {} "
                    "--levels {} {} >/dev/null 2>&1",
                    Engine::Platform::BinaryFolder(), (_dir / "data").string(), trace.string(), order, count, GetParam());
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<Engine::Json> completed;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto parsed = Engine::JsonUtil::Parse(line, "trace");
        if (parsed && parsed.Value().value("event", std::string()) == "LevelSessionCompleted") {
            completed.push_back(parsed.Value());
        }
    }
    ASSERT_EQ(completed.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "SortInBank");
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_EQ(completed[i]["score"].get<int>(), 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SortInBankRunTest, ::testing::Values("--autoplay", "--autoplay=fail"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Win" : "Fail"); });

} // namespace
