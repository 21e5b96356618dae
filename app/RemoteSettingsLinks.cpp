/*
 * Connects the remote settings client to the service root, the game configuration and the ads.
 * Link installs the hooks that start or refetch the client and subscribes to its events; from then
 * on control arrives through those callbacks. Game settings land in GameConfig, ad settings in the
 * shared ad timing and the ad manager, and a config tag goes out as analytics and attribution
 * events. OnDestroy drops the subscriptions and the gate's starter.
 */
#include "app/RemoteSettingsLinks.h"

#include "config/RCClientSetup.h"
#include "config/RCManager.h"
#include "config/RemoteSettings.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelIDs.h"
#include "game/core/RemoteConfigGate.h"
#include "services/ads/IAdManager.h"
#include "services/analytics/TL_AnalyticsUtility.h"
#include "services/apptracking/TL_AppTrackingAnalyticUtility.h"
#include "services/transportlayer/TransportLayer.h"
#include "services/transportlayer/TransportLayerUtilityManager.h"

namespace App {
namespace {

namespace TL = Vesperline::TransportLayer;

// Optional fields overwrite GameConfig only when they hold a value, so a setting missing from one
// apply keeps what GameConfig had. The description status and the ad delay have no such check and
// are written on each apply.
void ApplyGameSettings(const Config::RemoteGameSettings& settings) {
    using Managers::GameConfig;
    if (settings.LevelOrder) {
        std::vector<GameMechBehaviours::Level::Enums::LevelIDs> order;
        order.reserve(settings.LevelOrder->size());
        for (int value : *settings.LevelOrder) {
            order.push_back(static_cast<GameMechBehaviours::Level::Enums::LevelIDs>(value));
        }
        GameConfig::SetLevelOrder(order);
    }
    if (settings.MoneyBubbleGames) {
        GameConfig::SetMoneyBubbleGames(*settings.MoneyBubbleGames);
    }
    if (settings.KeyBubbleGames) {
        GameConfig::SetKeyBubbleGames(*settings.KeyBubbleGames);
    }
    if (settings.TutorialHandGames) {
        GameConfig::SetTutorialHandGames(*settings.TutorialHandGames);
    }
    if (settings.WheelTurnCount) {
        GameConfig::SetWheelTurnCount(*settings.WheelTurnCount);
    }
    if (settings.RateUsShowInEachXCall) {
        GameConfig::SetRateUsShowInEachXCall(*settings.RateUsShowInEachXCall);
    }
    if (settings.ShowRateUsAfterLevel) {
        GameConfig::SetShowRateUsAfterLevel(*settings.ShowRateUsAfterLevel);
    }
    GameConfig::SetDescriptionStatus(settings.DescriptionStatus);
    GameConfig::SetAdShowDelay(settings.AdShowDelay);
    // The ad utility reads its delay from the service layer, which knows no game.
    TL::TransportLayer::AdTiming().AdShowWithADelayAmount = GameConfig::AdShowWithADelayAmount();
}

void ReportConfigTag(const Config::ConfigTagReport& report) {
    TL::EventParameters parameters;
    for (const auto& [key, value] : report.AnalyticsParameters) {
        parameters.emplace_back(key, value);
    }
    TL::TL_AnalyticsUtility::SendEventWithParameters(report.AnalyticsEventName, parameters);
    // The attribution token lives in the utility manager's config, so without an instance this
    // half is skipped, while the analytics event above has already been sent.
    if (auto* utility = TL::TransportLayerUtilityManager::Instance()) {
        TL::TL_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
            utility->TL_AppTrackingConfig.RemoteConfigToken, report.AttributionCallbackParameters);
    }
}

} // namespace

// Call once: subscriptions are appended, so a second call would handle each event twice. Both
// arguments are captured by reference and must outlive the callbacks.
void RemoteSettingsLinks::Link(TL::TransportLayer& serviceRoot, Config::RCManager& client) {
    serviceRoot.SetRemoteConfigHooks({
        .Initialize = [&client] { client.Initialize(Config::RCClientSetup(Config::UserAttributes{}, Config::AppAttributes{})); },
        .InGameFetch = [&client] { client.InGameFetch(); },
    });
    Managers::RemoteConfigGate::SetStarter([&serviceRoot] { serviceRoot.InitializeRemoteConfig(); });

    _subscriptions.push_back(Config::RCManager::FetchingCompleted.Subscribe(
        [](bool fetched) { Managers::RemoteConfigGate::FetchingCompleted.Raise(fetched); }));
    _subscriptions.push_back(Config::RCClientSetup::GameSettingsApplied.Subscribe(ApplyGameSettings));
    _subscriptions.push_back(Config::RCClientSetup::AdParametersApplied.Subscribe([](const Config::RemoteAdSettings& ads) {
        TL::TransportLayer::AdTiming().InterstitialShowGap = static_cast<float>(ads.InterstitialShowGap);
        // Checked when the event arrives, not at link time; with no ad manager only the show gap
        // is updated.
        if (TL::TransportLayer::AdManager) {
            TL::TransportLayer::AdManager->SetInterstitialParameters(ads.InterstitialRequestGaps);
            TL::TransportLayer::AdManager->SetRewardedVideoParameters(ads.RewardedRequestGaps);
            TL::TransportLayer::AdManager->SetMopubStatus(ads.IsMopubEnabled);
        }
    }));
    _subscriptions.push_back(
        Config::RCClientSetup::AdEngineRestartRequested.Subscribe([] { TL::TransportLayer::RestartAdEngine(); }));
    _subscriptions.push_back(Config::RCClientSetup::ConfigTagReported.Subscribe(ReportConfigTag));
}

void RemoteSettingsLinks::OnDestroy() {
    _subscriptions.clear();
    // The starter refers to the service root, so it must not stay in the static gate once this
    // component is gone.
    Managers::RemoteConfigGate::SetStarter(nullptr);
}

} // namespace App
