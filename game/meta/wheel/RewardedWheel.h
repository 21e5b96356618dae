#pragma once

#include "game/meta/wheel/Wheel.h"

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::MetaGames::Wheel {

// The golden mega wheel: one spin after a rewarded video, with a shine
// across its face as it starts.
class RewardedWheel : public Wheel {
public:
    static constexpr const char* ShineState = "Mega_Wheel_Gold_Shine";

    Engine::Animator* _animator = nullptr;

    void RotateWheel() override;
};

} // namespace GameMechBehaviours::MetaGames::Wheel
