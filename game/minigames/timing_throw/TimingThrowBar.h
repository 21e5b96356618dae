#pragma once

#include "game/minigames/framework/TimingBar.h"

namespace TimingThrowMoney {

class TimingThrowRollMiniGameManager;

// The throw's timing bar: a tap in the green throws the current roll into
// the shredder, any other tap makes it fall short with one of the fail
// animations not yet seen in this level.
class TimingThrowBar : public GameMechBehaviours::MiniGames::TimingBar {
public:
    static constexpr float DisableDelay = 0.3f;

    void Initialize(TimingThrowRollMiniGameManager* manager);
    void OnClick() override;

protected:
    void StartIndicatorMovement() override;

private:
    TimingThrowRollMiniGameManager* _gameManager = nullptr;
    bool _firstInput = true;
};

} // namespace TimingThrowMoney
