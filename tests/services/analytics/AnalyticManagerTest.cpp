/*
 * Checks how analytics events travel from the static helper and the manager to three recording
 * back ends, and what is refused on the way. A test starts the services, steps one frame so that
 * Firebase counts as ready, sends something, then reads the back ends' recorded events, the
 * captured log or the files on disk. The consent test leaves that frame out at first, because it
 * needs the moment before readiness. The threshold helpers are also called directly, without
 * services.
 */
#include "ScratchFolder.h"
#include "../ServiceFixture.h"

#include "services/analytics/IAnalyticManager.h"
#include "services/analytics/TL_AnalyticsUtility.h"

#include <filesystem>

namespace Testing {
namespace {

using TL::AnalyticPlatform;
using TL::EventParameters;

// Adds only a shortcut to the manager and a ready start. A test that needs the state before
// readiness calls StartServices itself and steps the frame later.
class AnalyticManagerTest : public ServiceFixture {
protected:
    TL::IAnalyticManager& Analytics() { return *TL::TransportLayer::AnalyticManager; }
    void StartReady() {
        StartServices();
        StepFrames(1); // the readiness check answers on the main thread
    }
};

// Three routes are compared on the same back ends. The plain helper call reaches all three, the
// helper call with parameters reaches Firebase and Facebook but not GameAnalytics, and the direct
// call reaches just the platform in its list.
TEST_F(AnalyticManagerTest, EventsGoToTheNamedBackEndsAndTheParameterRouteToTheLastTwo) {
    StartReady();
    TL::TL_AnalyticsUtility::SendEvent("UI_Screen_ChestRoom_Close");
    TL::TL_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", EventParameters{{"level", 3}, {"score", 12.5f}});
    Analytics().SendEvent("OnlyFirst", {AnalyticPlatform::GameAnalytics});
    struct Case {
        // Points at a back end owned by the fixture's SDK set; the row does not keep it alive.
        const Sdk::AnalyticsBackend* Backend;
        bool Plain;
        bool Parameters;
        bool OnlyFirst;
    };
    for (const Case c : {Case{Sdks().GameAnalytics.get(), true, false, true}, Case{Sdks().Firebase.get(), true, true, false},
                         Case{Sdks().Facebook.get(), true, true, false}}) {
        SCOPED_TRACE(c.Backend->Name());
        EXPECT_EQ(HasEvent(*c.Backend, "UI_Screen_ChestRoom_Close"), c.Plain);
        EXPECT_EQ(HasEvent(*c.Backend, "GD_LevelComplete"), c.Parameters);
        EXPECT_EQ(HasEvent(*c.Backend, "OnlyFirst"), c.OnlyFirst);
    }
    const auto& firebase = Sdks().Firebase->Events();
    const auto level = std::find_if(firebase.begin(), firebase.end(), [](const auto& e) { return e.Name == "GD_LevelComplete"; });
    // Must stay an ASSERT: the lines below dereference the iterator, which is not allowed at
    // end().
    ASSERT_NE(level, firebase.end());
    // The int 3 passed in comes back as a 64-bit integer while 12.5f stays a float, and the
    // parameters keep the order in which they were given. std::get throws if the stored type
    // differs, so the type is tested too.
    EXPECT_EQ(std::get<std::int64_t>(level->Parameters[0].Value), 3);
    EXPECT_FLOAT_EQ(std::get<float>(level->Parameters[1].Value), 12.5f);
}

TEST_F(AnalyticManagerTest, EmptyPlatformListIsRefusedWithItsText) {
    StartReady();
    Engine::LogCapture log(Ctx().GetLog());
    // The empty list is typed in full so that the intended overload is chosen.
    Analytics().SendEvent("Nowhere", std::vector<AnalyticPlatform>{});
    Analytics().SendEvent("NowhereValue", 1.0f, std::vector<AnalyticPlatform>{});
    // Each overload logs its own signature in the message, so both texts are checked to tell the
    // two refusals apart.
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error,
                             "TransportLayer - AnalyticManager - SendEvent (string label, params AnalyticPlatform[] platforms) - You "
                             "should have at least one AnalyticPlatform"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error,
                             "TransportLayer - AnalyticManager - SendEvent (string label, float value, params AnalyticPlatform[] "
                             "platforms) - You should have at least one AnalyticPlatform"));
    EXPECT_FALSE(HasEvent(*Sdks().GameAnalytics, "Nowhere"));
}

