/*
 * Plays a winning slice's payout as a chain of tweens, each step started by the completion of the
 * one before. The slice flies out, pays, waits, leaves, shrinks to nothing and returns home. With
 * StepTime 0.5 the caller's action runs after about 4 * 0.5 = 2 seconds.
 */
#include "game/meta/wheel/Slice.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/meta/wheel/WheelOfFortuneManager.h"

namespace GameMechBehaviours::MetaGames::Wheel {

void Slice::OnSelected(std::function<void()> action) {
    Engine::GameObject& object = Owner();
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    // Home is read afresh on each call, so a second call during the flight would record a midair
    // pose as home.
    _beforePos = object.GetTransform().Position();
    _beforeRot = object.GetTransform().EulerAngles();
    tweens.Rotate(object, Engine::Vec3(0.0f), StepTime).SetOwner(object);
    tweens.Scale(object, Engine::Vec3(ShownScale), StepTime).SetOwner(object);
    tweens.Move(object, _shownPosition, StepTime).SetOwner(object).SetOnComplete([this, action = std::move(action)]() mutable {
        // Without a manager nothing is paid, yet the chain goes on, so the waiting caller still
        // gets its action.
        if (WheelOfFortuneManager* manager = WheelOfFortuneManager::Instance; manager != nullptr) {
            manager->GainScore(_money);
        } else {
            Ctx().GetLog().Error("Wheel slice: no wheel level to pay into");
        }
        Engine::GameObject& self = Owner();
        Ctx().Tweens().DelayedCall(self, StepTime, [this, action = std::move(action)]() mutable {
            Engine::GameObject& me = Owner();
            Ctx().Tweens().Move(me, _leavePosition, StepTime).SetOwner(me).SetOnComplete([this, action = std::move(action)]() mutable {
                Engine::GameObject& o = Owner();
                Ctx().Tweens().Scale(o, Engine::Vec3(0.0f), StepTime).SetOwner(o).SetOnComplete([this, action = std::move(action)]() mutable {
                    Engine::GameObject& back = Owner();
                    // The slice is still growing back when action runs; only position and rotation
                    // are restored at once.
                    Ctx().Tweens().Scale(back, Engine::Vec3(1.0f), ResetTime).SetOwner(back);
                    back.GetTransform().SetEulerAngles(_beforeRot);
                    back.GetTransform().SetPosition(_beforePos);
                    if (action) {
                        action();
                    }
                });
            });
        });
    });
}

} // namespace GameMechBehaviours::MetaGames::Wheel
