#pragma once

#include "game/meta/chestroom/BaseChestBehaviour.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

// An ordinary chest: the room opens it with a key, and it holds an amount
// from the configured normal range.
class ChestBehaviour : public BaseChestBehaviour {
public:
    static inline Engine::Event<ChestBehaviour&> ChestClicked;

    bool IsRewarded() const override { return false; }
    bool IsOpened() const { return _isOpened; }
    void ResetChest() override;
    void Open();

protected:
    void OnClicked() override;

private:
    bool _isOpened = false;
};

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
