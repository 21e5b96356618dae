/*
 * Takes a chest from closed to paid. Opening marks the payout as pending and reports the amount as
 * committed; the "Opened" tag, from the animator by way of the detector or from a direct call,
 * then raises ChestOpened. FinishOpening pays early if the tag has not come, and the pending flag
 * keeps the two paths from paying twice. SetMoneyAmount has to come before PlayOpenAnimation,
 * which commits the stored amount.
 */
#include "game/meta/chestroom/BaseChestBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameDataManager.h"
#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"

#include <climits>
#include <fmt/format.h>

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

void BaseChestBehaviour::SetLinks(const Links& links) {
    _links = links;
    // Linking again must not leave the old handlers beside the new ones.
    _subscriptions.clear();
    if (_links.AnimEventTriggerDetector != nullptr) {
        _subscriptions.push_back(_links.AnimEventTriggerDetector->AnimEventOccured.Subscribe(
            [this](const std::string& tag) { OnAnimEventOccured(tag); }));
        if (_links.Animator != nullptr) {
            Utilities::AnimEventTriggerDetector* detector = _links.AnimEventTriggerDetector;
            _subscriptions.push_back(
                _links.Animator->AnimationEventRaised.Subscribe([detector](const std::string& key) { detector->OnAnimEvent(key); }));
        }
    }
}

int BaseChestBehaviour::DrawAmount(Engine::Random& random, Engine::Log& log, int min, int max) {
    // Clamped first: -5 to -2 becomes 0 to -2, which counts as reversed and gives 0.
    if (min < 0) {
        min = 0;
    }
    if (max < min) {
        log.Warning(ReversedRangeMessage);
        return min;
    }
    // Range's upper end is exclusive; shift down by one at the int limit.
    return max < INT_MAX ? random.Range(min, max + 1) : random.Range(min - 1, max) + 1;
}

void BaseChestBehaviour::OnPointerClick(const Engine::PointerEvent& /*event*/) { OnClicked(); }

void BaseChestBehaviour::SetMoneyAmount(int amount) {
    _containingMoney = amount > 0 ? amount : 0;
    if (_links.MoneyAmountText != nullptr) {
        _links.MoneyAmountText->SetText(fmt::format("{0}", _containingMoney));
    }
}

void BaseChestBehaviour::PlayOpenAnimation() {
    // Set first, because the path without animation reports "Opened" within this call and is
    // ignored unless a payout is pending.
    _payoutPending = true;
    Managers::GameDataManager::OnChestCommitted(_containingMoney, !IsRewarded());
    // Before Vibrate, so that this sound takes the shared haptic gate and the haptic's own is left
    // out.
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::ChestOpen);
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, true);
    Ctx().Trace().Write("ChestOpening", {{"amount", _containingMoney}, {"rewarded", IsRewarded()}});
    if (_links.Animator != nullptr && Owner().ActiveInHierarchy()) {
        _links.Animator->SetTrigger("Open");
    } else {
        // Nothing to animate: the chest is open at once.
        OnAnimEventOccured("Opened");
    }
}

void BaseChestBehaviour::OnAnimEventOccured(const std::string& tag) {
    if (tag != "Opened" || !_payoutPending) {
        return;
    }
    Pay();
    Managers::SoundManager::Play(Managers::Sounds::ChestCoins);
    Managers::SoundManager::PlayCountUp(CountUpSeconds, true);
    if (_links.Burst != nullptr) {
        _links.Burst->Emit(24);
    }
    if (Engine::TextMesh* label = _links.MoneyAmountText) {
        // The amount counts up on the open chest.
        label->Owner().SetActive(true);
        label->SetText("0");
        // A copy, so a later change of the chest's amount does not reach a running count.
        const int amount = _containingMoney;
        Ctx().Tweens()
            .Value(0.0f, 1.0f, CountUpSeconds,
                   [label, amount](float t) {
                       // Adding 0.5 rounds to the nearest: 25 at half time is 12.5 and shows 13.
                       label->SetText(fmt::format("{0}", static_cast<int>(static_cast<double>(amount) * t + 0.5)));
                   })
            .SetIgnoreTimeScale(true)
            .SetOwner(label->Owner());
    }
}

void BaseChestBehaviour::FinishOpening() {
    if (_payoutPending) {
        Pay();
    }
}

void BaseChestBehaviour::Pay() {
    // Cleared before the event, so a handler that calls FinishOpening does not pay again.
    _payoutPending = false;
    Ctx().Trace().Write("ChestOpened", {{"amount", _containingMoney}, {"rewarded", IsRewarded()}});
    ChestOpened.Raise(_containingMoney, IsRewarded());
}

void BaseChestBehaviour::ResetLooks() {
    _payoutPending = false;
    _containingMoney = 0;
    if (_links.MoneyAmountText != nullptr) {
        // The count-up is owned by the label's object, so this stops it.
        Ctx().Tweens().CancelOwner(_links.MoneyAmountText->Owner().Id());
        _links.MoneyAmountText->Owner().SetActive(false);
    }
    if (_links.Animator != nullptr && _links.Animator->HasState("Closed")) {
        // A trigger still waiting would open the lid again after "Closed" plays.
        _links.Animator->ResetTrigger("Open");
        _links.Animator->Play("Closed");
    }
    if (_links.Burst != nullptr) {
        _links.Burst->Clear();
    }
}

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
