#pragma once

#include "game/minigames/framework/AnimatorSeam.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// The animator of the character, a money bundle, a key or a sliding door.
// It records triggers and bools (tracing triggers, and bools when they
// change) and plays the clips behind them with tweens on its object, or on
// the visual set with SetVisual:
//   "Walking" (bool) the visual waddles side to side while it is on;
//   "Cheering"       the visual hops;
//   "Earn"           the money rises and shrinks away;
//   "Collect"        the key rises and spins;
//   "Open"           the door sinks into the floor.
class WobbleMoneyAnimator : public Utilities::AnimatorSeam {
public:
    static constexpr float WaddleDegrees = 9.0f;
    static constexpr float WaddleSpeed = 14.0f;

    void SetVisual(Engine::GameObject* visual) { _visual = visual; }
    void Play(std::string_view trigger);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

protected:
    void Update() override;

private:
    Engine::GameObject& Target() const;

    Engine::GameObject* _visual = nullptr;
    std::map<std::string, bool> _bools;
    float _waddle = 0.0f;
    float _amplitude = 0.0f;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
