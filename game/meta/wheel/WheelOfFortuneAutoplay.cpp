/*
 * Plays the wheel level by queueing pointer taps at the screen positions of its buttons. Each late
 * update counts down a wait, holds back while the manager is animating or waiting for a video, or
 * else picks one button from the manager's phase and taps it.
 */
#include "game/meta/wheel/WheelOfFortuneAutoplay.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/meta/wheel/Wheel3DButton.h"
#include "game/meta/wheel/WheelOfFortuneManager.h"

namespace GameMechBehaviours::MetaGames::Wheel {

void WheelOfFortuneAutoplay::LateUpdate() {
    if (_manager == nullptr || _manager->IsFinished()) {
        return;
    }
    if (_wait > 0) {
        --_wait;
        return;
    }
    if (_manager->IsAnimating() || _manager->IsWaitingForVideo()) {
        return;
    }
    const WheelOfFortuneManager::Links& links = _manager->GetLinks();
    Wheel3DButton* button = links.TurnButton;
    if (_manager->IsMegaPhase()) {
        // In Mode::Win the video button is chosen six times at most; once _videoTaps reaches 6 the
        // choice falls to no thanks.
        const bool watch = PlayMode() == Mode::Win && _videoTaps < VideoTries;
        button = watch ? links.RewardedButton : links.NoThanksButton;
        if (watch) {
            ++_videoTaps;
        }
    }
    if (button != nullptr && button->Owner().ActiveInHierarchy()) {
        Tap(*button);
        if (button == links.RewardedButton) {
            // Tap has just set the wait to 20 frames; this raises it to 90, so it has to follow
            // the call.
            _wait = VideoGap;
        }
    }
}

void WheelOfFortuneAutoplay::Tap(Wheel3DButton& button) {
    Engine::Camera* camera = _manager->MiniGameCamera();
    if (camera == nullptr) {
        return;
    }
    const Engine::Vec2 point = Utilities::BotDrag::ScreenOf(camera, button.GetTransform().Position());
    Ctx().Pointer().QueuePress(PointerId, point);
    Ctx().Pointer().QueueRelease(PointerId, point);
    _wait = TapGap;
}

} // namespace GameMechBehaviours::MetaGames::Wheel
