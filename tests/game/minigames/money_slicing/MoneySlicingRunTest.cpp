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

// The belt through the real binary and host: the bot plays the block's
// first levels by pointer input.
class MoneySlicingRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("ma-slicing-" + std::to_string(::getpid()) + "-" +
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

TEST_F(MoneySlicingRunTest, TheBotCutsEveryNoteOnASeam) {
    ASSERT_EQ(Run("--autoplay --levels 3 --level-order Ga,Gb,Gc"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 3u);
    const int notes[] = {9, 12, 15};
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "MoneySlicing");
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_EQ(completed[i]["score"].get<int>(), 10 * notes[i]);
    }
    for (const Json& cut : Trace("MoneySlicingCut")) {
        EXPECT_TRUE(cut["clean"].get<bool>());
    }
}

TEST_F(MoneySlicingRunTest, PlayingToLoseRuinsTheNotesButTheLevelStillEnds) {
    ASSERT_EQ(Run("--autoplay=fail --levels 1 --level-order Ga"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(completed[0]["success"].get<bool>());
    EXPECT_EQ(completed[0]["score"].get<int>(), -90);
}

} // namespace
