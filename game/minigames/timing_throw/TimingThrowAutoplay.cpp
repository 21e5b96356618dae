/*
 * Taps the throw's bar by itself, finding the manager, camera and bar anew each frame through the
 * manager's static instance. With no active instance it does nothing, so it needs no links of its
 * own. A press and its release are spread over two frames, with _pressed carrying the state
 * between them.
 */
#include "game/minigames/timing_throw/TimingThrowAutoplay.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/timing_throw/TimingThrowBar.h"
#include "game/minigames/timing_throw/TimingThrowRollMiniGameManager.h"

namespace TimingThrowMoney {
namespace {

constexpr int BotPointer = 0;

} // namespace

void TimingThrowAutoplay::LateUpdate() {
    TimingThrowRollMiniGameManager* manager = TimingThrowRollMiniGameManager::Instance();
    Engine::Camera* camera = TimingThrowRollMiniGameManager::Camera();
    if (manager == nullptr || camera == nullptr || manager->Bar() == nullptr) {
        return;
    }
    const TimingThrowBar& bar = *manager->Bar();
    const Engine::Vec3 screen = camera->WorldToScreenPoint(bar.GetTransform().Position());
    const Engine::Vec2 point(screen.x, screen.y);
    // The release goes first: the tap has cleared WaitingForInput by now, so the check below would
    // leave the pointer held down.
    if (_pressed) {
        Ctx().Pointer().QueueRelease(BotPointer, point);
        _pressed = false;
        return;
    }
    if (!bar.WaitingForInput || manager->IsFinished()) {
        return;
    }
    const float x = bar.IndicatorX();
    const bool inGreen = bar.GreenLeftX() <= x && x <= bar.GreenRightX();
    // With a 35 percent zone ending at 2.03, a losing tap needs the indicator beyond 2.53 on
    // either side.
    const bool wellOutside = x < bar.GreenLeftX() - MissMargin || x > bar.GreenRightX() + MissMargin;
    if (_mode == Mode::Win ? inGreen : wellOutside) {
        Ctx().Pointer().QueuePress(BotPointer, point);
        _pressed = true;
    }
}

} // namespace TimingThrowMoney
