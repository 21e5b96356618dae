/*
 * Turns the steps of shredding into animator triggers, all of which pass through one function that
 * remembers, forwards and traces them.
 */
#include "game/minigames/sms_shredding/SMSShredderData.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/log/EventTrace.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace SMSMiniGame {

void SMSShredderData::StartShredding() { Fire("MoneyShredStart"); }

void SMSShredderData::EndShredding() { Fire("MoneyShredEnd"); }

void SMSShredderData::Enlarge(int level) { Fire(fmt::format("Enlarge{}", level)); }

void SMSShredderData::Fire(const std::string& trigger) {
    _lastTrigger = trigger;
    // The trigger is remembered and traced even without an animator, so both records stay
    // complete.
    if (_anim != nullptr) {
        _anim->SetTrigger(trigger);
    }
    Ctx().Trace().Write("AnimatorTrigger", {{"object", Owner().Name}, {"trigger", trigger}});
}

} // namespace SMSMiniGame
