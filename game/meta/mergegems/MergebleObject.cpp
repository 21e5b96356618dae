/*
 * Carries a gem through press, drag, drop and merge. Movement has one pattern: a method switches
 * the collider off, sets an aim and leaves a callback, and Update glides the gem there and runs
 * the callback on arrival. A drop on an open tile stores the move first and looks for a group
 * after the glide, while other drops send the gem home. In a merge the receiving gem waits, the
 * others fly into it and are destroyed, and the gem that replaces it on the tile is checked in
 * turn, so merges can chain.
 */
#include "game/meta/mergegems/MergebleObject.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/VibrationManager.h"
#include "game/meta/mergegems/MergebleGemsDataManager.h"
#include "game/meta/mergegems/MergeGemGridTile.h"
#include "game/meta/mergegems/MergeGemsGrid.h"
#include "game/meta/mergegems/MergeGemsMiniGameManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/InputPositionUtil.h"
#include "game/minigames/framework/NamedAnimation.h"

#include <optional>

namespace GameMechBehaviours::MiniGames::MergeGems {
namespace {

using Haptics::HapticTypes;

// Gives null when the handle yields nothing or another kind of component, so a callback that runs
// after a flight must test the result before using it.
MergebleObject* Alive(const Engine::Handle<Engine::Component>& handle) {
    return dynamic_cast<MergebleObject*>(handle.Get());
}

} // namespace

void MergebleObject::Awake() {
    PlayerInputBase::Awake();
    Bind();
}

void MergebleObject::Bind() {
    // Gems made while the mini-game is still inactive are set up before
    // their Awake: whichever comes first finds the parts.
    if (_bound) {
        return;
    }
    // Set before the lookups so that Awake and Initialize, in either order, subscribe once; a
    // second pass would deliver each animation event twice.
    _bound = true;
    _collider = GetComponent<Engine::Collider>();
    _animator = Owner().GetComponentInChildren<Engine::Animator>(true);
    _animEventTriggerDetector = Owner().GetComponentInChildren<Utilities::AnimEventTriggerDetector>(true);
    if (_animator != nullptr && _animEventTriggerDetector != nullptr) {
        Utilities::AnimEventTriggerDetector* detector = _animEventTriggerDetector;
        // Animator events reach the gem in two hops: the animator hands its key to the detector,
        // whose own event then calls OnAnimEventOccured.
        _subscriptions.push_back(
            _animator->AnimationEventRaised.Subscribe([detector](const std::string& key) { detector->OnAnimEvent(key); }));
    }
    if (_animEventTriggerDetector != nullptr) {
        _subscriptions.push_back(_animEventTriggerDetector->AnimEventOccured.Subscribe(
            [this](const std::string& name) { OnAnimEventOccured(name); }));
    }
}

// The handlers hold a bare pointer to this gem and to the detector, so they must not outlive it.
void MergebleObject::OnDestroy() { _subscriptions.clear(); }

// Ties the gem to a tile and makes its present position its aim, so that it stays put. Callers
// that want a glide must set the collider, _moveLocal and the aim after this call, as it
// overwrites all three. A waiting _moveCallback is left as it is.
void MergebleObject::Initialize(MergeGemsMiniGameManager* manager, MergeGemGridTile* tile, bool enabled) {
    Bind();
    _manager = manager;
    _tile = tile;
    SetEnabled(enabled);
    SetColliderEnabled(enabled);
    _targetMovementPosition = GetTransform().Position();
    _moveLocal = false;
    _positionY = GetTransform().Position().y + POSITION_Y_OFFSET;
}

// A waiting _moveCallback means the gem is still gliding, and a receiving gem stands still but is
// already spoken for, so neither counts as idle.
bool MergebleObject::IsIdle() const {
    return Enabled() && IsColliderEnabled() && !_moveCallback && !_receivingMerge;
}

void MergebleObject::SetColliderEnabled(bool enabled) {
    if (_collider != nullptr) {
        _collider->SetEnabled(enabled);
    }
}

bool MergebleObject::IsColliderEnabled() const { return _collider != nullptr && _collider->Enabled(); }

// Without a camera the last aim stays in force. Otherwise the aim is a world position at height
// _positionY, which keeps the dragged gem above the board.
void MergebleObject::AimAt(const Engine::Vec3& screenPoint) {
    Engine::Camera* camera = _manager != nullptr ? _manager->MiniGameCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    _moveLocal = false;
    _targetMovementPosition = Utilities::InputPositionUtil::ScreenToWorldPosition(screenPoint, *camera, _positionY);
}

// The collider doubles as the movement switch: while it is on the gem does not glide. The arrival
// test runs either way, so a gem already at its aim still gets its callback on the next Update.
void MergebleObject::Update() {
    const float deltaTime = Ctx().GetTime().DeltaTime();
    Engine::Transform& transform = GetTransform();
    if (!IsColliderEnabled()) {
        if (_moveLocal) {
            transform.SetLocalPosition(Engine::MathUtil::SmoothDamp(transform.LocalPosition(), _targetMovementPosition,
                                                                    velocity, SmoothDampTime, deltaTime));
        } else {
            transform.SetPosition(Engine::MathUtil::SmoothDamp(transform.Position(), _targetMovementPosition, velocity,
                                                               SmoothDampTime, deltaTime));
        }
    }
    const Engine::Vec3 current = _moveLocal ? transform.LocalPosition() : transform.Position();
    // The distance is measured in the same space as the aim, local or world. A dragged gem that
    // catches up with the finger also passes this test, but has no callback waiting and merely
    // snaps.
    if (glm::distance(current, _targetMovementPosition) >= ArrivalDistance) {
        return;
    }
    if (_moveLocal) {
        transform.SetLocalPosition(_targetMovementPosition);
    } else {
        transform.SetPosition(_targetMovementPosition);
    }
    // SmoothDamp carries its speed from frame to frame; without this the next glide would start
    // with what was left of the last one.
    velocity = Engine::Vec3(0.0f);
    if (_moveCallback) {
        // Taken out of the member before the call, so that IsIdle no longer sees a pending move
        // and a callback set during the call is not wiped afterwards.
        std::function<void()> callback = std::move(_moveCallback);
        _moveCallback = nullptr;
        callback();
    }
}

void MergebleObject::OnObjectSelected(const Engine::PointerEvent& event) {
    // With no moves left the popup for more is on its way: nothing to drag.
    if (!Enabled() || _manager == nullptr || _tile == nullptr || _manager->IsFinished() || _manager->MoveCount() <= 0 ||
        _receivingMerge || _moveCallback || _manager->GetSelectedMergeble() != nullptr) {
        return;
    }
    _held = true;
    // Besides letting the tiles see the pointer, this lets Update start moving the gem towards the
    // finger.
    SetColliderEnabled(false);
    _manager->SetSelectedMergeble(this);
    _tile->Highlight();
    Managers::VibrationManager::Vibrate(HapticTypes::LightImpact, false);
    AimAt(Engine::Vec3(event.ScreenPosition, 0.0f));
}

void MergebleObject::OnObjectDragged(const Engine::PointerEvent& event) {
    if (_manager != nullptr && _manager->GetSelectedMergeble() == this) {
        AimAt(Engine::Vec3(event.ScreenPosition, 0.0f));
    }
}

void MergebleObject::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    if (!_held) {
        return;
    }
    _held = false;
    if (!Enabled() || _manager == nullptr) {
        return;
    }
    // A gem let go after the board dropped it from the hand (a merge
    // elsewhere ended and cleared the selection) still goes back home.
    if (_manager->GetSelectedMergeble() != this || !_dropAction) {
        ReturnHome();
        return;
    }
    // Emptied before it runs, so a later release cannot repeat this drop.
    std::function<void()> drop = std::move(_dropAction);
    _dropAction = nullptr;
    drop();
}

