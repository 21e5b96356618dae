/*
 * Turns trigger names into tweens on the lid, the block or the pile. Play records the trigger
 * first and then starts the matching motion, so a name with no branch here is recorded but moves
 * nothing.
 */
#include "game/minigames/memory_match/MemoryMatchAnimator.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MemoryMatch {

void MemoryMatchAnimator::MoveLid(float angle, float delay) {
    if (_lid == nullptr) {
        return;
    }
    Ctx()
        .Tweens()
        .RotateLocal(*_lid, Engine::Vec3(angle, 0.0f, 0.0f), LidDuration)
        .SetDelay(delay)
        .SetEase(Engine::Ease::OutQuad);
}

void MemoryMatchAnimator::Play(std::string_view trigger) {
    SetTrigger(trigger);
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    if (trigger == "Show") {
        MoveLid(OpenAngle, 0.0f);
        // Both lid tweens are queued at once, the second held back by 0.25 + 1.8 = 2.05 s, so the
        // lid is shut again after 2.3 s.
        MoveLid(0.0f, LidDuration + ShowHold);
    } else if (trigger == "Picking") {
        MoveLid(OpenAngle, 0.0f);
    } else if (trigger == "PuttingBack") {
        MoveLid(0.0f, 0.0f);
    } else if (trigger == "NotMatch") {
        const float x = GetTransform().LocalPosition().x;
        tweens.MoveLocalAxis(Owner(), Engine::TweenScheduler::Axis::X, x + 0.08f, 0.05f).SetLoopPingPong(4);
        MoveLid(0.0f, 0.2f);
    } else if (trigger == "AddMoney") {
        const Engine::Vec3 scale = GetTransform().LocalScale();
        tweens.Scale(Owner(), scale * 1.15f, 0.12f).SetEase(Engine::Ease::OutQuad).SetLoopPingPong(2);
        if (Engine::GameObject* note = Owner().Find(fmt::format("PileNote{}", _pileNotes))) {
            note->SetActive(true);
            // Counts only notes that were found, so the index stays put once the pile has no more.
            ++_pileNotes;
        }
    }
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
