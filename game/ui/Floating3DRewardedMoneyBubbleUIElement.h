#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/core/ExternalEvents.h"
#include "game/ui/Floating3DItemOverlayUIElement.h"

#include <string>

namespace UI {

// The money balloon: a tap asks for a rewarded video under "MoneyBubble";
// only a REWARD for that placement pops it and pays MoneyReward.
class Floating3DRewardedMoneyBubbleUIElement : public Floating3DItemOverlayUIElement {
public:
    // The progress store adds the amount on this (the event it already wires).
    static inline Engine::Event<int>& RewardedWatched = Managers::ExternalEvents::MoneyBubbleRewardedWatched;
    static constexpr const char* Placement = "MoneyBubble";
    static constexpr int MoneyReward = 500;
    static constexpr float PopSeconds = 0.3f;

    bool IsBlocked() const { return _blocked; }
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, int result);
    // The end of the pop animation.
    void OnAnimEventOccured();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

private:
    void PlayPop();

    bool _blocked = false;
    Engine::Subscription _rewarded;
};

} // namespace UI
