/*
 * Records a trigger, then picks by its name the tweens that stand in for the clip; an unknown name
 * is recorded and moves nothing. Targets are worked out from the object's scale or position at the
 * moment of the call.
 */
#include "game/minigames/find_the_odd/FindTheOddAnimator.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

void FindTheOddAnimator::Play(std::string_view trigger) {
    SetTrigger(trigger);
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    Engine::GameObject& object = Owner();
    const Engine::Vec3 scale = GetTransform().LocalScale();
    if (trigger == "PufMoney") {
        tweens.Scale(object, Engine::Vec3(0.0f), PufDuration).SetEase(Engine::Ease::InBack);
    } else if (trigger == "OddWarning") {
        // Four legs of 0.2 s, up, back, up, back: 0.8 s in all, ending at the starting scale.
        tweens.Scale(object, scale * 1.25f, WarningDuration).SetEase(Engine::Ease::OutQuad).SetLoopPingPong(4);
    } else if (trigger == "StartShred") {
        const float x = GetTransform().LocalPosition().x;
        // Twelve legs of 0.1 s fill ShredDuration, and the even count brings x back to where it
        // began.
        tweens.MoveLocalAxis(object, Engine::TweenScheduler::Axis::X, x + 0.06f, ShredDuration / 12.0f)
            .SetLoopPingPong(12);
    } else if (trigger == "PlayMoneyStack") {
        // Copied so that the delayed call keeps the detector set now, whatever is linked later.
        Utilities::AnimEventTriggerDetector* detector = _detector;
        // Two legs of 0.3 s, so the bounce is over when the end event is due.
        tweens.Scale(object, Engine::Vec3(scale.x * 1.1f, scale.y * 1.5f, scale.z * 1.1f), StackDuration / 2.0f)
            .SetEase(Engine::Ease::OutQuad)
            .SetLoopPingPong(2)
            .SetOwner(object);
        // The clip's end event, bound to the stack so it dies with it.
        tweens.DelayedCall(object, StackDuration, [detector] {
            if (detector != nullptr) {
                detector->OnAnimEvent();
            }
        });
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
