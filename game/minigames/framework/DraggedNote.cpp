/*
 * Keeps one aim point and eases the note toward it each frame. Dragging, going back and flying
 * differ only in who sets the aim, how fast the note follows and whether an arrival step is
 * pending. Rest comes before Deal, which restores the angles and start it saved, and nothing moves
 * unless the owner calls Follow.
 */
#include "game/minigames/framework/DraggedNote.h"

#include "engine/app/Context.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/InputPositionUtil.h"

#include <glm/geometric.hpp>

namespace GameMechBehaviours::GameItems {

void DraggedNote::Rest(const Engine::Transform& transform) {
    _initialMoneyRotation = transform.LocalEulerAngles();
    SetStart(transform.Position());
}

void DraggedNote::SetStart(const Engine::Vec3& position) {
    _initialMoneyPosition = position;
    // A start at height 0.05 puts the drag plane at 0.90.
    _positionY = position.y + POSITION_Y_OFFSET;
    _targetMovementPosition = position;
}

void DraggedNote::Deal(Engine::Transform& transform, Engine::Vec3& velocity) {
    _flying = false;
    _landingPoint = nullptr;
    _moveCallback = nullptr;
    _smoothDampTime = DragSmoothTime;
    // SmoothDamp carries the velocity from frame to frame, so a leftover one would push the
    // freshly dealt note.
    velocity = Engine::Vec3(0.0f);
    _targetMovementPosition = _initialMoneyPosition;
    transform.SetLocalPosition(Engine::Vec3(0.0f));
    transform.SetLocalEulerAngles(_initialMoneyRotation);
}

void DraggedNote::Aim(const Engine::PointerEvent& event, const Engine::Camera* camera) {
    if (camera != nullptr) {
        _targetMovementPosition = Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionY);
    }
}

void DraggedNote::MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved) {
    _targetMovementPosition = target;
    _moveCallback = std::move(onMoved);
}

void DraggedNote::GoBack(const Engine::Vec3& place) {
    // Without this, a move still pending would run its arrival step at the place the note returns
    // to.
    _moveCallback = nullptr;
    _targetMovementPosition = place;
}

void DraggedNote::FlyTo(Engine::Context& context, Engine::GameObject& note, Engine::GameObject& landing,
                        std::function<void()> onLanded) {
    _flying = true;
    _smoothDampTime = FlySmoothTime;
    _rotation = context.Tweens().Rotate(note, landing.GetTransform().EulerAngles(), LandingRotationDuration).Id();
    // The pile may move while the note flies (sorting's piles land); the
    // note follows its landing point instead of stopping where the point
    // was at the release.
    _landingPoint = &landing;
    // The step holds this object and the note by reference, so both must outlive the flight.
    // onLanded runs while the note is still active. IsFlying stays true after landing, until Deal.
    MoveToPosition(landing.GetTransform().Position(), [this, &note, onLanded = std::move(onLanded)] {
        onLanded();
        _smoothDampTime = DragSmoothTime;
        note.SetActive(false);
    });
}

void DraggedNote::Drop() {
    if (_dropAction) {
        // The action may replace itself; run a copy.
        auto action = _dropAction;
        action();
    }
}

void DraggedNote::Follow(Engine::Context& context, Engine::Transform& transform, Engine::Vec3& velocity) {
    const float dt = context.GetTime().DeltaTime();
    // Read again before the smoothing, so both the step and the distance check below use this
    // frame's point.
    if (_flying && _landingPoint != nullptr) {
        _targetMovementPosition = _landingPoint->GetTransform().Position();
    }
    transform.SetPosition(
        Engine::MathUtil::SmoothDamp(transform.Position(), _targetMovementPosition, velocity, _smoothDampTime, dt));
    if (_moveCallback && glm::distance(transform.Position(), _targetMovementPosition) < ArrivalDistance) {
        // Taken out before the call, so it runs once and may itself start a new move without
        // having it cleared afterwards.
        auto callback = std::move(_moveCallback);
        _moveCallback = nullptr;
        callback();
    }
}

void DraggedNote::Cancel(Engine::Context& context) {
    // Zero means that no landing turn was started.
    if (_rotation != 0) {
        context.Tweens().Cancel(_rotation);
        _rotation = 0;
    }
}

} // namespace GameMechBehaviours::GameItems
