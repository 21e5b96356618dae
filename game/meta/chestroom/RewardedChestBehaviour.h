#pragma once

#include "engine/events/Subscription.h"
#include "game/meta/chestroom/BaseChestBehaviour.h"

#include <string>

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

// The video chest: it needs no key; a rewarded video opens it, and it holds
// an amount from the configured mega range. A video that fails or is
// closed early pays nothing and leaves the chest to be tried again.
class RewardedChestBehaviour : public BaseChestBehaviour {
public:
    static constexpr const char* Placement = "RewardedChest";

    bool IsRewarded() const override { return true; }
    bool IsClickBlocked() const { return _clickBlock; }
    bool IsOpened() const { return _isOpened; }
    void ResetChest() override;
    void OnRewardedAdWatched(const std::string& from, int result);

protected:
    void OnClicked() override;
    void OnDisable() override;

private:
    bool _clickBlock = false;
    bool _isOpened = false;
    Engine::Subscription _rewarded;
};

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
