/*
 * Drives a level from its template to the win. Init builds the level and fills the list of
 * differences still to find, and must run before InitAfterEnabled, which starts the opening or,
 * with an empty list, goes straight to the win. Each accepted tap takes one difference off the
 * list, and the last one starts the closing routine. That routine works on a timeline of fixed
 * waits and ends by finishing the mini-game.
 */
#include "game/minigames/find_the_differences/FindDifferencesController.h"

#include "engine/app/Context.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/find_the_differences/DiffereceToTap.h"
#include "game/minigames/find_the_differences/DifferenceToTapTrigger.h"
#include "game/minigames/find_the_differences/FindDifferenceLevel.h"
#include "game/minigames/find_the_differences/FindDifferencesMinigame.h"
#include "engine/animation/Animator.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/find_the_differences/FindTheDifferencesLevels.h"
#include "game/minigames/find_the_differences/TutorialController.h"
#include "game/minigames/framework/LevelFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

using Haptics::HapticTypes;
using Managers::VibrationManager;

// Clears the shared pointer only if it still points here, so a controller that has taken over in
// the meantime stays registered.
FindDifferencesController::~FindDifferencesController() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void FindDifferencesController::Awake() { _instance = this; }

// Resets the counters before the early return, so a controller without levels ends up with an
// empty list, which InitAfterEnabled turns into a win. Despite its name, _remain counts the
// differences found, while _remainCount is the level's total.
void FindDifferencesController::Init(int levelId) {
    differecesRemain.clear();
    _remain = 0;
    _remainCount = 0;
    if (_links.levels.empty()) {
        Ctx().GetLog().Error("FindDifferencesController: no levels to play");
        return;
    }
    // The level table counts past the authored levels: the list repeats.
    _currentLevelIndex = Utilities::LevelFile::WrapIndex(levelId, static_cast<int>(_links.levels.size()));
    Engine::GameObject& levelObject =
        GetScene().Instantiate(_links.levels[static_cast<std::size_t>(_currentLevelIndex)], &Owner());
    // A root without this component leaves the list empty, which also counts as nothing to find.
    currentLevel = levelObject.GetComponent<FindDifferenceLevel>();
    if (currentLevel != nullptr) {
        for (DiffereceToTap* difference : currentLevel->differeceToTaps) {
            if (difference == nullptr) {
                continue;
            }
            for (DifferenceToTapTrigger* trigger : difference->DiffToTapTriggers()) {
                trigger->SetController(this);
            }
            // This list shrinks as differences are found. The level's own list stays complete, and
            // the closing routine uses that one to flash every mark again.
            differecesRemain.push_back(difference);
        }
        if (currentLevel->tutorialController != nullptr) {
            currentLevel->tutorialController->SetLinks(
                levelObject.GetComponentInChildren<Tutorial::EasyTutorialHandler>(true), _links.minigameCamera);
        }
    }
    // The total has to be set before the counter is written: with five differences the text starts
    // as "0/5".
    _remainCount = static_cast<int>(differecesRemain.size());
    SetTextMesh(_remain);
}

void FindDifferencesController::InitAfterEnabled() {
    if (differecesRemain.empty()) {
        // Nothing to find (no level could be built): the level must not hang.
        WinGame();
        return;
    }
    StartRoutine(OpeningRoutine());
}

// The list is read after the delay, so a difference found during it is not flashed again.
Engine::Routine FindDifferencesController::OpeningRoutine() {
    co_await Engine::Wait::Seconds{OpeningDelay};
    for (DiffereceToTap* difference : differecesRemain) {
        difference->FindingAnimationStart();
    }
    // The hand stays on the first difference until something is found.
    if (!differecesRemain.empty() && currentLevel != nullptr && currentLevel->tutorialController != nullptr) {
        currentLevel->tutorialController->ShowTutorial(0, OpeningHintDuration, true);
    }
}

// Entry point for a tap area. Effects and score come first and the tap areas are switched off
// last; on the final difference the win has by then already been started inside DifferenceFound.
void FindDifferencesController::OnDifferenceTapped(DiffereceToTap& difference) {
    // Two fingers on both notes' areas of one difference in the same frame
    // would find it twice; only a difference still to find counts.
    if (_closing || std::find(differecesRemain.begin(), differecesRemain.end(), &difference) == differecesRemain.end()) {
        return;
    }
    VibrationManager::Vibrate(HapticTypes::Success, false);
    difference.FindingAnimation();
    DifferenceFound(difference);
    difference.SetTriggersActive(false);
}

// Does the bookkeeping for one find and ignores a difference no longer on the list. With three
// differences, the third call brings the score to 30, the counter to "3/3" and the list to empty,
// which wins the level.
void FindDifferencesController::DifferenceFound(DiffereceToTap& difference) {
    const auto found = std::find(differecesRemain.begin(), differecesRemain.end(), &difference);
    if (found == differecesRemain.end()) {
        return;
    }
    if (currentLevel != nullptr && currentLevel->tutorialController != nullptr) {
        currentLevel->tutorialController->FinishTutorial();
    }
    if (_links.minigame != nullptr) {
        _links.minigame->GainScore(DifferenceScore);
    }
    differecesRemain.erase(found);
    ++_remain;
    SetTextMesh(_remain);
    if (differecesRemain.empty()) {
        WinGame();
    }
}

