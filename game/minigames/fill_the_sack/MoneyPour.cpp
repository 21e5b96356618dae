#include "game/minigames/fill_the_sack/MoneyPour.h"

#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace FillTheSack {

void MoneyPour::Begin(int count, float seconds) {
    _count = std::max(0, count);
    _emitted = 0;
    _seconds = std::max(0.01f, seconds);
    _elapsed = 0.0f;
}

void MoneyPour::Update() {
    if (_emitter == nullptr || _emitted >= _count) {
        return;
    }
    _elapsed += Ctx().GetTime().DeltaTime();
    // The first note leaves at once, the last at the end of the pour.
    const float share = std::min(1.0f, _elapsed / _seconds);
    const int due = std::min(_count, 1 + static_cast<int>(std::floor(share * static_cast<float>(_count - 1))));
    if (due > _emitted) {
        _emitter->Emit(due - _emitted);
        _emitted = due;
    }
}

} // namespace FillTheSack
