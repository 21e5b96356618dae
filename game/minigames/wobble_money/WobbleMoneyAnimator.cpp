/*
 * Plays triggers as fixed tweens and rolls the visual from a stored bool. Play records the trigger
 * first and then matches its exact name, so an unknown name is recorded but moves nothing. SetBool
 * only stores state; Update reads it each frame to drive the waddle. Triggers fall back to the
 * owner when no visual is set, whereas the waddle needs one.
 */
#include "game/minigames/wobble_money/WobbleMoneyAnimator.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace GameMechBehaviours::MiniGames::WobbleMoney {

Engine::GameObject& WobbleMoneyAnimator::Target() const { return _visual != nullptr ? *_visual : Owner(); }

void WobbleMoneyAnimator::Play(std::string_view trigger) {
    SetTrigger(trigger);
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    Engine::GameObject& target = Target();
    // End heights are relative to where the target is now: a door at local y 0 sinks to -1.1.
    const Engine::Vec3 position = target.GetTransform().LocalPosition();
    if (trigger == "Cheering") {
        tweens.MoveLocalAxis(target, Engine::TweenScheduler::Axis::Y, position.y + 0.35f, 0.15f)
            .SetEase(Engine::Ease::OutQuad)
            .SetLoopPingPong(4);
    } else if (trigger == "Earn") {
        tweens.MoveLocalAxis(target, Engine::TweenScheduler::Axis::Y, position.y + 0.9f, 0.5f)
            .SetEase(Engine::Ease::OutQuad);
        // The rise and the shrink both last 0.5 seconds, so the bundle is at its top height when
        // it is switched off.
        Engine::GameObject* money = &target;
        tweens.Scale(target, Engine::Vec3(0.05f), 0.5f)
            .SetEase(Engine::Ease::InBack)
            .SetOnComplete([money] { money->SetActive(false); });
    } else if (trigger == "Collect") {
        tweens.MoveLocalAxis(target, Engine::TweenScheduler::Axis::Y, position.y + 0.8f, 0.5f)
            .SetEase(Engine::Ease::OutQuad);
        tweens.RotateLocalAxis(target, Engine::TweenScheduler::Axis::Y, 360.0f, 0.5f);
    } else if (trigger == "Open") {
        tweens.MoveLocalAxis(target, Engine::TweenScheduler::Axis::Y, position.y - 1.1f, 0.5f)
            .SetEase(Engine::Ease::InOutQuad);
    }
}

void WobbleMoneyAnimator::SetBool(const std::string& name, bool value) {
    auto [entry, added] = _bools.try_emplace(name, value);
    // The first write of a name is traced even when the value is false.
    if (added || entry->second != value) {
        entry->second = value;
        Ctx().Trace().Write("AnimatorBool", {{"object", Owner().Name}, {"name", name}, {"value", value}});
    }
}

bool WobbleMoneyAnimator::GetBool(const std::string& name) const {
    // Looking up without inserting matters, because Update takes the mere presence of "Walking" as
    // the sign of a walker.
    const auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

void WobbleMoneyAnimator::Update() {
    // Only a walker waddles; money and keys keep their own turns.
    if (_visual == nullptr || !_bools.contains("Walking")) {
        return;
    }
    // The waddle eases back to upright once the walk stops.
    const bool walking = GetBool("Walking");
    // The phase stands still once the walk stops, so the roll shrinks to zero without swinging on.
    if (walking) {
        _waddle += Ctx().GetTime().DeltaTime() * WaddleSpeed;
    }
    // Closes a share of the remaining gap: at 0.025 seconds a frame the share is 0.2, so a
    // starting walk goes 0, 0.2, 0.36. The limit of 1 keeps a long frame from overshooting.
    _amplitude += ((walking ? 1.0f : 0.0f) - _amplitude) * std::min(1.0f, Ctx().GetTime().DeltaTime() * 8.0f);
    const float roll = std::sin(_waddle) * WaddleDegrees * _amplitude;
    _visual->GetTransform().SetLocalEulerAngles(Engine::Vec3(0.0f, 0.0f, roll));
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
