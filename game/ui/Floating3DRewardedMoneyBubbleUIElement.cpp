/*
 * Turns a tap on the money balloon into a request for a rewarded ad, and pays when the ad's result
 * comes back. The tap handler blocks further taps and asks for the ad; the result arrives through
 * the subscription held from OnEnable to OnDisable. From there the reward is raised at once, while
 * the pop animation runs on and closes the overlay at its end.
 */
#include "game/ui/Floating3DRewardedMoneyBubbleUIElement.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelManager.h"
#include "game/ui/UIManager.h"
#include "services/ads/TL_AdUtility.h"
#include "services/analytics/TL_AnalyticsUtility.h"

namespace UI {

namespace TL = Vesperline::TransportLayer;

void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
    _blocked = false;
    Owner().GetTransform().SetLocalScale(Engine::Vec3(1.0f));
    _rewarded = TL::TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& unitId, const std::string& from, TL::AdResult result) {
            // The result is passed on as an int, so the header needs no ad types.
            OnRewardedAdWatched(unitId, from, static_cast<int>(result));
        });
}

void Floating3DRewardedMoneyBubbleUIElement::OnDisable() { _rewarded.Reset(); }

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
    if (_blocked) {
        return;
    }
    _blocked = true;
    if (Managers::LevelManager::HasSession()) {
        const auto& session = Managers::LevelManager::Session();
        TL::TL_AnalyticsUtility::SendEventWithParameters(
            "GD_Rewarded_PrizeBalloon_Pop", {{"Level", session.CurrentLevelIndex() + 1},
                                             {"LevelTag", GameMechBehaviours::Level::Enums::LevelIDName(session.CurrentLevelID())}});
    }
    Ctx().Trace().Write("BubbleTapped", {{"bubble", "Money"}});
    if (TL::TL_AdUtility::HasRewardedVideo() && TL::TL_AdUtility::ShowRewardedAd(Placement)) {
        return; // the result decides
    }
    // Reached when no video is ready or the ad could not be shown: no result will decide the tap,
    // so the balloon takes taps again and the player gets a message.
    _blocked = false;
    if (Managers::UIManager::Instance() != nullptr) {
        Managers::UIManager::Instance()->ShowFeedBackText(Managers::UIManager::NoVideoAvailable);
    }
}

void Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from, int result) {
    // Results carry the placement they were asked for, and one from another placement must not pay
    // here. The comparison is by text, as from is a std::string.
    if (result != static_cast<int>(TL::AdResult::REWARD) || from != Placement) {
        return;
    }
    Ctx().Trace().Write("BubblePopped", {{"bubble", "Money"}, {"reward", MoneyReward}});
    Managers::SoundManager::Play(Managers::Sounds::BubblePop);
    Managers::SoundManager::Play(Managers::Sounds::Coin);
    PlayPop();
    // Raised without waiting for the pop to end, so the payment does not depend on the animation
    // finishing.
    RewardedWatched.Raise(MoneyReward);
}

void Floating3DRewardedMoneyBubbleUIElement::PlayPop() {
    // "Pop": the balloon swells and vanishes, then reports the end.
    StopFloating();
    Engine::GameObject& object = Owner();
    Engine::Transform* transform = &object.GetTransform();
    Ctx().Tweens()
        .Value(0.0f, 1.0f, PopSeconds,
               [transform](float t) { transform->SetLocalScale(Engine::Vec3(t < 0.4f ? 1.0f + t : std::max(0.0f, 1.4f * (1.0f - t) / 0.6f))); })
        .SetIgnoreTimeScale(true)
        .SetOwner(object)
        .SetOnComplete([this] { OnAnimEventOccured(); });
}

void Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccured() {
    Managers::UIManager* screens = Managers::UIManager::Instance();
    // The overlay may have been closed while the pop was running, so it is closed here only if it
    // is still open.
    if (screens != nullptr && screens->IsOverlayOpen(OverlayTypes::Floating3DRewardedMoneyOverlayUI)) {
        screens->CloseOverlay(OverlayTypes::Floating3DRewardedMoneyOverlayUI, {});
    }
}

void Floating3DRewardedMoneyBubbleUIElement::OnHitToBorder() {} // "Hit": the balloon's wobble is in its look

} // namespace UI
