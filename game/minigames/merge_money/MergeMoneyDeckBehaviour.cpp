/*
 * Moves one wad and reports what the player does with it. Pointer handlers and MoveTo set a target
 * rather than the position, and Update eases the wad towards it, so the wad trails the finger.
 * Merging or returning is left to the listeners of the static events, which all wads share. For
 * the final flight tweens take over, and _stopUpdate shuts off both Update and selection until the
 * wad is dealt again. SetData has to come before SetDataOnNewStage, since it records the start
 * position and the drag height.
 */
#include "game/minigames/merge_money/MergeMoneyDeckBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/InputPositionUtil.h"
#include "game/minigames/merge_money/MergeMoneyMiniGameManager.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace GameMechBehaviours::GameItems {

using Haptics::HapticTypes;
using Managers::VibrationManager;
using MergeMoneyMiniGame::MergeMoneyMiniGameManager;

// The events are static and outlive each wad, so listeners left over from one game would still be
// called in the next.
void MergeMoneyDeckBehaviour::ClearEvents() {
    MoneyReleased.Clear();
    MoneyRaised.Clear();
    MoneyDropToCase.Clear();
    InputTaken.Clear();
}

void MergeMoneyDeckBehaviour::SetLinks(const Links& links) {
    _holder = links.Holder;
    _moneyMeshes = links.MoneyMeshes;
    _anim = links.Anim;
    // Reset before the null check, so a wad linked again without an animator holds no subscription
    // to the old one.
    _animEvents = {};
    if (_anim != nullptr) {
        _animEvents = _anim->AnimationEventRaised.Subscribe([this](const std::string& key) {
            if (key == "DoubleMaterials") {
                DoubleMaterials();
            }
        });
    }
    _meshContainers = links.MeshContainers;
    _collider = links.Collider;
    _label = links.Label;
}

// The tween callbacks capture this wad, so none may complete after it is gone.
void MergeMoneyDeckBehaviour::OnDestroy() { CancelTweens(); }

void MergeMoneyDeckBehaviour::OnDisable() {
    // While the wad is being destroyed its meshes (its children) are gone already.
    if (!Owner().IsDestroying()) {
        RestoreColors();
    }
}

void MergeMoneyDeckBehaviour::CancelTweens() {
    for (Engine::TweenId id : _tweens) {
        Ctx().Tweens().Cancel(id);
    }
    _tweens.clear();
}

// Changes value, band and printed number together; a missing holder or label is skipped, but the
// value is still set.
void MergeMoneyDeckBehaviour::ApplyLooks(const Engine::Material* material, NumericTypes type) {
    _numericType = type;
    if (_holder != nullptr) {
        _holder->SetMaterial(material);
    }
    if (_label != nullptr) {
        _label->SetText(std::to_string(MergeMoneyMiniGame::ValueOf(type)));
    }
}

void MergeMoneyDeckBehaviour::SetData(const Engine::Material* material, NumericTypes type) {
    CancelTweens();
    ApplyLooks(material, type);
    // The first deal fixes where the wad lies; later stages deal onto the
    // same spots.
    if (!_initialised) {
        initialPosition = GetTransform().Position();
        initialRotation = GetTransform().EulerAngles();
        _initialised = true;
    }
    _isSelected = false;
    _isDestroyed = false;
    _stopUpdate = false;
    _smoothDampTime = SmoothDampTime;
    // Wads are dragged on a plane above their start: a start height of 0.5 gives a plane at 1.55.
    _positionY = initialPosition.y + POSITION_Y_OFFSET;
    _dropAction = [this] { BackToStart(); };
    _moveCallback = nullptr;
    velocity = Engine::Vec3(0.0f);
    // The target goes home with the wad and the speed is zeroed; otherwise Update would pull the
    // wad away from its start again.
    _targetMovementPosition = initialPosition;
    GetTransform().SetPosition(initialPosition);
    GetTransform().SetEulerAngles(initialRotation);
    if (_meshContainers != nullptr) {
        _meshContainers->GetTransform().SetLocalScale(Engine::Vec3(1.0f));
    }
    RestoreColors();
    ShowMeshes(true);
}

