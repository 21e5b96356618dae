/*
 * Drives a car by adding up distance each frame instead of playing a tween, which lets it carry
 * the rest of a long frame past a turn. The eating flag is the only brake: a bite sets it, Update
 * skips driving while it holds, and the end of the eating animation clears it. Whether a touched
 * banknote counts is settled with the manager that the banknote itself names.
 */
#include "game/minigames/cross_road/ShredderCars.h"

#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/cross_road/CrossRoadLevels.h"
#include "game/minigames/cross_road/CrossRoadMiniGameManager.h"
#include "game/minigames/cross_road/RoadMoney.h"
#include "game/minigames/framework/NamedAnimation.h"

#include <cmath>

namespace GameMechBehaviours::MiniGames::CrossRoad {

void ShredderCars::SetSettings(const Settings& settings) {
    _goingLeft = settings.GoingLeft;
    _animTime = settings.AnimTime;
    _animator = settings.Animator;
    _particles = settings.Particles;
    _moneyLayer = settings.MoneyLayer;
}

// A crossing is two RoadEnd long, so 4 seconds give half a RoadEnd a second. AnimTime must be
// above zero, or Drive's loop would never use up its distance.
float ShredderCars::Speed() const { return 2.0f * CrossRoadLevels::RoadEnd / _animTime; }

void ShredderCars::Start() { Face(); }

void ShredderCars::Update() {
    if (!_eating) {
        Drive(Ctx().GetTime().DeltaTime());
    }
}

// The model faces left at yaw 0; every change of direction has to be followed by this call.
void ShredderCars::Face() {
    GetTransform().SetLocalEulerAngles(Engine::Vec3(0.0f, _goingLeft ? 0.0f : 180.0f, Lean));
}

// Example with RoadEnd R and 4 seconds a crossing: at -0.9R going left, a one second frame covers
// 0.5R. The first 0.1R reaches the end, the car turns, and the other 0.4R brings it to -0.6R.
void ShredderCars::Drive(float seconds) {
    Engine::Transform& transform = GetTransform();
    Engine::Vec3 position = transform.Position();
    float distance = Speed() * seconds;
    // Whatever is left of the frame after an end is driven back the other way.
    while (distance > 0.0f) {
        const float end = _goingLeft ? -CrossRoadLevels::RoadEnd : CrossRoadLevels::RoadEnd;
        const float toEnd = std::abs(end - position.x);
        if (distance < toEnd) {
            position.x += _goingLeft ? -distance : distance;
            break;
        }
        position.x = end;
        distance -= toEnd;
        _goingLeft = !_goingLeft;
        Face();
    }
    transform.SetPosition(position);
}

void ShredderCars::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().Layer != _moneyLayer) {
        return;
    }
    RoadMoney* money = other.Owner().GetComponentInParent<RoadMoney>();
    // A dead note is skipped, so a second car can't report it again.
    if (money == nullptr || money->Dead) {
        return;
    }
    // Only the banknote in play can be caught; a queued or delivered one
    // is no business of the car (nor of the banknote in play).
    CrossRoadMiniGameManager* manager = money->Manager();
    if (manager == nullptr || !manager->IsInPlay(*money)) {
        return;
    }
    // Set before the animation is started, since its callback is what clears it.
    _eating = true;
    if (_particles != nullptr) {
        // Switched off first, because activating an object that is already active would show
        // nothing new.
        _particles->SetActive(false);
        _particles->SetActive(true);
    }
    Utilities::NamedAnimation::PlayAnimationNamed(*this, EatAnimation, _animator, [this] {
        _eating = false;
    });
    manager->HitCar(*money);
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
