/*
 * Plays the bar by queuing pointer presses and releases from LateUpdate. Each frame it first
 * finishes a press of its own, then checks that the bar waits for input, and only then decides
 * whether to tap. It reads the bar through a const pointer and acts on it through the pointer
 * queue alone.
 */
#include "game/minigames/framework/TimingBarAutoplay.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/framework/TimingBar.h"

namespace GameMechBehaviours::MiniGames {
namespace {

constexpr int BotPointer = 0;

} // namespace

void TimingBarAutoplay::AddTo(Engine::GameObject& root, const TimingBar& bar, const Engine::Camera& camera,
                              CatalogOptions::Autoplay bots) {
    if (bots == CatalogOptions::Autoplay::Off) {
        return;
    }
    root.AddComponent<TimingBarAutoplay>().SetLinks(&bar, &camera, bots);
}

void TimingBarAutoplay::SetLinks(const TimingBar* bar, const Engine::Camera* camera, Mode mode) {
    _bar = bar;
    _camera = camera;
    SetMode(mode);
}

void TimingBarAutoplay::LateUpdate() {
    if (_bar == nullptr || _camera == nullptr) {
        return;
    }
    const Engine::Vec3 screen = _camera->WorldToScreenPoint(_bar->GetTransform().Position());
    const Engine::Vec2 point(screen.x, screen.y);
    // Handled before the wait check, because the tap may already have ended the wait and the
    // pointer would otherwise stay down.
    if (_pressed) {
        Ctx().Pointer().QueueRelease(BotPointer, point);
        _pressed = false;
        return;
    }
    if (!_bar->WaitingForInput) {
        _waiting = false;
        return;
    }
    // The hasty choice is drawn once as a wait begins; drawing it every frame would make an early
    // tap nearly certain on long waits.
    if (!_waiting) {
        _waiting = true;
        _hasty = PlayMode() == Mode::Win && Utilities::HumanPlayDirector::ChoosesWrong(Ctx());
    }
    if (_hasty) {
        Ctx().Pointer().QueuePress(BotPointer, point);
        _pressed = true;
        _hasty = false;
        return;
    }
    const float x = _bar->IndicatorX();
    const bool inGreen = _bar->IsIndicatorInGreen();
    // The hit test widens the zone by the same reach, so a losing tap has to clear that as well.
    // At 60 % it needs x beyond 3.98 plus the reach.
    const float margin = MissMargin + TimingBar::GreenReach(static_cast<float>(Ctx().GetTime().DeltaTime()));
    const bool wellOutside = x < _bar->GreenLeftX() - margin || x > _bar->GreenRightX() + margin;
    if (PlayMode() == Mode::Win ? inGreen : wellOutside) {
        Ctx().Pointer().QueuePress(BotPointer, point);
        _pressed = true;
    }
}

} // namespace GameMechBehaviours::MiniGames