// Reuses the start position, rotation and drag height that SetData recorded; on a wad never dealt
// before, those are all still zero.
void MergeMoneyDeckBehaviour::SetDataOnNewStage(const Engine::Material* material, NumericTypes type) {
    CancelTweens();
    ApplyLooks(material, type);
    ShowMeshes(true);
    _isSelected = false;
    _isDestroyed = false;
    _stopUpdate = false;
    _moveCallback = nullptr;
    velocity = Engine::Vec3(0.0f);
    _targetMovementPosition = initialPosition;
    GetTransform().SetPosition(initialPosition);
    GetTransform().SetEulerAngles(initialRotation);
    if (_meshContainers != nullptr) {
        _meshContainers->GetTransform().SetLocalScale(Engine::Vec3(1.0f));
    }
    RestoreColors();
}

void MergeMoneyDeckBehaviour::RestoreColors() {
    // Back to each material's own colour: a recorded colour would paint a
    // merged wad's new band in the colour of its old one.
    for (Engine::Renderer* mesh : _moneyMeshes) {
        mesh->ClearColor();
    }
    if (_holder != nullptr) {
        _holder->ClearColor();
    }
    _isGhost = false;
}

void MergeMoneyDeckBehaviour::SetGhost(bool status) {
    if (!status) {
        RestoreColors();
        return;
    }
    if (_isSelected) {
        return;
    }
    auto dim = [](Engine::Renderer& renderer) {
        const Engine::Color color = renderer.InstanceColor();
        renderer.SetColor(Engine::Color{color.R * COLOR_BLACKED_MULTIPLIER, color.G * COLOR_BLACKED_MULTIPLIER,
                                        color.B * COLOR_BLACKED_MULTIPLIER, color.A});
    };
    // Dimming starts from the current colour, so a second pass would take 0.8 past 0.4 to 0.2; the
    // flag allows one pass until the colours are restored.
    if (!_isGhost) {
        for (Engine::Renderer* mesh : _moneyMeshes) {
            dim(*mesh);
        }
        if (_holder != nullptr) {
            dim(*_holder);
        }
    }
    _isGhost = true;
}

void MergeMoneyDeckBehaviour::SetNextType(const Engine::Material* material, NumericTypes type) {
    // Stored before the trigger because DoubleMaterials reads both later, when the clip raises its
    // event.
    _nextType = type;
    _nextMaterial = material;
    // The value counts from the merge on, not from the end of the pulse:
    // until then a third wad of the old value could merge into this one and
    // the table would hold more money than was dealt.
    _numericType = type;
    if (_anim == nullptr) {
        DoubleMaterials();
        return;
    }
    // The "Double" clip swells the wad and shows the new band at its top.
    _anim->SetTrigger("Double");
}

void MergeMoneyDeckBehaviour::DoubleMaterials() { ApplyLooks(_nextMaterial, _nextType); }

// Flies the wad to the waypoint, pauses, then flies it to the given place: 0.3, 0.2 and 0.3 make
// 0.8 before MoneyDropToCase is raised. The end position and rotation are read at the start, so
// later movement of the location is not followed.
void MergeMoneyDeckBehaviour::StartSuitCaseSequence(const Engine::GameObject& location) {
    // Update would otherwise keep easing the wad to its old target against the tweens.
    _stopUpdate = true;
    const Engine::GameObject* waypoint = MergeMoneyMiniGameManager::InitialSequenceTransform();
    // Without a waypoint the first leg goes nowhere but still takes its time, so the sequence
    // keeps its length.
    const Engine::Vec3 wayPosition = waypoint != nullptr ? waypoint->GetTransform().Position() : GetTransform().Position();
    const Engine::Vec3 wayRotation = waypoint != nullptr ? waypoint->GetTransform().EulerAngles() : GetTransform().EulerAngles();
    const Engine::Vec3 endPosition = location.GetTransform().Position();
    const Engine::Vec3 endRotation = location.GetTransform().EulerAngles();
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    _tweens.push_back(tweens.Move(Owner(), wayPosition, SequenceMoveTime).Id());
    auto rotate = tweens.Rotate(Owner(), wayRotation, SequenceMoveTime);
    rotate.SetOnComplete([this, endPosition, endRotation] {
        Engine::TweenScheduler& later = Ctx().Tweens();
        auto move = later.Move(Owner(), endPosition, SequenceMoveTime).SetDelay(SequencePause);
        _tweens.push_back(move.Id());
        _tweens.push_back(later.Rotate(Owner(), endRotation, SequenceMoveTime).SetDelay(SequencePause).Id());
        move.SetOnComplete([this] { MoneyDropToCase.Raise(this); });
    });
    _tweens.push_back(rotate.Id());
}

