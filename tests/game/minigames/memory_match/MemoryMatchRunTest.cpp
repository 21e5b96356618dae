#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"
#include "game/minigames/memory_match/MemoryMatchBoard.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using GameMechBehaviours::MiniGames::MemoryMatch::MemoryMatchBoardList;

// Plays every level of the shipped list with the autoplay bot through the
// real game binary and reads the trace back.
class MemoryMatchRunTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / fmt::format("ma-memory-{}-{}", ::getpid(), GetParam());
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

TEST_P(MemoryMatchRunTest, TheBotPlaysEveryLevelOfTheList) {
    const bool win = std::string(GetParam()) == "win";
    auto list = MemoryMatchBoardList::Load(MemoryMatchBoardList::DefaultFile());
    ASSERT_TRUE(list) << list.ErrorMessage();
    const auto& levels = list.Value().Levels;
    std::string order;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        order += fmt::format("{}K{}", i == 0 ? "" : ",", static_cast<char>('a' + i));
    }
    ASSERT_EQ(Run(fmt::format("--level-order {} --autoplay={} --levels {}", order, GetParam(), levels.size())), 0);

    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "MemoryMatch");
        // Memory match cannot be lost: missing a pair only costs time.
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_EQ(completed[i]["score"].get<int>(), 50 * static_cast<int>(levels[i].blocks.size() / 2));
    }
    if (!win) {
        EXPECT_FALSE(Trace("HapticPlayed").empty());
        int failures = 0;
        for (const auto& line : Trace("HapticPlayed")) {
            failures += line["kind"] == "Failure" ? 1 : 0;
        }
        EXPECT_GT(failures, 0) << "the losing bot missed pairs";
    }
    EXPECT_EQ(Trace("SoftLock").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, MemoryMatchRunTest, ::testing::Values("win", "fail"));

} // namespace