// Only the choice is made here; nothing moves until the release. A null tile or one that is not
// open means going home.
void MergebleObject::SetDropAction(MergeGemGridTile* tile) {
    _targetTile = tile;
    if (tile != nullptr && tile->State() == TileState::Opened) {
        _dropAction = [this] { MoveThere(); };
    } else {
        _dropAction = [this] { ReturnHome(); };
    }
}

// The tile is tested again because its state may have changed since the drop action was chosen.
// All tests come before the first change, so a refused move leaves both tiles as they were and
// uses no move.
void MergebleObject::MoveThere() {
    MergeGemGridTile* target = _targetTile;
    MergeGemGridTile* home = _tile;
    MergeGemsGrid* grid = _manager->Grid();
    if (target == nullptr || home == nullptr || grid == nullptr || target->State() != TileState::Opened) {
        ReturnHome();
        return;
    }
    {
        // Off the old tile and onto the new one in one write.
        std::optional<MergebleGemsDataManager::Change> change;
        if (_manager->DataManager() != nullptr) {
            change.emplace(*_manager->DataManager());
        }
        // The old tile lets go before the new one takes the gem. Both happen inside the change,
        // which ends with this block, before the glide begins.
        home->TakeAwayMergebleObject();
        target->SetMergebleObject(this, true, false);
    }
    if (home->IsHighlighted() || home->GetTransform().LocalPosition() != target->GetTransform().LocalPosition()) {
        home->Dehighlight();
    }
    // Makes the target the gem's own tile. The lines after it must stay after it: Initialize turns
    // the collider on and aims at the current position, which would stop the glide to the anchor.
    Initialize(_manager, target, true);
    SetColliderEnabled(false);
    _targetTile = nullptr;
    _moveLocal = true;
    _targetMovementPosition = Engine::Vec3(0.0f);
    _manager->UseMoveCount();
    Ctx().Trace().Write("MergeGemsMoved", {{"fromX", home->X}, {"fromY", home->Y}, {"toX", target->X},
                                           {"toY", target->Y}, {"tier", TierValue(MergebleTierType)},
                                           {"moves", _manager->MoveCount()}});
    std::vector<MergeGemGridTile*> found;
    // Searched from the new tile at once, though the gem is still in the air; MergeStep searches
    // again on arrival only if this list has something in it.
    grid->AmIMergebleWNeighbours(target->Position(), MergebleTierType, found);
    _moveCallback = [this, found] {
        _moveLocal = false;
        SetColliderEnabled(true);
        MergeStep(found)();
    };
}

