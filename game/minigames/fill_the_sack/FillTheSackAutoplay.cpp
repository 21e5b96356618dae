#include "game/minigames/fill_the_sack/FillTheSackAutoplay.h"

#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Transform.h"
#include "game/minigames/fill_the_sack/MoneySack.h"

#include <algorithm>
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
    if (_mode == Mode::Fail) {
        return streamX > 0.0f ? MoneySack::MinX : MoneySack::MaxX;
    }
    return streamX;
}

void FillTheSackAutoplay::LateUpdate() {
    if (_sack == nullptr || _stream == nullptr) {
        return;
    }
    const float width = static_cast<float>(Ctx().ScreenWidth());
    const float x = std::clamp(AimX(), MoneySack::MinX, MoneySack::MaxX);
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
        // The press landed on something else (a closing popup): lift the
        // finger and press again.
        Ctx().Pointer().QueueRelease(PointerId, screen);
        _pressed = false;
        return;
    }
    Ctx().Pointer().QueueMove(PointerId, screen);
}

} // namespace FillTheSack
