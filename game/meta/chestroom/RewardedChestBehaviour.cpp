/*
 * Opens one chest in exchange for a rewarded video, with a click block that spans the whole
 * attempt. A click reports to analytics, listens for the ad result and then starts the video. The
 * result handler either unblocks the chest for another try or draws an amount and plays the
 * opening. After a reward the block stays on until ResetChest, so one chest pays once per visit.
 */
#include "game/meta/chestroom/RewardedChestBehaviour.h"

#include "engine/app/Context.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelManager.h"
#include "game/ui/UIManager.h"
#include "services/ads/TL_AdUtility.h"
#include "services/analytics/TL_AnalyticsUtility.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

namespace TL = Vesperline::TransportLayer;

namespace {

void ShowNoVideo() {
    if (Managers::UIManager* screens = Managers::UIManager::Instance()) {
        screens->ShowFeedBackText(Managers::UIManager::NoVideoAvailable);
    }
}

} // namespace

void RewardedChestBehaviour::ResetChest() {
    _clickBlock = false;
    _isOpened = false;
    _rewarded.Reset();
    ResetLooks();
}

void RewardedChestBehaviour::OnClicked() {
    if (_clickBlock) {
        return;
    }
    // Set before anything else, so further clicks are ignored while a video is being started or
    // shown; the failure paths below have to clear it again.
    _clickBlock = true;
    Engine::Json facts{{"name", "UI_Button_Rewarded_Chest"}};
    if (Managers::LevelManager::HasSession()) {
        const auto& session = Managers::LevelManager::Session();
        const std::string tag = Level::Enums::LevelIDName(session.CurrentLevelID());
        TL::TL_AnalyticsUtility::SendEventWithParameters(
            "UI_Button_Rewarded_Chest", {{"LevelIndex", session.CurrentLevelIndex() + 1}, {"LevelTag", tag}});
        facts["LevelIndex"] = session.CurrentLevelIndex() + 1;
        facts["LevelTag"] = tag;
    }
    Ctx().Trace().Write("AnalyticsSent", facts);
    if (!TL::TL_AdUtility::HasRewardedVideo()) {
        ShowNoVideo();
        _clickBlock = false;
        return;
    }
    // Subscribed before the video is requested, so that even a result raised during that call
    // reaches this chest.
    _rewarded = TL::TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& /*unitId*/, const std::string& from, TL::AdResult result) {
            OnRewardedAdWatched(from, static_cast<int>(result));
        });
    if (!TL::TL_AdUtility::ShowRewardedAd(Placement)) {
        // The video went away in between: no result follows.
        _rewarded.Reset();
        ShowNoVideo();
        _clickBlock = false;
    }
}

void RewardedChestBehaviour::OnRewardedAdWatched(const std::string& from, int result) {
    // The ad event is shared by several placements. A result for another one leaves this chest's
    // subscription and click block as they are.
    if (from != Placement) {
        return;
    }
    _rewarded.Reset();
    Ctx().Trace().Write("RewardedResult", {{"placement", Placement}, {"result", result}});
    if (result != static_cast<int>(TL::AdResult::REWARD)) {
        _clickBlock = false;
        return;
    }
    _isOpened = true;
    SetMoneyAmount(DrawAmount(Ctx().GetRandom(), Ctx().GetLog(), Managers::GameConfig::MegaChestMinScore(),
                              Managers::GameConfig::MegaChestMaxScore()));
    PlayOpenAnimation();
}

void RewardedChestBehaviour::OnDisable() {
    // The room closed while the video was out: its result no longer opens
    // this chest.
    if (_rewarded.IsActive()) {
        _rewarded.Reset();
        _clickBlock = false;
    }
}

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
