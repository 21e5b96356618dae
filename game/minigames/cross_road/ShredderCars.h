#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Collider;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::CrossRoad {

// A shredder car. From its creation it drives to the end of the road it
// faces, then back and forth between the two ends for ever, AnimTime
// seconds a crossing, turning within the frame it reaches an end so a long
// frame (a browser, a slow phone) keeps it on the same timetable. A
// banknote in play that touches its trigger is shredded: the car stops to
// eat it and drives on.
class ShredderCars : public Engine::Component {
public:
    static constexpr const char* EatAnimation = "Road_Shredder_Eating";
    // The car model leans back on its rear wheels as it drives.
    static constexpr float Lean = -15.0f;

    struct Settings {
        bool GoingLeft = true;
        float AnimTime = 4.0f;
        Engine::Animator* Animator = nullptr;
        // Shredded paper, shown again at every bite; may be nullptr.
        Engine::GameObject* Particles = nullptr;
        // The banknotes' collider layer.
        int MoneyLayer = -1;
    };
    void SetSettings(const Settings& settings);

    bool IsGoingLeft() const { return _goingLeft; }
    float AnimTime() const { return _animTime; }
    // Road units a second.
    float Speed() const;
    bool IsEating() const { return _eating; }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Face();
    void Drive(float seconds);

    bool _goingLeft = true;
    float _animTime = 4.0f;
    Engine::Animator* _animator = nullptr;
    Engine::GameObject* _particles = nullptr;
    int _moneyLayer = -1;
    bool _eating = false;
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
