// Level loads reach the ad utility: every load is an interstitial
// opportunity, and loaded interstitials are shown when the gap allows.
#include "BinaryRun.h"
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

int CountEvents(const fs::path& file, const std::string& name) {
    int count = 0;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const Engine::Json value = Engine::Json::parse(line, nullptr, false);
        if (!value.is_discarded() && value.value("event", "") == name) {
            ++count;
        }
    }
    return count;
}

TEST(AdsRunTest, EveryLevelLoadIsAnInterstitialOpportunityAndSomeAreShown) {
    const Testing::ScratchFolder scratch("ma-ads");
    const fs::path dir = scratch / "data";
    const std::string command = std::string(Engine::Platform::BinaryFolder()) +
                                "/money-arcade --headless --autoplay --seed 4 --log-level off --levels 8"
                                " --level-order Aa,Ab,Ac --data-dir " +
                                dir.string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const fs::path events = dir / "analytics-firebase.jsonl";
    // Eight completed levels mean nine loads: the ninth is loading as the run ends.
    // The first load comes on the first frame, before the Firebase back end
    // is ready (it drops what comes earlier); GameAnalytics takes events from
    // the start, so its record holds every load.
    EXPECT_GE(CountEvents(dir / "analytics-gameanalytics.jsonl", "AD_INT_OPP"), 8);
    EXPECT_GE(CountEvents(events, "AD_INT_START_Mopub"), 1);
    EXPECT_LE(CountEvents(events, "AD_INT_START_Mopub"), CountEvents(events, "AD_INT_REQ_FILLED_Mopub"))
        << "only a loaded interstitial is shown";
}

int ShownInterstitials(const Testing::BinaryRun& run) {
    int shown = 0;
    for (const Engine::Json& line : run.Trace("AdShown")) {
        shown += line.value("format", std::string()) == "Interstitial" ? 1 : 0;
    }
    return shown;
}

TEST(AdsRunTest, TheRemoteShowGapDecidesHowManyInterstitialsAreShown) {
    Testing::BinaryRun run("ads-gap");
    std::vector<int> shown;
    for (const char* gap : {"0", "15", "100000"}) {
        SCOPED_TRACE(gap);
        ASSERT_EQ(run.Play(std::string("--autoplay --levels 20 --level-order Aa,Ab,Ac --set InterstitialShowGap=") + gap, 4), 0);
        shown.push_back(ShownInterstitials(run));
    }
    EXPECT_GT(shown[0], shown[1]) << "without a gap every loaded interstitial shows";
    EXPECT_GT(shown[1], 0);
    EXPECT_EQ(shown[2], 0) << "a gap longer than the run holds every one back";
}

TEST(AdsRunTest, TheRemoteShowDelayComesBetweenTheLevelLoadAndTheAd) {
    Testing::BinaryRun run("ads-delay");
    ASSERT_EQ(run.Play("--autoplay --levels 12 --level-order Aa,Ab,Ac --set AdShowDelay=3", 4), 0);
    std::vector<double> loads;
    for (const Engine::Json& line : run.Trace("LevelDataLoaded")) {
        loads.push_back(line["t"].get<double>());
    }
    const auto shows = run.Trace("AdShown");
    ASSERT_FALSE(shows.empty());
    for (const Engine::Json& show : shows) {
        const double at = show["t"].get<double>();
        double lastLoad = -1.0;
        for (double load : loads) {
            if (load <= at) {
                lastLoad = load;
            }
        }
        EXPECT_NEAR(at - lastLoad, 3.0, 0.02) << "shown at " << at;
    }
}

} // namespace
