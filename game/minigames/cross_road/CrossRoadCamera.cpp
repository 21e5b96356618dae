/*
 * Slides its object in an even motion to a given place, or back to the position stored in Awake.
 */
#include "game/minigames/cross_road/CrossRoadCamera.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::CrossRoad {

void CrossRoadCamera::Awake() { _start = GetTransform().Position(); }

void CrossRoadCamera::Move(const Engine::Vec3& position) {
    // Both moves share this wrapper, so a running tween is cancelled before another starts on the
    // same object.
    _tweener.Cancel(false);
    auto tween = Ctx().Tweens().Move(Owner(), position, MoveTime).SetEase(Engine::Ease::Linear);
    _tweener = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

void CrossRoadCamera::ResetPosition() {
    _tweener.Cancel(false);
    auto tween = Ctx().Tweens().Move(Owner(), _start, ResetTime).SetEase(Engine::Ease::Linear);
    _tweener = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
