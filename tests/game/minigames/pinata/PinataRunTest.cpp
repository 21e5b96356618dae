#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The real game binary playing pinata levels by its bot, read back from its trace.
class PinataRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("ma-pinata-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    int Run(const std::string& arguments) {
        const std::string command = std::string(Engine::Platform::BinaryFolder()) + "/money-arcade --headless --seed 7 --log-level off" +
                                    " --data-dir " + (_dir / "data").string() + " --trace " +
                                    (_dir / "trace.jsonl").string() + " " + arguments + " >/dev/null 2>&1";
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

TEST_F(PinataRunTest, TheBotWinsEveryAuthoredLevelThroughTheHost) {
    const std::vector<std::string> ids{"Ya", "Yb", "Yc", "Yd", "Ye", "Yf"};
    for (const char* mode : {"--autoplay", "--autoplay=fail"}) {
        SCOPED_TRACE(mode);
        fs::remove_all(_dir / "data");
        fs::remove(_dir / "trace.jsonl");
        ASSERT_EQ(Run(std::string(mode) + " --levels 6 --level-timeout 60 --level-order Ya,Yb,Yc,Yd,Ye,Yf"), 0);
        const auto completed = Trace("LevelSessionCompleted");
        ASSERT_EQ(completed.size(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(ids[i]);
            EXPECT_EQ(completed[i]["level"], ids[i]);
            EXPECT_EQ(completed[i]["kind"], "Pinata");
            EXPECT_TRUE(completed[i]["success"].get<bool>()) << "a pinata cannot be lost";
            EXPECT_EQ(completed[i]["score"], 100);
        }
        EXPECT_FALSE(Trace("HapticPlayed").empty());
    }
}

} // namespace
