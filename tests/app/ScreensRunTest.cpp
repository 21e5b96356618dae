/*
 * Plays fifteen levels with the real binary under autoplay, then replays its trace as a stream of
 * events. Counters kept while walking that stream check the order of things: a completion, its one
 * popup, at most one level load after it, and the levels after which the rate-us overlay opens.
 * The binary's own output is thrown away, so the exit code and the trace file are all the test has
 * to go on.
 */
#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Json;

// Runs the real binary under autoplay and reads the screens' part of its trace.
class ScreensRunTest : public ::testing::Test {
protected:

    int Run(const std::string& arguments) {
        const std::string command = std::string(Engine::Platform::BinaryFolder()) + "/money-arcade --headless --seed 5 --log-level off --data-dir " +
                                    (_dir / "data").string() + " --trace " + (_dir / "trace.jsonl").string() + " " +
                                    arguments + " >/dev/null 2>&1";
        // Unpacks the wait status from system; -1 stands for anything but a normal exit.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Returns every record in file order, which the test relies on. Lines that do not parse are
    // left out.
    std::vector<Json> Trace() const {
        std::vector<Json> lines;
        std::ifstream in(_dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (auto parsed = Engine::JsonUtil::Parse(line, "trace")) {
                lines.push_back(parsed.Value());
            }
        }
        return lines;
    }

    // Declared before _dir because _dir is initialised from it.
    const Testing::ScratchFolder _scratch = Testing::ScratchFolder::ForThisTest("ma-screens");
    const fs::path _dir = _scratch.Path();
};

TEST_F(ScreensRunTest, TheBotMovesOnThroughEveryLevelEndAndDeclinesTheRateUsPrompt) {
    // The order names twelve levels and fifteen are played, so the run also goes past the end of
    // the list.
    ASSERT_EQ(Run("--autoplay --levels 15 --level-order Aa,Ab,Ac,Ad,Ae,Af,Ag,Ah,Ai,Aj,Ak,Al"), 0);
    int level = 0; // levels completed so far
    std::vector<int> rateUsShownAfter;
    int popupsOpened = 0;
    int advances = 0;
    int loadsSincePopup = 0;
    for (const Json& line : Trace()) {
        const std::string event = line.value("event", "");
        if (event == "LevelSessionCompleted") {
            ++level;
        } else if (event == "PopupOpened" && line.value("popup", std::string()) == "LevelEndPopup") {
            ++popupsOpened;
            // Checked at each popup and not only at the end, so a popup that opens before its
            // level's completion, or a second one for the same level, fails where it happens.
            EXPECT_EQ(popupsOpened, level) << "one level-end popup per completed level";
            // Starts a new count for this popup. Loads before the first completion are left out by
            // the level > 0 test below.
            loadsSincePopup = 0;
        } else if (event == "PopupResult" && line.value("result", "") == "NextLevel") {
            ++advances;
        } else if (event == "LevelDataLoaded" && level > 0) {
            ++loadsSincePopup;
            EXPECT_EQ(loadsSincePopup, 1) << "never two loads from one popup";
        } else if (event == "OverlayOpened" && line.value("overlay", std::string()) == "AndroidRateUsOverlayUI") {
            rateUsShownAfter.push_back(level);
        }
    }
    EXPECT_EQ(level, 15);
    EXPECT_EQ(popupsOpened, 15);
    EXPECT_EQ(advances, 14) << "the run ends at the fifteenth popup";
    // Each number is the count of levels completed when the overlay opened: first after the
    // eighth, then after every third one.
    EXPECT_EQ(rateUsShownAfter, (std::vector<int>{8, 11, 14}));
}

} // namespace
