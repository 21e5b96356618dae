/*
 * Makes the short scale animations of the note piles and the controller that plays them by
 * trigger. Each call builds a new clip from the timing constants, with key times as fractions of
 * the length, so changing a length keeps the rhythm.
 */
#include "game/minigames/framework/PileClips.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/SceneClips.h"

#include <fmt/format.h>

namespace Utilities {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::Vec4;

std::shared_ptr<const AnimatorController> PileClips::Controller(TriggeredClips clips) {
    return SceneClips::Controller(std::move(clips), {"LevelCompleted"});
}

std::shared_ptr<AnimationClip> PileClips::AddMoney() {
    const float t = AddMoneySeconds;
    auto clip = AnimationClip::Make("AddMoney", t);
    // Keys fall at 0, 0.09, 0.195 and 0.3 seconds: the height drops to 0.7, overshoots to 1.12 and
    // settles at 1, while the width goes the opposite way.
    clip->Animate("Notes", AnimationClip::Property::LocalScale,
                  AnimationCurve({{0.0f, Vec4(1.0f, 1.0f, 1.0f, 0.0f)},
                                  {0.3f * t, Vec4(1.06f, AddMoneySquash, 1.06f, 0.0f)},
                                  {0.65f * t, Vec4(0.98f, 1.12f, 0.98f, 0.0f)},
                                  {t, Vec4(1.0f, 1.0f, 1.0f, 0.0f)}},
                                 AnimationCurve::Interpolation::Smooth));
    return clip;
}

std::shared_ptr<AnimationClip> PileClips::LevelCompleted() {
    const float t = CompletedSeconds;
    const Vec4 one(1.0f, 1.0f, 1.0f, 0.0f);
    const Vec4 big(CompletedSwell, CompletedSwell, CompletedSwell, 0.0f);
    auto clip = AnimationClip::Make("LevelCompleted", t);
    // Peaks of 1.1 come at 0.2 and 0.6 seconds; ending at 1 leaves the object at its normal size.
    clip->Animate("", AnimationClip::Property::LocalScale,
                  AnimationCurve({{0.0f, one}, {0.25f * t, big}, {0.5f * t, one}, {0.75f * t, big}, {t, one}},
                                 AnimationCurve::Interpolation::Smooth));
    return clip;
}

std::shared_ptr<AnimationClip> PileClips::GrowClip() {
    // Shares the name "AddMoney" with the squash clip, so a growing pile can answer the same
    // trigger.
    return SceneClips::Pop("AddMoney", "", Engine::Vec3(1.0f), GrowSwell, 1, GrowSeconds);
}

bool PileClips::ShowNextNote(Engine::GameObject& pile) {
    // The search stops at the first number not found, so children must be numbered from 0 without
    // gaps. With 0 and 1 showing and 2 hidden, it shows 2.
    for (int i = 0;; ++i) {
        Engine::GameObject* note = pile.Find(fmt::format("PileNote{}", i));
        if (note == nullptr) {
            return false;
        }
        if (!note->ActiveSelf()) {
            note->SetActive(true);
            return true;
        }
    }
}

std::shared_ptr<AnimationClip> PileClips::Still(const std::string& name) {
    auto clip = AnimationClip::Make(name, 1.0f);
    clip->Loop = true;
    return clip;
}

} // namespace Utilities