// Only the target changes; velocity is kept, so a wad already moving turns without a jerk.
void MergeMoneyDeckBehaviour::MoveTo(const Engine::Vec3& target) {
    _targetMovementPosition = target;
    _moveCallback = nullptr;
}

void MergeMoneyDeckBehaviour::BackToStart() { MoveTo(initialPosition); }

void MergeMoneyDeckBehaviour::ShowMeshes(bool shown) {
    if (_meshContainers != nullptr) {
        _meshContainers->SetActive(shown);
    }
}

void MergeMoneyDeckBehaviour::SetColliderEnabled(bool enabled) {
    if (_collider != nullptr) {
        _collider->SetEnabled(enabled);
    }
}

bool MergeMoneyDeckBehaviour::IsShown() const { return _meshContainers == nullptr || _meshContainers->ActiveSelf(); }

const Engine::Material* MergeMoneyDeckBehaviour::HolderMaterial() const {
    return _holder != nullptr ? _holder->GetMaterial() : nullptr;
}

Engine::Vec3 MergeMoneyDeckBehaviour::PointerOnPlane(const Engine::PointerEvent& event) const {
    const Engine::Camera* camera = MergeMoneyMiniGameManager::Camera();
    if (camera == nullptr) {
        return _targetMovementPosition;
    }
    return Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionY);
}

void MergeMoneyDeckBehaviour::OnObjectSelected(const Engine::PointerEvent& event) {
    // A wad merged away is still on screen for a moment; it is no longer
    // the player's to take.
    if (event.PointerId != 0 || !MergeMoneyMiniGameManager::EnableInput || _isDestroyed || _stopUpdate) {
        return;
    }
    // Set before MoneyRaised goes out, so a listener that dims wads through SetGhost leaves the
    // held one bright.
    _isSelected = true;
    VibrationManager::Vibrate(HapticTypes::LightImpact, false);
    MoneyRaised.Raise(_numericType);
    _targetMovementPosition = PointerOnPlane(event);
}

void MergeMoneyDeckBehaviour::OnObjectDragged(const Engine::PointerEvent& event) {
    if (event.PointerId != 0) {
        return;
    }
    // Raised for every drag by pointer 0, even when input is off or this wad is not held.
    InputTaken.Raise();
    if (MergeMoneyMiniGameManager::EnableInput && _isSelected) {
        _targetMovementPosition = PointerOnPlane(event);
    }
}

void MergeMoneyDeckBehaviour::OnObjectReleased(const Engine::PointerEvent& event) {
    if (event.PointerId != 0 || !MergeMoneyMiniGameManager::EnableInput || !_isSelected) {
        return;
    }
    // Listeners run while IsSelected is still true. The target stays at the last drag point unless
    // one of them calls MoveTo or deals the wad anew.
    MoneyReleased.Raise(this);
    _isSelected = false;
}

void MergeMoneyDeckBehaviour::Update() {
    if (_stopUpdate) {
        return;
    }
    const float dt = Ctx().GetTime().DeltaTime();
    const Engine::Vec3 position = GetTransform().Position();
    // SmoothDamp updates velocity in place, and the value has to survive to the next frame for the
    // motion to stay smooth.
    GetTransform().SetPosition(
        Engine::MathUtil::SmoothDamp(position, _targetMovementPosition, velocity, _smoothDampTime, dt));
    if (_moveCallback && glm::distance(GetTransform().Position(), _targetMovementPosition) < ArrivalDistance) {
        auto callback = std::move(_moveCallback);
        _moveCallback = nullptr;
        callback();
    }
}

} // namespace GameMechBehaviours::GameItems
