#pragma once

#include "game/minigames/framework/TimingBar.h"

namespace GameMechBehaviours::MiniGames {

class ThrowMatchMiniGameManager;

// The match's timing bar (the shared bar of the timing games): a tap in the
// green strikes the match, any other tap breaks it.
class FlickMatchBar : public GameMechBehaviours::MiniGames::TimingBar {
public:
    void Initialize(ThrowMatchMiniGameManager* manager);
    void OnClick() override;
    // Hides the bar at once and stops its indicator (deactivation).
    void Close();

private:
    ThrowMatchMiniGameManager* _gameManager = nullptr;
};

} // namespace GameMechBehaviours::MiniGames
