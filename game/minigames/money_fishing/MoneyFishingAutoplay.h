#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::MoneyFishing {

class MoneyFishingMiniGameManager;
class MagneticDecksBehaviour;

// Fishes by pointer input alone: holds the rod, chases the nearest free
// banknote round the pond until the hook has it, carries it over the
// suitcase of its colour until it drops in, and goes on to the next; a chase
// that catches nothing takes the rod again. The level cannot be lost, so a
// bot asked to lose plays to win as well. A human-like finger now and then
// tries the wrong suitcase first.
class MoneyFishingAutoplay : public Engine::Component {
public:
    static constexpr int PointerId = 0;
    static constexpr float StartDelay = 0.6f;
    static constexpr float GiveUpSeconds = 8.0f; // per chase or carry, so a stuck bot lets go
    static constexpr float WrongSuitcaseSeconds = 1.0f; // held over the wrong suitcase, when it errs

    void SetManager(MoneyFishingMiniGameManager* manager) { _manager = manager; }

protected:
    void Start() override;

private:
    Engine::Routine Play();
    MagneticDecksBehaviour* NearestFreeNote() const;
    Engine::Vec2 ScreenOnDragPlane(const Engine::Vec3& world) const;

    MoneyFishingMiniGameManager* _manager = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