// Glides back without using a move or looking for a group. The selection is cleared only when this
// gem or no gem holds it, so another gem's drag goes on undisturbed.
void MergebleObject::ReturnHome() {
    if (_manager != nullptr && (_manager->GetSelectedMergeble() == this || _manager->GetSelectedMergeble() == nullptr)) {
        _manager->SetSelectedMergeble(nullptr);
        if (MergeGemGridTile* selected = _manager->GetSelectedTile()) {
            selected->Dehighlight();
        }
    }
    if (_tile != nullptr && _tile->IsHighlighted()) {
        _tile->Dehighlight();
    }
    _targetTile = nullptr;
    _moveLocal = true;
    _targetMovementPosition = Engine::Vec3(0.0f);
    _moveCallback = [this] {
        _moveLocal = false;
        SetColliderEnabled(true);
    };
}

std::function<void()> MergebleObject::MergeStep(std::vector<MergeGemGridTile*> foundList) {
    return [this, found = std::move(foundList)] {
        if (_manager == nullptr) {
            return;
        }
        // The group is looked for again on arrival: while this gem was on its
        // way, another merge (a bought gem landing beside the same pair) may
        // have taken part of it, and waiting for gems that went elsewhere
        // would wait for ever.
        std::vector<MergeGemGridTile*> foundList;
        // An empty list skips the second search and goes straight to AfterMergingComplete.
        // Otherwise the new result replaces the old one, and counts only if the search returns
        // true.
        if (!found.empty() && _tile != nullptr && _manager->Grid() != nullptr &&
            !_manager->Grid()->AmIMergebleWNeighbours(_tile->Position(), MergebleTierType, foundList)) {
            foundList.clear();
        }
        if (foundList.empty()) {
            _manager->AfterMergingComplete();
            return;
        }
        // The receiving gem is no longer for the finger; it waits for the
        // others where it is.
        _receivingMerge = true;
        SetColliderEnabled(false);
        _moveLocal = false;
        // Aiming at its own position keeps the gem still although its collider is off.
        _targetMovementPosition = GetTransform().Position();
        std::vector<MergebleObject*> incoming;
        {
            // The merge's outcome is stored before the gems fly in, in one
            // write: the others' tiles free and this tile one tier up.
            std::optional<MergebleGemsDataManager::Change> change;
            if (_manager->DataManager() != nullptr) {
                change.emplace(*_manager->DataManager());
            }
            // The gem's own tile and empty ones are passed over: of three tiles found, its own
            // among them, two gems are left to fly in.
            for (MergeGemGridTile* tile : foundList) {
                if (tile->GetMergebleObject() == this || tile->GetMergebleObject() == nullptr) {
                    continue;
                }
                incoming.push_back(tile->TakeAwayMergebleObject());
            }
            if (_tile != nullptr) {
                // Only the stored board goes up a tier here; the visible gem is replaced later,
                // through IncreaseTier.
                _tile->StoreUpgrade();
            }
        }
        // Handles rather than pointers, since either gem may be gone when the flight ends.
        const Engine::Handle<Engine::Component> receiver(&GetScene(), Id());
        for (MergebleObject* gem : incoming) {
            const Engine::Handle<Engine::Component> moved(&GetScene(), gem->Id());
            gem->MoveToMerge(Owner(), [receiver, moved] {
                if (MergebleObject* arrived = Alive(moved)) {
                    arrived->GetScene().Destroy(arrived->Owner());
                }
                if (MergebleObject* target = Alive(receiver)) {
                    target->Merge();
                }
            });
        }
    };
}

