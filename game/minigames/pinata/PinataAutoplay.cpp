/*
 * Plays the pinata through queued pointer presses, the same input path a player's taps take. A
 * single routine started with the component aims, presses, releases and waits, until the
 * controller reports a win or is missing.
 */
#include "game/minigames/pinata/PinataAutoplay.h"

#include "engine/app/Context.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/pinata/ObjectToHit.h"
#include "game/minigames/pinata/PinataMiniGameController.h"

namespace GameMechBehaviours::MiniGames::Pinata {

void PinataAutoplay::Start() { StartRoutine(Play()); }

// A missing camera or pinata ends the routine for good, with an error in the log.
Engine::Routine PinataAutoplay::Play() {
    co_await Engine::Wait::Seconds{StartDelay};
    while (_controller != nullptr && !_controller->IsWon()) {
        Engine::Camera* camera = _controller->MiniGameCamera();
        ObjectToHit* pinata = _controller->HitObject();
        if (camera == nullptr || pinata == nullptr) {
            Ctx().GetLog().Error("Pinata autoplay: no camera or pinata to aim at");
            co_return;
        }
        // Aim near the middle of the swinging body, a little off centre so
        // that the pushes come from different sides.
        const Engine::Vec3 centre = pinata->Owner().GetTransform().Position();
        const Engine::Vec3 offset(Ctx().GetRandom().Range(-0.35f, 0.35f), Ctx().GetRandom().Range(-0.3f, 0.3f), 0.0f);
        const Engine::Vec3 screen = camera->WorldToScreenPoint(centre + offset);
        Engine::Vec2 point(screen.x, screen.y);
        // The first tap has no earlier point, so it is always freshly aimed. A repeated point is
        // stored again, so several wrong choices in a row keep tapping the same spot.
        if (_lastPoint && Utilities::HumanPlayDirector::ChoosesWrong(Ctx())) {
            point = *_lastPoint;
        }
        _lastPoint = point;
        Ctx().Pointer().QueuePress(PointerId, point);
        // Release follows at the pressed point, so one round takes about 2 + 10 frames.
        co_await Engine::Wait::Frames{HoldFrames};
        Ctx().Pointer().QueueRelease(PointerId, point);
        ++_taps;
        co_await Engine::Wait::Frames{GapFrames};
    }
}

} // namespace GameMechBehaviours::MiniGames::Pinata
