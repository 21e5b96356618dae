/*
 * Reads the finger each frame and turns the pull since the press into positions for the arc's
 * middle and end points, which the parabola then follows. A press sets inputBegan and the lowest
 * aim, holding updates the aim, and release throws. Throw closes inputAllowed and nothing here
 * opens it again, so other code has to allow the next throw.
 */
#include "game/minigames/throw_bulk_to_shredder/RouteControl.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/throw_bulk_to_shredder/BulkPositionsController.h"
#include "game/minigames/throw_bulk_to_shredder/BulkThrowed.h"
#include "game/minigames/throw_bulk_to_shredder/InputManager.h"
#include "game/minigames/throw_bulk_to_shredder/ParabolaController.h"
#include "sdk/haptics/HapticsLibrary.h"

namespace {

using ThrowBulk::InputManager;

// The aim's clicks go straight to the haptics library, as the throw does.
void PlayHaptic(Haptics::HapticTypes type) {
    // Without a haptics library the click is skipped.
    if (Haptics::HapticsLibrary* library = Managers::VibrationManager::Library()) {
        library->Play(type);
    }
}

} // namespace

void RouteControl::InputControl() {
    // This gate comes before the input is read, so InputManager keeps its last state while it is
    // closed. The inputAllowed gate below comes after, so there the finger is still tracked but
    // does not aim.
    if (closeAllInputs) {
        return;
    }
    InputManager::Update(Ctx());
    if (!inputAllowed) {
        return;
    }
    if (InputManager::Began()) {
        inputBegan = true;
        touchPositionStart = InputManager::TouchPosition();
        // A press alone already aims: the nearest end, the lowest arc.
        PointControl(0.0f, 0.0f);
        PlayHaptic(Haptics::HapticTypes::Selection);
    } else if (InputManager::Handling() && inputBegan) {
        if (_links.Parabola != nullptr) {
            _links.Parabola->ActivateGuideObjects(true);
        }
        touchPositionMove = InputManager::TouchPosition();
        // Start minus current position, which is why a pull to the left gives a positive x and
        // sends the throw right.
        touchPositionDiff = touchPositionStart - touchPositionMove;
        PointControl(touchPositionDiff.x, touchPositionDiff.y);
    } else if (InputManager::Ended() && inputBegan) {
        // The aim is not recomputed on release; the throw uses the points as the last PointControl
        // placed them.
        Throw();
    }
}

// The flags drop first, so this release cannot throw twice. FollowParabola refits the arc from the
// final guide points before the bundle is launched.
void RouteControl::Throw() {
    inputBegan = false;
    inputAllowed = false;
    if (_links.Parabola != nullptr) {
        _links.Parabola->ActivateGuideObjects(false);
        _links.Parabola->FollowParabola();
    }
    if (_links.Bulk != nullptr) {
        _links.Bulk->Launch();
    }
    if (_links.Pile != nullptr) {
        _links.Pile->MoveBulks();
    }
    PlayHaptic(Haptics::HapticTypes::LightImpact);
    Ctx().Trace().Write("ThrowBulkThrow", {{"endX", pointEnd.x}, {"endZ", pointEnd.z}, {"midY", pointMid.y}});
}

RouteControl::Aim RouteControl::AimFor(float x, float y) const {
    using Engine::MathUtil::Clamp;
    Aim aim;
    aim.End.x = Clamp(horizontalThrowPower * HorizontalGap() * x, pointEndMinX, pointEndMaxX);
    aim.Mid.x = aim.End.x * 0.7f;
    aim.End.z = Clamp(verticalThrowPower * VerticalGap() * y, pointEndMinZ, pointEndMaxZ);
    aim.Mid.y = Clamp(verticalThrowPower * VerticalMidGap() * y, pointMidMinY, pointMidMaxY);
    aim.Mid.z = aim.End.z * 0.5f;
    aim.End.y = pointEndY;
    return aim;
}

// Only the x parts are taken from the aim; the zero passed for the other axis affects just the
// fields VerticalControl owns.
float RouteControl::HorizontalControl(float value) {
    const Aim aim = AimFor(value, 0.0f);
    pointEnd.x = aim.End.x;
    pointMid.x = aim.Mid.x;
    return pointEnd.x;
}

float RouteControl::VerticalControl(float value) {
    const Aim aim = AimFor(0.0f, value);
    pointEnd.z = aim.End.z;
    pointEnd.y = aim.End.y;
    pointMid.y = aim.Mid.y;
    pointMid.z = aim.Mid.z;
    return pointEnd.z;
}

void RouteControl::PointControl(float x, float y) {
    HorizontalControl(x);
    VerticalControl(y);
    if (_links.EndPoint != nullptr) {
        _links.EndPoint->GetTransform().SetLocalPosition(pointEnd);
    }
    if (_links.MidPoint != nullptr) {
        _links.MidPoint->GetTransform().SetLocalPosition(pointMid);
    }
}