void MergebleObject::MoveToMerge(Engine::GameObject& parent, std::function<void()> onFinish) {
    // A gem under the finger that a merge takes (a bought gem landing next
    // to it) goes into the merge; the drag ends there, and its release
    // drops nothing, or the merge would wait for it for ever.
    _dropAction = nullptr;
    _targetTile = nullptr;
    _held = false;
    if (_manager != nullptr && _manager->GetSelectedMergeble() == this) {
        _manager->SetSelectedMergeble(nullptr);
        if (MergeGemGridTile* selected = _manager->GetSelectedTile()) {
            selected->Dehighlight();
        }
    }
    SetColliderEnabled(false);
    // With the receiver as parent, local zero is the receiver's own origin, so the gem flies to
    // it.
    Owner().SetParent(&parent, true);
    _moveLocal = true;
    _targetMovementPosition = Engine::Vec3(0.0f);
    _moveCallback = [this, onFinish = std::move(onFinish)] {
        _moveLocal = false;
        SetColliderEnabled(true);
        onFinish();
    };
}

// Runs once for each gem that arrives. The first brings the counter to 1 and only sounds; the
// second brings it to 2, which resets it and starts the animation.
void MergebleObject::Merge() {
    Managers::SoundManager::Play(Managers::Sounds::Merge);
    ++_mergeFinishedCounter;
    if (_mergeFinishedCounter > 1) {
        _mergeFinishedCounter = 0;
        Managers::VibrationManager::Vibrate(HapticTypes::Success, false);
        PlayMergeAnimation();
    }
}

void MergebleObject::PlayMergeAnimation() {
    Utilities::NamedAnimation::PlayAnimationNamed(*this, "MergeAnimation", _animator, 0.75f, nullptr, [this] {
        // Without an "ObjectUpgrade" event on the way the gem upgrades here.
        if (!_upgraded && _tile != nullptr) {
            _upgraded = true;
            _tile->IncreaseTier();
        }
        // The tile is kept in a local because the gem is destroyed before its successor is asked
        // to look for a group of its own.
        MergeGemGridTile* tile = _tile;
        GetScene().Destroy(Owner());
        if (tile != nullptr && tile->GetMergebleObject() != nullptr && tile->GetMergebleObject() != this) {
            tile->GetMergebleObject()->CheckIfMergeble();
        }
    });
}

// Upgrades in the middle of the animation; _upgraded then keeps the animation's end from raising
// the tier a second time.
void MergebleObject::OnAnimEventOccured(const std::string& name) {
    if (name == "ObjectUpgrade" && _receivingMerge && !_upgraded && _tile != nullptr) {
        _upgraded = true;
        _tile->IncreaseTier();
    }
}

// The step is queued even when no group is found, since it then ends in AfterMergingComplete. The
// result tells only what the board holds now; the step searches again.
bool MergebleObject::CheckIfMergeble() {
    if (_manager == nullptr || _tile == nullptr || _manager->Grid() == nullptr) {
        return false;
    }
    Initialize(_manager, _tile, true);
    SetColliderEnabled(false);
    _targetTile = nullptr;
    _moveLocal = true;
    _targetMovementPosition = Engine::Vec3(0.0f);
    std::vector<MergeGemGridTile*> found;
    const bool mergeble = _manager->Grid()->AmIMergebleWNeighbours(_tile->Position(), MergebleTierType, found);
    _moveCallback = [this, found] {
        _moveLocal = false;
        SetColliderEnabled(true);
        MergeStep(found)();
    };
    return mergeble;
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
