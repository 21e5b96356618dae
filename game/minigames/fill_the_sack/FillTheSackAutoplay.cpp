#include "game/minigames/fill_the_sack/FillTheSackAutoplay.h"

#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Transform.h"
#include "game/minigames/fill_the_sack/MoneySack.h"
#include "game/minigames/framework/HumanPlayDirector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FillTheSack {

float FillTheSackAutoplay::AimX() const {
    // The stream's x where it will meet the sack next: the lowest note still
    // high enough for the sack to get under it.
    float streamX = _stream->GetTransform().Position().x;
    float lowest = std::numeric_limits<float>::max();
    const float floor = _mouthHeight + LookAheadHeight;
    for (int i = 0; i < _stream->ParticleCount(); ++i) {
        const Engine::Vec3 p = _stream->ParticlePosition(i);
        if (p.y > floor && p.y < lowest) {
            lowest = p.y;
            streamX = p.x;
        }
    }
    if (PlayMode() == Mode::Fail) {
        return streamX > 0.0f ? MoneySack::MinX : MoneySack::MaxX;
    }
    return streamX;
}

void FillTheSackAutoplay::LateUpdate() {
    if (_sack == nullptr || _stream == nullptr) {
        return;
    }
    const float width = static_cast<float>(Ctx().ScreenWidth());
    const float aim = AimX();
    if (const float step = aim - _lastAim; PlayMode() == Mode::Win && std::abs(step) > StillStep) {
        const int heading = step > 0.0f ? 1 : -1;
        if (heading != _heading) {
            _heading = heading;
            if (Utilities::HumanPlayDirector::ChoosesWrong(Ctx())) {
                _misjudged = MisjudgeSeconds;
            }
        }
    }
    _lastAim = aim;
    float wanted = aim;
    if (_misjudged > 0.0f) {
        _misjudged -= Ctx().GetTime().DeltaTime();
        wanted = aim - static_cast<float>(_heading) * MisjudgeDistance;
    }
    const float x = std::clamp(wanted, MoneySack::MinX, MoneySack::MaxX);
    const Engine::Vec2 screen((x - MoneySack::MinX) / (MoneySack::MaxX - MoneySack::MinX) * width,
                              static_cast<float>(Ctx().ScreenHeight()) * 0.4f);
    if (_sack->IsEnded()) {
        if (_pressed) {
            Ctx().Pointer().QueueRelease(PointerId, screen);
            _pressed = false;
        }
        return;
    }
    if (!_pressed) {
        Ctx().Pointer().QueuePress(PointerId, screen);
        _pressed = true;
        return;
    }
    if (!_sack->IsStarted()) {
        // A late finger's press is still on its way until the pointer
        // settles; one that landed on something else (a closing popup)
        // lifts the finger to press again.
        if (!Ctx().Pointer().IsSettled()) {
            return;
        }
        Ctx().Pointer().QueueRelease(PointerId, screen);
        _pressed = false;
        return;
    }
    Ctx().Pointer().QueueMove(PointerId, screen);
}

} // namespace FillTheSack