TEST_F(AnalyticManagerTest, BooleanParameterIsRefusedByFirebaseNamingTheKey) {
    StartReady();
    Engine::LogCapture log(Ctx().GetLog());
    // One call, two outcomes: Firebase drops the whole event because of its bool, while Facebook
    // still records it.
    TL::TL_AnalyticsUtility::SendEventWithParameters("UI_Button_Rewarded_Chest", EventParameters{{"opened", true}});
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error,
                             "FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object> parameters) - Parameter "
                             "(opened) type must be string, float, double, int, long"));
    EXPECT_FALSE(HasEvent(*Sdks().Firebase, "UI_Button_Rewarded_Chest"));
    EXPECT_TRUE(HasEvent(*Sdks().Facebook, "UI_Button_Rewarded_Chest"));
}

TEST_F(AnalyticManagerTest, ConsentGivenBeforeFirebaseIsReadyIsAppliedWhenItBecomesReady) {
    // StartReady would step the frame too early here; consent has to arrive while Firebase is
    // still waiting for its readiness answer.
    StartServices();
    Analytics().SetConsentStatus(false);
    // Still enabled, as the refusal is only held until the next frame brings readiness.
    EXPECT_TRUE(Sdks().Firebase->IsCollectionEnabled());
    StepFrames(1);
    EXPECT_FALSE(Sdks().Firebase->IsCollectionEnabled());
    EXPECT_FALSE(Sdks().GameAnalytics->IsCollectionEnabled());
}

TEST_F(AnalyticManagerTest, ThresholdBucketsChooseTheLastThresholdNotAboveTheValue) {
    struct Case {
        int Value;
        std::optional<int> Expected;
    };
    // The thresholds are 250, 400 and 600. 399 is one short of 400 and so falls back to 250, 250
    // itself counts as reached, 5000 stays at the top one, and 100 lies below them all and gives
    // no value.
    for (const Case c : {Case{100, std::nullopt}, Case{250, 250}, Case{399, 250}, Case{600, 600}, Case{5000, 600}}) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(TL::ChooseThreshold(c.Value, {250, 400, 600}), c.Expected);
    }
    // 450 has passed 400 but not 900, so the name paired with 400 is chosen.
    EXPECT_EQ(TL::ChooseDimension(450, {{"low", 0}, {"mid", 400}, {"high", 900}}), std::optional<std::string>("mid"));
    StartReady();
    // The manager buckets in the same way and sends the chosen threshold as text: 600 becomes
    // "600".
    Analytics().SetUserProperty("tier", 600, {250, 400, 600});
    ASSERT_EQ(Sdks().Firebase->UserProperties().size(), 1u);
    EXPECT_EQ(Sdks().Firebase->UserProperties()[0], (std::pair<std::string, std::string>{"tier", "600"}));
}

TEST_F(AnalyticManagerTest, EventsAreWrittenAsTypedJsonLinesToEachBackEndsFile) {
    const Testing::ScratchFolder scratch("analytics-files");
    const std::filesystem::path& dir = scratch;
    // Comes before the clock and the services are touched, since both are reached through this
    // context.
    MakeContext({.DataDir = dir});
    Ctx().Clock().SetManual(Engine::DateTime::FromCivil(2026, 1, 31, 22, 0, 0));
    StartReady();
    TL::TL_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", EventParameters{{"level", 7}, {"name", std::string("Aa")}});
    const auto lines = Sdk::AnalyticsBackend::ReadLog(dir / "analytics-firebase.jsonl");
    // value() with a default lets a line without an "event" key be skipped instead of throwing.
    const auto found = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.value("event", "") == "GD_LevelComplete"; });
    ASSERT_NE(found, lines.end());
    EXPECT_EQ((*found)["params"]["level"], 7);
    // An int argument is written as "long", in line with the 64-bit value seen in the first test.
    EXPECT_EQ((*found)["types"]["level"], "long");
    EXPECT_EQ((*found)["types"]["name"], "string");
    EXPECT_TRUE(std::filesystem::exists(dir / "analytics-facebook.jsonl"));
}

} // namespace
} // namespace Testing
