/*
 * Turns a tap on a note into a static event and flies the note to the shredder or the money stack.
 * The events and the InputDisabled lock are static, so one subscriber hears every note and one
 * pick blocks taps on them all. SetData prepares a note for its layer, a tap marks it selected,
 * and each flight ends with an arrival event followed by HideOnArrival. The target points are
 * fetched in Start; a note whose point is null does not fly.
 */
#include "game/minigames/find_the_odd/FindTheOddMoneyBehaviour.h"

#include "engine/app/Context.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "game/minigames/find_the_odd/FindTheOddMiniGameManager.h"

#include <memory>

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// Subscribers and the lock are static and outlive the notes, so they are reset together; otherwise
// old handlers or a lock from the last pick would carry over.
void FindTheOddMoneyBehaviour::ClearEvents() {
    ShredMoneyArrivedToPosition.Clear();
    DeckMoneyArrivedToPosition.Clear();
    WrongMoneySelected.Clear();
    TrueMoneySelected.Clear();
    InputDisabled = false;
}

void FindTheOddMoneyBehaviour::SetLinks(const Links& links) { _links = links; }

void FindTheOddMoneyBehaviour::Start() {
    PlayerInputBase::Start();
    // The transforms are kept, not their positions, so each flight starts from where the point is
    // at that time.
    _moneyToDeckInitialTransform = FindTheOddMiniGameManager::MoneyToDeckInitialTransform();
    _moneyToShredInitialTransform = FindTheOddMiniGameManager::MoneyToShredInitialTransform();
}

void FindTheOddMoneyBehaviour::SetData(std::optional<FindTheOddMoneyTypes> type, const Engine::Material* material,
                                       LayerColorTypes color) {
    if (!type) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    // A note set up a second time may still carry an earlier colour; without this it would glow in
    // two.
    for (Engine::GameObject* effect : _links.ColorEffects) {
        if (effect != nullptr) {
            effect->SetActive(false);
        }
    }
    if (_links.Mesh != nullptr) {
        _links.Mesh->SetMaterial(material);
    }
    _moneyType = *type;
    _isSelected = false;
    // The colour's number is the index into ColorEffects. A value beyond the five slots leaves the
    // note without a glow instead of reading past the array.
    const auto index = static_cast<std::size_t>(color);
    if (index < _links.ColorEffects.size() && _links.ColorEffects[index] != nullptr) {
        _links.ColorEffects[index]->SetActive(true);
    }
}

// A landed note keeps its object active but has its mesh off, so the mesh check is what takes it
// out of play. Without a mesh link the note counts as shown.
bool FindTheOddMoneyBehaviour::IsInPlay() const {
    return Owner().ActiveInHierarchy() && (_links.Mesh == nullptr || _links.Mesh->Enabled()) && !_isSelected;
}

void FindTheOddMoneyBehaviour::MoveToTransformWithTween(const Engine::Vec3& targetPos, const Engine::Vec3& targetRot,
                                                        float rotateDuration, float moveDuration,
                                                        std::function<void()> completedAction) {
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    // Both tweens run side by side. With 0.3 s for the turn and 0.4 s for the move, the move
    // carries the action; on a tie it does too.
    Engine::TweenHandle rotate = tweens.Rotate(Owner(), targetRot, rotateDuration);
    Engine::TweenHandle move = tweens.Move(Owner(), targetPos, moveDuration);
    // The action runs once, at the end of the longer of the two.
    (rotateDuration > moveDuration ? rotate : move).SetOnComplete(std::move(completedAction));
}

void FindTheOddMoneyBehaviour::HideOnArrival() {
    // The note is now one of the shredder's or the stack's own; its glow
    // goes with it.
    if (_links.Mesh != nullptr) {
        _links.Mesh->SetEnabled(false);
    }
    for (Engine::GameObject* effect : _links.ColorEffects) {
        if (effect != nullptr) {
            effect->SetActive(false);
        }
    }
}

void FindTheOddMoneyBehaviour::PlayPufAnim() {
    if (_links.MoneyAnim != nullptr) {
        _links.MoneyAnim->SetTrigger("PufMoney");
    }
}

void FindTheOddMoneyBehaviour::PlayWarningAnim() {
    if (!_isSelected && _links.MoneyAnim != nullptr) {
        _links.MoneyAnim->SetTrigger("OddWarning");
    }
}

void FindTheOddMoneyBehaviour::SendToDeckThis(float threshold) { StartRoutine(SendToDeckRoutine(threshold)); }

Engine::Routine FindTheOddMoneyBehaviour::SendToDeckRoutine(float threshold) {
    co_await Engine::Wait::Seconds{DeckDelay};
    if (_moneyToDeckInitialTransform == nullptr) {
        co_return;
    }
    // Read after the wait, so a point that moved meanwhile is still met. With the point at height
    // 0.45, a threshold of 0.1 gives 0.55.
    const Engine::Vec3 target = _moneyToDeckInitialTransform->Position() + Engine::Vectors::Up * threshold;
    MoveToTransformWithTween(target, _moneyToDeckInitialTransform->EulerAngles(), ROTATE_TWEEN_DURATION,
                             MOVE_TWEEN_DURATION, [this] {
                                 DeckMoneyArrivedToPosition.Raise();
                                 HideOnArrival();
                             });
}

void FindTheOddMoneyBehaviour::OnObjectSelected(const Engine::PointerEvent&) {
    if (InputDisabled) {
        return;
    }
    // Locked before either event is raised, so a second finger cannot pick another note while the
    // first pick is handled.
    InputDisabled = true;
    _isSelected = true;
    if (_moneyType == FindTheOddMoneyTypes::Odd) {
        Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
        TrueMoneySelected.Raise();
        // Without the shred point the pick is still announced, but no flight starts and no arrival
        // event follows.
        if (_moneyToShredInitialTransform == nullptr) {
            return;
        }
        MoveToTransformWithTween(_moneyToShredInitialTransform->Position(),
                                 _moneyToShredInitialTransform->EulerAngles(), ROTATE_TWEEN_DURATION,
                                 MOVE_TWEEN_DURATION, [this] {
                                     ShredMoneyArrivedToPosition.Raise();
                                     HideOnArrival();
                                 });
        return;
    }
    // No light impact here: the haptic gate would swallow the manager's
    // warning that follows in the same frame, and the miss must be felt.
    WrongMoneySelected.Raise();
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