// The hand takes the difference's own Index() and not its place in the list, because erasing
// shifts the places: once the first of three is found, the last one sits at place 1 but still
// belongs to its own tutorial phase.
void FindDifferencesController::GuideToRemaining() {
    if (_closing || differecesRemain.empty()) {
        return;
    }
    for (DiffereceToTap* difference : differecesRemain) {
        difference->FindingAnimationStart();
    }
    if (currentLevel != nullptr && currentLevel->tutorialController != nullptr) {
        currentLevel->tutorialController->ShowTutorial(differecesRemain.back()->Index(), GuideHintDuration, false);
    }
}

// The flag is set before the routine starts, so a second call cannot run the closing twice. It
// also makes later taps and hints return early.
void FindDifferencesController::WinGame() {
    if (_closing) {
        return;
    }
    _closing = true;
    StartRoutine(ClosingRoutine());
}

void FindDifferencesController::SetTextMesh(int found) {
    if (_links.remainTextMesh != nullptr) {
        _links.remainTextMesh->SetText(fmt::format("{}/{}", found, _remainCount));
    }
}

// Plays the closing on fixed waits, 2.85 s in sum. Marks flash at 0.3 s and rings go at 0.6 s,
// when the real note leaves for its middle point. The fake one follows at 0.8 s, both head for
// their final places at 1.1 s, and pile and shredder start at 1.5 s. Missing links or a missing
// level skip their step but not the waits, so the mini-game is still finished.
Engine::Routine FindDifferencesController::ClosingRoutine() {
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    Engine::GameObject* real = currentLevel != nullptr ? currentLevel->realMoney : nullptr;
    Engine::GameObject* fake = currentLevel != nullptr ? currentLevel->fakeMoney : nullptr;
    // Reads the target's place once, at the call, so a target that moves later is not followed. A
    // missing note or target skips the flight.
    const auto flyTo = [&tweens](Engine::GameObject* note, const Engine::Transform* target, float duration) {
        if (note == nullptr || target == nullptr) {
            return;
        }
        tweens.Move(*note, target->Position(), duration).SetEase(Engine::Ease::OutQuart);
        // Turned along the shortest way: blending Euler angles could flip
        // the note over on its way.
        const Engine::Handle<Engine::GameObject> handle = note->GetHandle();
        const Engine::Quat from = note->GetTransform().Rotation();
        const Engine::Quat to = target->Rotation();
        // The callback runs after flyTo has returned, so it holds copies and a handle, and does
        // nothing once the note is gone. Blending from the stored start rotation keeps t exact;
        // reading the current rotation each time would add up the turn.
        tweens
            .Value(0.0f, 1.0f, duration,
                   [handle, from, to](float t) {
                       if (Engine::GameObject* object = handle.Get()) {
                           object->GetTransform().SetRotation(Engine::MathUtil::Slerp(from, to, t));
                       }
                   })
            .SetEase(Engine::Ease::OutQuart)
            .SetOwner(*note);
    };
    co_await Engine::Wait::Seconds{0.3};
    if (currentLevel != nullptr) {
        for (DiffereceToTap* difference : currentLevel->differeceToTaps) {
            difference->FindingAnimation();
        }
    }
    co_await Engine::Wait::Seconds{0.3};
    if (currentLevel != nullptr) {
        for (DiffereceToTap* difference : currentLevel->differeceToTaps) {
            difference->SetActiveWhiteRings(false);
        }
    }
    flyTo(real, _links.moneyToBulkMiddlePos, 0.3f);
    VibrationManager::Vibrate(HapticTypes::MediumImpact, false);
    co_await Engine::Wait::Seconds{0.2};
    flyTo(fake, _links.moneyToShredMiddleTrans, 0.3f);
    VibrationManager::Vibrate(HapticTypes::MediumImpact, false);
    co_await Engine::Wait::Seconds{0.3};
    // The fake note's first flight takes 0.3 s and so does the wait before this line, so the
    // second flight takes over just as the first ends. A shorter wait would leave two moves
    // pulling at the same note.
    flyTo(fake, _links.moneyToShredPos, 0.4f);
    flyTo(real, _links.moneyToBulkTrans, 0.4f);
    if (fake != nullptr) {
        tweens.Scale(*fake, _links.shredPosScale, 0.4f).SetEase(Engine::Ease::OutQuart);
    }
    if (real != nullptr) {
        tweens.Scale(*real, _links.bulkPosScale, 0.4f).SetEase(Engine::Ease::OutQuart);
    }
    co_await Engine::Wait::Seconds{0.4};
    if (fake != nullptr && _links.moneyToShredParent != nullptr) {
        fake->SetParent(_links.moneyToShredParent, true);
    }
    if (currentLevel != nullptr && currentLevel->moneyBulkAnimator != nullptr) {
        currentLevel->moneyBulkAnimator->SetTrigger("AddMoney");
        Utilities::PileClips::ShowNextNote(currentLevel->moneyBulkAnimator->Owner());
    }
    if (_links.shredAnimator != nullptr) {
        _links.shredAnimator->SetTrigger("Shred");
    }
    VibrationManager::TriggerVibrationForSeconds(HapticTypes::MediumImpact, 1.2f, 1.0f, false);
    // A fixed time, not tied to the shredder's clip: a longer clip needs a longer wait here.
    co_await Engine::Wait::Seconds{1.35};
    if (_links.minigame != nullptr) {
        _links.minigame->FinishMiniGame(true);
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
