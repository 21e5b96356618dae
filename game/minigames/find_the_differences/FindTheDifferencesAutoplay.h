#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

#include <optional>

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

class FindDifferencesController;

// Plays find the differences by pointer input only, on the simulated
// clock: once the notes have flashed it taps each difference on the fake
// note, TapGap seconds apart. The mini-game cannot be lost, so Fail first
// taps the fake note beside the differences before every find (each miss
// brings the hint up) and still finds them all; a human-like finger makes
// such a miss now and then.
class FindTheDifferencesAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr float FirstTapDelay = 1.8f;
    static constexpr float TapGap = 0.6f;


    // A point on the fake note that no tap area covers, if there is one.
    static std::optional<Engine::Vec3> BlankPoint(const FindDifferencesController& controller);

protected:
    void Update() override;

private:
    void TapAt(const FindDifferencesController& controller, const Engine::Vec3& world);

    float _waited = 0.0f;
    bool _pressed = false;
    bool _missedThisOne = false;
    int _remainCount = -1;
    // The count of differences left when the next one was last weighed.
    int _judgedCount = -1;
    bool _misjudged = false;
    Engine::Vec2 _pressPoint{0.0f};
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
