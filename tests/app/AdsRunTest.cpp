// Level loads reach the ad utility: every load is an interstitial
// opportunity, and loaded interstitials are shown when the gap allows.
#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"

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
    const fs::path dir = fs::temp_directory_path() / ("ma-ads-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string command = std::string(Engine::Platform::BinaryFolder()) +
                                "/money-arcade --headless --autoplay --seed 4 --log-level off --levels 8"
                                " --level-order Aa,Ab,Ac --data-dir " +
                                dir.string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const fs::path events = dir / "analytics-firebase.jsonl";
    // Eight completed levels mean nine loads: the ninth is loading as the run ends.
    EXPECT_GE(CountEvents(events, "AD_INT_OPP"), 8);
    EXPECT_GE(CountEvents(events, "AD_INT_START_Mopub"), 1);
    EXPECT_LE(CountEvents(events, "AD_INT_START_Mopub"), CountEvents(events, "AD_INT_REQ_FILLED_Mopub"))
        << "only a loaded interstitial is shown";
    fs::remove_all(dir);
}

} // namespace
