#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/wobble_money/WobbleMoneyLevels.h"

#include <vector>

namespace GameMechBehaviours::MiniGames::WobbleMoney {

class WobbleMoneyMinigameController;

// Walks the maze by pointer input only, on the simulated clock: it presses
// on the character and drags the finger along the maze's route (every
// pickup, then the exit), a step ahead of the character so it never cuts a
// corner, and waits a moment at each pickup for its door to open. Wobble
// money cannot be lost, so Fail first drags the character into a wall,
// lets go and grabs it again, and then still walks out. A human-like
// finger now and then takes a wrong turn after a pickup (a wrong choice).
class WobbleMoneyAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr float StartDelay = 0.5f;
    static constexpr float LeadSpeed = 1.5f;   // units per second
    static constexpr float MaxLead = 0.3f;     // ahead of the character
    static constexpr float Arrived = 0.2f;
    static constexpr float PickupPause = 0.6f;
    static constexpr float WallPush = 1.0f;    // seconds, in Fail
    static constexpr float StallSeconds = 0.5f;    // at rest short of the finger this long, it reaches past
    static constexpr float RestingStride = 0.002f; // a frame's move below this is at rest


protected:
    void Update() override;

private:
    enum class Phase { Waiting, PushingWall, LetGo, Walking, Done };
    struct Waypoint {
        Engine::Vec3 Position;
        bool Pickup = false;
        WobbleMoneyMaze::Cell Cell;
    };

    void Plan(const WobbleMoneyMinigameController& controller);
    bool PressAtCharacter(const WobbleMoneyMinigameController& controller);
    void MoveFinger(const WobbleMoneyMinigameController& controller, const Engine::Vec3& world);
    void Release();
    // Puts a short walk the wrong way and back after the current waypoint.
    void WrongTurn(const WobbleMoneyMinigameController& controller);
    Engine::Vec3 CharacterPosition(const WobbleMoneyMinigameController& controller) const;

    Phase _phase = Phase::Waiting;
    float _clock = 0.0f;
    float _pause = 0.0f;
    float _stalled = 0.0f;
    Engine::Vec3 _lastCharacter{0.0f};
    bool _down = false;
    Engine::Vec2 _finger{0.0f};
    Engine::Vec3 _lead{0.0f};
    Engine::Vec3 _wallTarget{0.0f};
    std::vector<Waypoint> _route;
    std::size_t _next = 0;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
