#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"
#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The real binary plays every shipped level of the kind through the host,
// its bot queuing pointer input only.
class AutomatShoppingRunTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / fmt::format("ma-automat-{}-{}", ::getpid(), GetParam() ? "win" : "fail");
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    std::vector<Engine::Json> Completed(const std::string& arguments) {
        const fs::path trace = _dir / "trace.jsonl";
        const std::string command = fmt::format(
            "{}/money-arcade --headless --seed 3 --log-level off --data-dir {} --trace {} {} >/dev/null 2>&1",
            Engine::Platform::BinaryFolder(), (_dir / "data").string(), trace.string(), arguments);
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::vector<Engine::Json> lines;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            auto parsed = Engine::JsonUtil::Parse(line, "trace");
            if (parsed && parsed.Value().value("event", std::string()) == "LevelSessionCompleted") {
                lines.push_back(parsed.Value());
            }
        }
        return lines;
    }

    fs::path _dir;
};

TEST_P(AutomatShoppingRunTest, TheBotPlaysEveryShippedLevelToTheWantedEnd) {
    const bool win = GetParam();
    auto levels = AutomatShoppingMiniGame::AutomatShoppingLevels::Load(
        AutomatShoppingMiniGame::AutomatShoppingLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const std::size_t count = levels.Value().size();
    ASSERT_LE(count, 26u);
    std::string order;
    for (std::size_t i = 0; i < count; ++i) {
        // The level table maps H<letter> to level index <letter position>.
        order += fmt::format("{}H{}", i == 0 ? "" : ",", static_cast<char>('a' + i));
    }
    const auto completed =
        Completed(fmt::format("--level-order {} --levels {} {}", order, count, win ? "--autoplay" : "--autoplay=fail"));
    ASSERT_EQ(completed.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "AutomatShopping");
        EXPECT_EQ(completed[i]["success"].get<bool>(), win);
        // A win scores the level; a declined second chance takes it back.
        EXPECT_EQ(completed[i]["score"].get<int>(), win ? 100 : -100);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, AutomatShoppingRunTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Win") : std::string("Fail"); });

} // namespace
