/*
 * Builds the animator controllers of the table's objects, pairing each trigger with a clip of the
 * same name. The manager sets "StartShred" and "PlayMoneyStack" by these names, so both sides must
 * change together.
 */
#include "game/minigames/find_the_odd/FindTheOddClips.h"

#include "engine/animation/AnimatorController.h"
#include "game/minigames/framework/SceneClips.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

using Engine::AnimationClip;
using Engine::Vec3;
using Utilities::SceneClips;

std::shared_ptr<const Engine::AnimatorController> FindTheOddClips::Note() {
    return SceneClips::Controller(
        {{"PufMoney", SceneClips::Move("PufMoney", "", AnimationClip::Property::LocalScale, Vec3(1.0f), Vec3(0.0f),
                                       PufSeconds)},
         {"OddWarning", SceneClips::Pop("OddWarning", "", Vec3(1.0f), WarningSwell, 2, WarningSeconds)}});
}

// The clip drives the local position itself, so it needs the shredder's own rest place to shake
// around.
std::shared_ptr<const Engine::AnimatorController> FindTheOddClips::Shredder(const Vec3& at) {
    return SceneClips::Controller({{"StartShred", SceneClips::Shake("StartShred", "", AnimationClip::Property::LocalPosition,
                                                                    at, Vec3(ShredRattle, 0.0f, 0.0f), 12,
                                                                    ShredSeconds)}});
}

std::shared_ptr<const Engine::AnimatorController> FindTheOddClips::Stack() {
    // The nudge is given as an offset from rest size 1, so a stretch of 1.5 becomes 0.5 in height.
    auto bounce = SceneClips::Nudge("PlayMoneyStack", "", AnimationClip::Property::LocalScale, Vec3(1.0f),
                                    Vec3(0.1f, StackStretch - 1.0f, 0.1f), 1, StackSeconds);
    // The manager waits for this event to end the layer.
    bounce->AddEvent(1.0f);
    return SceneClips::Controller({{"PlayMoneyStack", bounce}});
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
