/*
 * Checks how a consent decision travels from the dialog or a direct call to the stored flag, the
 * analytics SDKs and the attribution event. The root compares a reported status with the stored
 * flag: analytics is updated each time, but attribution hears only about a change. Dialog
 * behaviour is scripted and has to be set before the services start; the timed steps then let it
 * play out.
 */
#include "../ServiceFixture.h"

#include "services/gdpr/IGDPRManager.h"

namespace Testing {
namespace {

using TL::Consent::Status;

class ConsentTest : public ServiceFixture {
protected:
    std::vector<std::string> ConsentEvents() {
        std::vector<std::string> out;
        for (const auto& event : Sdks().Attribution->Tracked()) {
            if (event.Token == _assets.AppTracking.ucsId) {
                // Renders the first callback parameter as "name=value", so a decline reads "ok=0".
                out.push_back(event.CallbackParameters.at(0).first + "=" + event.CallbackParameters.at(0).second);
            }
        }
        return out;
    }
};

TEST_F(ConsentTest, FirstRunCountsConsentAsGivenWhenStartingTheAdEngine) {
    StartServices();
    // The default is used but not written, so a missing key still means that the player was never
    // asked.
    EXPECT_FALSE(Ctx().Store().HasKey("TL_GDPR_CONSENT"));
    EXPECT_EQ(Mediation().LastInit().Networks.at(0).Settings.at("npa"), "0");
}

TEST_F(ConsentTest, DialogIsLoadedThenShownAndADeclineSwitchesCollectionOff) {
    Sdk::AdNetworkScript script = FillingScript();
    script.Consent.ShouldShowDialog = true;
    script.Consent.PlayerConsents = false;
    // Services are rebuilt with the script before they start, because the dialog takes its answers
    // from it.
    CreateServices(TL::ServiceSet::Production, script);
    StartServices();
    int shown = 0;
    auto subscription = TL::TransportLayer::GDPRManager->OnConsentDialogShown().Subscribe([&] { ++shown; });
    StepSeconds(0.5); // initialised after 0.1 s, dialog loaded 0.3 s later and shown at once
    EXPECT_EQ(shown, 1);
    StepSeconds(1.1); // the player declines
    // The fallback of 1 makes a missing key fail here instead of passing as a decline.
    EXPECT_EQ(Ctx().Store().GetInt("TL_GDPR_CONSENT", 1), 0);
    EXPECT_FALSE(Sdks().GameAnalytics->IsCollectionEnabled());
    EXPECT_FALSE(Sdks().Firebase->IsCollectionEnabled());
    EXPECT_EQ(ConsentEvents(), std::vector<std::string>{"ok=0"});
}

TEST_F(ConsentTest, SameAnswerTwiceSendsTheAttributionEventOnceAndAnalyticsBothTimes) {
    StartServices();
    StepSeconds(0.5); // initialised; personal data may be collected: consent true, unchanged
    EXPECT_TRUE(ConsentEvents().empty());
    _root->HandleConsentStatusChanged(Status::Consented, Status::Denied, false);
    // Switched back on by hand; otherwise collection would still be off from the first call and
    // the second could not be seen to act.
    Sdks().GameAnalytics->SetCollectionEnabled(true);
    _root->HandleConsentStatusChanged(Status::Consented, Status::Denied, false);
    EXPECT_EQ(ConsentEvents(), std::vector<std::string>{"ok=0"});
    EXPECT_FALSE(Sdks().GameAnalytics->IsCollectionEnabled()); // the second call reached analytics too
}

TEST_F(ConsentTest, DialogLoadFailsWhenTheLawDoesNotApply) {
    Sdk::AdNetworkScript script = FillingScript();
    script.Consent.GdprApplies = false;
    CreateServices(TL::ServiceSet::Production, script);
    StartServices();
    std::vector<std::string> failures;
    // Subscribed before the dialog is requested, so the failure cannot be missed.
    auto subscription =
        TL::TransportLayer::GDPRManager->OnConsentDialogFailed().Subscribe([&](std::string reason) { failures.push_back(reason); });
    TL::TransportLayer::GDPRManager->ShowConsentDialog();
    StepFrames(2);
    EXPECT_EQ(failures, std::vector<std::string>{"GDPR does not apply."});
}

TEST_F(ConsentTest, RevokeAndGrantStoreTheFlagAndReachTheSdk) {
    StartServices();
    TL::IGDPRManager& gdpr = *TL::TransportLayer::GDPRManager;
    gdpr.RevokeConsent();
    EXPECT_EQ(Ctx().Store().GetInt("TL_GDPR_CONSENT", 1), 0);
    EXPECT_FALSE(gdpr.CanCollectPersonalInfo());
    gdpr.GrantConsent();
    EXPECT_EQ(Ctx().Store().GetInt("TL_GDPR_CONSENT", 0), 1);
    EXPECT_EQ(gdpr.GetCurrentConsentStatus(), Status::Consented);
    // The flag is stored before the SDK reports the change, so the root sees
    // no change and sends no attribution consent event.
    EXPECT_TRUE(ConsentEvents().empty());
}

} // namespace
} // namespace Testing
