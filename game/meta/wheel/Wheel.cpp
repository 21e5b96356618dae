/*
 * Spins a wheel to a slice drawn before the turn starts, with vibration and tick sounds on the
 * way. RotateWheel sets the counters and the tween; when it ends, the chosen slice pays out and
 * then the completion is announced. rotateStarted stays set through the payout, so no second spin
 * can start before that.
 */
#include "game/meta/wheel/Wheel.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/core/VibrationManager.h"
#include "game/meta/wheel/Slice.h"

#include <algorithm>

namespace GameMechBehaviours::MetaGames::Wheel {

void Wheel::Activate(std::function<void()> action) {
    Engine::GameObject& object = Owner();
    object.SetActive(true);
    Ctx().Tweens().Scale(object, Engine::Vec3(1.0f), GrowTime).SetOwner(object).SetOnComplete(std::move(action));
}

void Wheel::Deactivate(std::function<void()> action) {
    Engine::GameObject& object = Owner();
    // The wheel is switched off before the action runs, so the action finds it inactive.
    Ctx().Tweens().Scale(object, Engine::Vec3(0.0f), GrowTime).SetOwner(object).SetOnComplete(
        [this, action = std::move(action)] {
            Owner().SetActive(false);
            if (action) {
                action();
            }
        });
}

void Wheel::RotateWheel() {
    if (rotateStarted || WheelObject == nullptr) {
        return;
    }
    Engine::Random& random = Ctx().GetRandom();
    const int r = random.Range(0, SliceCount);
    const int a = random.Range(2, 5);
    rotateStarted = true;
    rotationCount = vibrationCount = SliceCount * a + r;
    // The slice index runs against the steps, and the remainder turns index SliceCount into 0 when
    // r is 0. With six slices, r = 2 and a = 3, slice 4 is chosen after 20 steps, and z is -1230
    // less the jitter.
    _selectedSlice = Slices[static_cast<std::size_t>((SliceCount - r) % SliceCount)];
    const float jitter = random.Range(-22.5f, 22.5f);
    const float z = -30.0f - (jitter + 360.0f * static_cast<float>(a) + 60.0f * static_cast<float>(r));
    Ctx().Tweens()
        .Rotate(*WheelObject, Engine::Vec3(0.0f, 0.0f, z), SpinTime)
        .SetOwner(Owner())
        .SetEase(Engine::Ease::OutExpo)
        .SetOnComplete([this] {
            if (Particles != nullptr) {
                Particles->SetActive(true);
                if (auto* burst = Particles->GetComponent<Engine::ParticleEmitter>()) {
                    burst->Clear();
                    burst->Play();
                }
            }
            auto done = [this] {
                time = 0.0f;
                // Cleared before the announcement, so a listener may start the next spin at once.
                rotateStarted = false;
                CallRotateComplete();
            };
            if (_selectedSlice != nullptr) {
                _selectedSlice->OnSelected(done);
            } else {
                done();
            }
        });
}

void Wheel::Update() {
    // Called before the early return so that the last angle is followed while the wheel rests.
    PlaySliceTicks();
    if (!rotateStarted || vibrationCount < 0) {
        return;
    }
    // The ticks come quickly at first, one a frame while the wheel races.
    time = std::lerp(time, 1.0f, std::clamp(2.0f / static_cast<float>(std::max(vibrationCount, 1)), 0.0f, 1.0f));
    // For 20 steps the threshold is 0.1. The count may fall to -1, where the test above ends the
    // vibration.
    if (time >= 2.0f / static_cast<float>(std::max(rotationCount, 1))) {
        --vibrationCount;
        Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
    }
}

void Wheel::PlaySliceTicks() {
    if (WheelObject == nullptr) {
        return;
    }
    const float angle = WheelObject->GetTransform().LocalEulerAngles().z;
    float turned = std::abs(angle - _lastAngle);
    _lastAngle = angle;
    // Takes the shorter way round: from 350 to 10 degrees the difference is 340, but the turn is
    // 20.
    turned = std::min(turned, 360.0f - turned);
    const float delta = Ctx().GetTime().DeltaTime();
    if (!rotateStarted || delta <= 0.0f) {
        _tickTurn = 0.0f;
        return;
    }
    _tickTurn += turned;
    const float sliceAngle = 360.0f / static_cast<float>(SliceCount);
    if (_tickTurn >= sliceAngle) {
        // Keeps the surplus for the next tick: with 60-degree slices, 75 degrees sounds once and
        // leaves 15.
        _tickTurn = std::fmod(_tickTurn, sliceAngle);
        // From a low tick as it comes to rest to an octave up at full speed.
        const float speed = turned / delta;
        // At 600 degrees a second this gives 1.3; from 960 upwards it stays at 1.6.
        Managers::SoundManager::Play(Managers::Sounds::WheelTick, 1.0f, 0.8f + std::min(0.8f, speed / 1200.0f));
    }
}

void Wheel::OnObjectSelected(const Engine::PointerEvent& /*event*/) { OnTurnClicked.Raise(); }

// A drag raises the event repeatedly; RotateWheel ignores calls made during a spin.
void Wheel::OnObjectDragged(const Engine::PointerEvent& /*event*/) { OnTurnClicked.Raise(); }

} // namespace GameMechBehaviours::MetaGames::Wheel
