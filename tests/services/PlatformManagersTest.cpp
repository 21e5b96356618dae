/*
 * Checks the managers that reach outside the game: store page, sharing, sign-in and crash reports.
 * The tests look at what the simulated SDKs recorded and at what the key-value store, log or trace
 * holds afterwards. State that matters at start, such as the signed-in flag or a crash record on
 * disk, has to be in place before StartServices, while sign-in answers and the start of crash
 * reporting need one more frame.
 */
#include "ScratchFolder.h"
#include "ServiceFixture.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include "services/crashreport/production/CrashReportManager.h"
#include "services/rating/IRatingSystem.h"
#include "services/sharemedia/IShareMediaManager.h"
#include "services/socialplatform/ISocialPlatformManager.h"

namespace Testing {
namespace {

class PlatformManagersTest : public ServiceFixture {};

TEST_F(PlatformManagersTest, RatingOpensTheStoreReviewPage) {
    StartServices();
    TL::TransportLayer::RatingSystem->Rate();
    EXPECT_EQ(Sdks().Urls->Opened(), std::vector<std::string>{"market://details?id=com.moneyarcade.game&reviewId=0"});
}

TEST_F(PlatformManagersTest, SharingPassesThePluginArgumentsOnAndroidOnly) {
    StartServices();
    TL::IShareMediaManager& share = *TL::TransportLayer::ShareMediaManager;
    share.ShareOnFacebook("Pick", "Look", nullptr, TL::FacebookShareType::POST);
    const TL::ShareTexture texture{.Png = {'a', 'b'}};
    share.NativeShare("Pick", "Look", &texture);
    ASSERT_EQ(Sdks().Share->Calls().size(), 2u);
    const auto& facebook = Sdks().Share->Calls()[0];
    EXPECT_EQ(facebook.Method, "ShareWithoutChooser");
    EXPECT_EQ(facebook.Arguments[1], ""); // no texture, no image
    EXPECT_EQ(facebook.Arguments[4], "com.facebook.katana");
    EXPECT_EQ(facebook.Arguments[5], "com.facebook.composer.shareintent.ImplicitShareIntentHandlerDefaultAlias");
    EXPECT_EQ(Sdks().Share->Calls()[1].Arguments[1], "YWI=");
    // The platform is changed after the start and still takes effect, so it is looked up when
    // sharing; the call count stays at 2.
    Ctx().Device().PlatformName = "WindowsPlayer";
    share.ShareOnInstagram("Pick", "Look", nullptr, TL::InstagramShareType::CHOOSER);
    EXPECT_EQ(Sdks().Share->Calls().size(), 2u);
}

TEST_F(PlatformManagersTest, SignedInPlayerIsRememberedAtPauseAndSignedInSilentlyAtStart) {
    Ctx().Store().SetInt("SocialPlatformLoggedin", 1);
    StartServices();
    StepFrames(1);
    TL::ISocialPlatformManager& social = *TL::TransportLayer::SocialPlatformManager;
    EXPECT_TRUE(social.IsAuthenticated());
    // Cleared by hand, so the 1 read after the pause must have been written by the pause itself.
    Ctx().Store().SetInt("SocialPlatformLoggedin", 0);
    Ctx().SetApplicationPaused(true);
    EXPECT_EQ(Ctx().Store().GetInt("SocialPlatformLoggedin"), 1);
}

TEST_F(PlatformManagersTest, LeaderboardWhileSignedOutSignsInFirst) {
    StartServices();
    TL::ISocialPlatformManager& social = *TL::TransportLayer::SocialPlatformManager;
    ASSERT_FALSE(social.IsAuthenticated());
    social.ShowLeaderboards();
    // The request is held until the sign-in answers on the next frame, which then opens the
    // leaderboards and stores the flag.
    EXPECT_EQ(Sdks().Social->LeaderboardsShown(), 0);
    StepFrames(1);
    EXPECT_EQ(Sdks().Social->LeaderboardsShown(), 1);
    EXPECT_EQ(Ctx().Store().GetInt("SocialPlatformLoggedin"), 1);
}

TEST_F(PlatformManagersTest, FailedSignInKeepsTheStoredFlag) {
    StartServices();
    Sdks().Social->SetSignInSucceeds(false);
    std::vector<bool> answers;
    auto subscription = TL::TransportLayer::SocialPlatformManager->AuthenticateCallback().Subscribe([&](bool ok) { answers.push_back(ok); });
    TL::TransportLayer::SocialPlatformManager->Authenticate();
    StepFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Ctx().Store().GetInt("SocialPlatformLoggedin"), 0);
}

TEST_F(PlatformManagersTest, CrashReportsStartOnceTheSecondAnalyticsBackEndIsReady) {
    StartServices();
    auto& crash = dynamic_cast<TL::Production::CrashReportManager&>(*TL::TransportLayer::CrashReportManager);
    EXPECT_FALSE(crash.IsInitialized());
    StepFrames(1);
    EXPECT_TRUE(crash.IsInitialized());
    crash.LogException(std::runtime_error("boom"));
    EXPECT_EQ(Sdks().CrashReporter->Exceptions(), std::vector<std::string>{"boom"});
}

TEST_F(PlatformManagersTest, CrashOfThePreviousRunIsReportedAtStart) {
    const Testing::ScratchFolder scratch("crash-report-start");
    const std::filesystem::path& dir = scratch;
    std::ofstream(dir / Sdk::CrashReporterSdk::RecordFileName) << "crash: SIGSEGV\n";
    // The context is replaced so that its data folder is the one holding the record. This comes
    // before the trace and log are set up, since Ctx() hands out the new context from here on.
    MakeContext({.DataDir = dir});
    Ctx().Trace().SetRecording(true);
    Engine::LogCapture log(Ctx().GetLog());
    StartServices();
    // Restores the default actions for the rest of the process, so a real crash in a later test
    // does not run a handler set during the start.
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    EXPECT_EQ(Sdks().CrashReporter->Exceptions(), std::vector<std::string>{"previous run: crash: SIGSEGV\n"});
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning,
                             "The previous run ended in a crash (crash: SIGSEGV); it is reported"));
    ASSERT_EQ(Ctx().Trace().RecordedOf("PreviousRunCrashed").size(), 1u);
    EXPECT_EQ(Ctx().Trace().RecordedOf("PreviousRunCrashed")[0]["record"], "crash: SIGSEGV");
    EXPECT_GT(std::filesystem::file_size(dir / Sdk::CrashReporterSdk::RecordFileName), 0u)
        << "kept until crash reporting has started";
    StepFrames(1);
    EXPECT_EQ(Ctx().Trace().RecordedOf("CrashReported").size(), 1u);
    // The record is emptied, not deleted, once reporting runs. Until then it stays, so a run that
    // ends before that point leaves it for the next start.
    EXPECT_EQ(std::filesystem::file_size(dir / Sdk::CrashReporterSdk::RecordFileName), 0u);
}

} // namespace
} // namespace Testing
