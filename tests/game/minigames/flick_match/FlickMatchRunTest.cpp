#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Json;

// The real binary plays the flick-match levels with its bot.
class FlickMatchRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("ma-flick-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    int Run(const std::string& arguments) {
        const std::string command = std::string(Engine::Platform::BinaryFolder()) + "/money-arcade --headless --seed 5 --log-level off" +
                                    " --data-dir " + (_dir / "data").string() + " --trace " +
                                    (_dir / "trace.jsonl").string() + " " + arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<Json> Trace(const std::string& event) const {
        std::vector<Json> lines;
        std::ifstream in(_dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto parsed = Engine::JsonUtil::Parse(line, "trace");
            if (parsed && parsed.Value().value("event", "") == event) {
                lines.push_back(parsed.Value());
            }
        }
        return lines;
    }

    fs::path _dir;
};

// Da..Df are the six authored levels (indexes 0..5).
constexpr const char* AllLevels = "Da,Db,Dc,Dd,De,Df";

TEST_F(FlickMatchRunTest, TheBotWinsEveryAuthoredLevel) {
    ASSERT_EQ(Run(std::string("--autoplay --levels 6 --level-order ") + AllLevels), 0);
    const auto created = Trace("MiniGameCreated");
    ASSERT_EQ(created.size(), 6u);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 6u);
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(created[i].value("kind", ""), "FlickMatch");
        EXPECT_EQ(created[i].value("miniGameLevel", -1), static_cast<int>(i));
        EXPECT_TRUE(completed[i].value("success", false));
        EXPECT_EQ(completed[i].value("score", 0), 50);
    }
}

TEST_F(FlickMatchRunTest, TheBotLosesWhenToldToAndTheOfferIsDeclined) {
    ASSERT_EQ(Run("--autoplay=fail --levels 2 --level-order Da,De"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    for (const Json& level : completed) {
        EXPECT_FALSE(level.value("success", true));
        EXPECT_EQ(level.value("score", 0), 0);
    }
    EXPECT_EQ(Trace("SecondChanceOffered").size(), 2u);
}

} // namespace
