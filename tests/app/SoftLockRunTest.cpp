// Runs that once waited for ever: every one must finish its levels.
#include "BinaryRun.h"

namespace {

struct Case {
    const char* Name;
    const char* Arguments;
    int Seed;
};

class SoftLockRunTest : public ::testing::TestWithParam<Case> {};

TEST_P(SoftLockRunTest, FinishesEveryLevel) {
    const Case& c = GetParam();
    Testing::BinaryRun run(std::string("softlock-") + c.Name);
    ASSERT_EQ(run.Play(c.Arguments, c.Seed), 0) << c.Arguments;
    EXPECT_TRUE(run.Trace("SoftLock").empty());
    ASSERT_EQ(run.Trace("RunFinished").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SoftLockRunTest,
    ::testing::Values(
        // The doubles' rewarded answers once came inside the call, before
        // the wheel was waiting for them, and "No thanks" was then ignored.
        Case{"DevelopmentServices", "--autoplay --services development --levels 40", 11},
        // A mega spin asked for while the level's interstitial was still up
        // got no answer at all.
        Case{"WheelBehindAnInterstitial", "--autoplay --set WheelTurnCount=0 --level-order Oa,Oa --levels 3", 1},
        // A video for a merge-board tile asked for while the interstitial was
        // up got no answer; its reward came late, as a dropped gem flew into
        // the group the bought gem took, and the dropped gem waited for ever.
        Case{"MergeBoardVideoBehindAnInterstitial", "--autoplay --level-order Oa,Ob,Oc,Za,Zb --levels 30", 70}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

} // namespace
