/*
 * Moves a banknote along the road with tweens and keeps the state that decides whether it may hop,
 * be delivered or be caught. A hop is committed in full when it starts: the landing place and the
 * camera target are computed up front, and the finish is tested only when the tween completes. The
 * moves share one tween handle, which each cancels before taking it over, so two of them never
 * pull at the position together.
 */
#include "game/minigames/cross_road/RoadMoney.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/cross_road/CrossRoadCamera.h"
#include "game/minigames/cross_road/CrossRoadLevels.h"
#include "game/minigames/cross_road/CrossRoadMiniGameManager.h"
#include "game/minigames/framework/NamedAnimation.h"

namespace GameMechBehaviours::MiniGames::CrossRoad {

using Haptics::HapticTypes;
using Managers::VibrationManager;
using Utilities::NamedAnimation;

// Must come before the first Jump: without a manager a hop across the line delivers nothing. Dead
// and the hop flag are left as they are.
void RoadMoney::Initialize(CrossRoadMiniGameManager* manager, const Engine::Vec3& start, const Engine::Vec3& finish) {
    _crossRoadMiniGameManager = manager;
    _startLine = start;
    _finishLine = finish;
    _tweener.Cancel(false);
    GetTransform().SetPosition(start);
}

void RoadMoney::Jump(CrossRoadCamera* camera) {
    if (_animPlaying || Dead) {
        return;
    }
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::PickUp);
    VibrationManager::Vibrate(HapticTypes::MediumImpact, false);
    _animPlaying = true;
    PlayJumpAnim(nullptr);
    const Engine::Vec3 position = GetTransform().Position();
    // The landing is one StepLength from where the note stands now, not from the start, so float
    // error adds up over the hops.
    const Engine::Vec3 landing(position.x, position.y, position.z + CrossRoadLevels::StepLength);
    if (camera != nullptr) {
        const Engine::Vec3 eye = camera->GetTransform().Position();
        // Only z follows, and it aims at the landing: a hop to z 2.0 sends the eye to z 1.1.
        camera->Move(Engine::Vec3(eye.x, eye.y, landing.z - CameraBehind));
    }
    _tweener.Cancel(false);
    auto tween = Ctx().Tweens().Move(Owner(), landing, MoveTime).SetEase(Engine::Ease::Linear).SetOnComplete([this] {
        _animPlaying = false;
        // With the line at z 3.0, a landing at 2.995 delivers because it passes 2.99.
        if (!Dead && GetTransform().Position().z >= _finishLine.z - FinishTolerance &&
            _crossRoadMiniGameManager != nullptr) {
            _crossRoadMiniGameManager->ChangeToNextMoney();
        }
    });
    _tweener = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

void RoadMoney::Move(const Engine::Vec3& position, float time) {
    _tweener.Cancel(false);
    auto tween = Ctx().Tweens().Move(Owner(), position, time).SetEase(Engine::Ease::OutQuad);
    _tweener = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

// The target is local zero, so the note must already be parented to its slot when this is called.
void RoadMoney::MoveRestPosition() {
    _tweener.Cancel(false);
    // Out of the road for good: no car may find it in the suitcase.
    if (_collider != nullptr) {
        _collider->SetEnabled(false);
    }
    auto tween = Ctx().Tweens().MoveLocal(Owner(), Engine::Vec3(0.0f), RestTime).SetEase(Engine::Ease::OutQuad);
    Ctx().Tweens().RotateLocal(Owner(), Engine::Vec3(0.0f), RestTime);
    _tweener = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

void RoadMoney::PlayJumpAnim(std::function<void()> action) {
    NamedAnimation::PlayAnimationNamed(*this, JumpAnimation, _animator, std::move(action));
}

void RoadMoney::PlayDeathAnim(std::function<void()> action) {
    // Set before the hop is cancelled, so that hop's completion can no longer deliver the note.
    Dead = true;
    _animPlaying = false;
    _tweener.Cancel(false);
    if (_collider != nullptr) {
        _collider->SetEnabled(false);
    }
    NamedAnimation::PlayAnimationNamed(*this, DeathAnimation, _animator, std::move(action));
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
