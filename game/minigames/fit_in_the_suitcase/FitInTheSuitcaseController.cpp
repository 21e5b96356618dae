/*
 * Runs a level from opening the suitcase to reporting the win. Init puts every linked item back in
 * its slot, then ActivateLevel moves the slots to the level's cells and sends the listed items
 * outside. From there each GetScore call raises a counter, and reaching the target starts a timed
 * routine that closes the suitcase and finishes the mini-game. SetLinks, SetLevelList and
 * SetMiniGame supply the scene objects, levels and host used here, so they belong before Init.
 */
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseController.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Easing.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcase.h"
#include "game/minigames/fit_in_the_suitcase/ObjectToFit.h"
#include "game/minigames/framework/LevelFile.h"

namespace FitInTheSuitcaseMiniGame {

FitInTheSuitcaseController::~FitInTheSuitcaseController() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void FitInTheSuitcaseController::Awake() { Instance = this; }

void FitInTheSuitcaseController::OnDestroy() {
    _shake.Cancel(false);
    // Cleared only while it still points here, so a controller that has since taken over stays
    // reachable.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void FitInTheSuitcaseController::SetLinks(const Links& links) {
    _links = links;
    _suitcaseAnimator = links.SuitcaseAnimator;
}

ObjectToFit* FitInTheSuitcaseController::Item(int index) const {
    if (index < 0 || index >= ItemCount) {
        return nullptr;
    }
    return _links.ObjectToFits[static_cast<std::size_t>(index)];
}

void FitInTheSuitcaseController::Init(int levelIndex) {
    Instance = this;
    if (_links.MiniGameCamera != nullptr) {
        // The rest angles ShakeCamera returns to and measures its tilt from.
        _cameraRestEuler = _links.MiniGameCamera->GetTransform().LocalEulerAngles();
    }
    SetSuitcaseTrigger("Enter");
    // Must come before ActivateLevel: it marks the items placed, which is what makes ArrangeSlots
    // carry them along to their new cells.
    ResetObjects();
    _pointCounter = 1;
    ActivateLevel(levelIndex);
}

void FitInTheSuitcaseController::ResetObjects() {
    for (ObjectToFit* item : _links.ObjectToFits) {
        if (item == nullptr) {
            continue;
        }
        if (item->placedLocation != nullptr) {
            item->PutAt(*item->placedLocation);
        }
        item->placed = true;
        item->objectInPlace = false;
        item->ShowGhost(false);
    }
}

void FitInTheSuitcaseController::ActivateLevel(int levelIndex) {
    if (_levels.empty()) {
        // Without a level nothing would ever leave the suitcase and the
        // level could not end; play the built-in one.
        Ctx().GetLog().Error("FitInTheSuitcaseController: no levels, playing the built-in one");
        _levels.push_back(FitInTheSuitcaseLevels::Fallback());
    }
    const int count = static_cast<int>(_levels.size());
    const FitInTheSuitcaseLevel& level = _levels[static_cast<std::size_t>(Utilities::LevelFile::WrapIndex(levelIndex, count))];
    ArrangeSlots(level);
    _levelItems.clear();
    for (int index : level.Items) {
        if (Item(index) != nullptr) {
            _levelItems.push_back(index);
        }
    }
    // The counter starts at 1, so the target is one more than the items outside: five items give
    // 6, reached on the fifth GetScore. Unlinked items were left out above, since nobody could
    // drop them in.
    _targetPoint = static_cast<int>(_levelItems.size()) + 1;
    for (std::size_t k = 0; k < _levelItems.size(); ++k) {
        ObjectToFit* item = Item(_levelItems[k]);
        // k counts positions in the filtered list, so a left-out item makes no gap: of items 0, 3
        // and 6 with 3 unlinked, item 6 takes spot 1. A null spot keeps the item's earlier
        // unplacedLocation.
        if (_links.WaitingSpots[k] != nullptr) {
            item->unplacedLocation = _links.WaitingSpots[k];
        }
        item->Owner().SetActive(false);
        if (item->unplacedLocation != nullptr) {
            item->PutAt(*item->unplacedLocation);
        }
        item->placed = false;
        item->objectInPlace = false;
        Engine::GameObject* object = &item->Owner();
        // The calls share one delay, so the items turn up together, a second after the level is
        // set up. The component is looked up again when the call fires.
        Ctx().Tweens().DelayedCall(Owner(), AppearDelay, [object] {
            if (auto* shown = object->GetComponent<ObjectToFit>()) {
                shown->Appear();
            }
        });
    }
    if (_links.EasyTutorialHandler != nullptr && !_levelItems.empty()) {
        // The hand drags the first item, waiting at its spot, into its slot.
        auto& phases = _links.EasyTutorialHandler->TutorialPhases();
        ObjectToFit* first = Item(_levelItems.front());
        if (!phases.empty()) {
            phases.front().FromObject = &first->Owner();
            phases.front().ToObject = first->placedLocation;
        }
        _links.EasyTutorialHandler->ShowTutorial(0, TutorialDelay);
    }
}

void FitInTheSuitcaseController::ArrangeSlots(const FitInTheSuitcaseLevel& level) {
    for (int i = 0; i < ItemCount; ++i) {
        ObjectToFit* item = Item(i);
        Engine::GameObject* slot = _links.Slots[static_cast<std::size_t>(i)];
        if (item == nullptr || slot == nullptr || item->placedLocation == nullptr) {
            continue;
        }
        const Engine::Vec3 cell = _links.Cells[static_cast<std::size_t>(level.CellOf(i))];
        Engine::Transform& slotTransform = slot->GetTransform();
        // The slot takes only x and z from the cell and keeps its own height, while the point the
        // item settles at takes the whole cell.
        slotTransform.SetPosition(Engine::Vec3(cell.x, slotTransform.Position().y, cell.z));
        item->placedLocation->GetTransform().SetPosition(cell);
        if (item->placed) {
            item->PutAt(*item->placedLocation);
        }
    }
}

void FitInTheSuitcaseController::GetScore() {
    ++_pointCounter;
    // Tested for equality and blind to which item scored, so each item must be counted once: a
    // repeat would end the level early.
    if (_pointCounter == _targetPoint) {
        WinGame();
    }
}

void FitInTheSuitcaseController::WinGame() {
    if (_won) {
        return;
    }
    _won = true;
    // self is a parameter and not a capture because a coroutine keeps its parameters, while
    // captures would be gone with the temporary lambda after the first wait. The win is reported
    // about 1.1 seconds after the last drop, 1 of them after the suitcase is told to close.
    StartRoutine([](FitInTheSuitcaseController* self) -> Engine::Routine {
        co_await Engine::Wait::Seconds{ExitDelay};
        self->SetSuitcaseTrigger("Exit");
        co_await Engine::Wait::Seconds{FinishDelay};
        if (self->_fitInTheSuitcase != nullptr) {
            self->_fitInTheSuitcase->FinishMiniGame(true);
        }
    }(this));
}

void FitInTheSuitcaseController::SetSuitcaseTrigger(const char* trigger) {
    if (_suitcaseAnimator != nullptr) {
        _suitcaseAnimator->SetTrigger(trigger);
        Ctx().Trace().Write("AnimatorTrigger", {{"object", _suitcaseAnimator->Owner().Name}, {"trigger", trigger}});
    }
}

void FitInTheSuitcaseController::TutorialFinish() {
    if (_tutorialFinished) {
        return;
    }
    _tutorialFinished = true;
    if (_links.EasyTutorialHandler != nullptr) {
        _links.EasyTutorialHandler->Finish();
    }
}

void FitInTheSuitcaseController::ShakeCamera() {
    if (_links.MiniGameCamera == nullptr) {
        return;
    }
    Engine::GameObject& camera = _links.MiniGameCamera->Owner();
    _shake.Cancel(false);
    camera.GetTransform().SetLocalEulerAngles(_cameraRestEuler);
    Engine::TweenHandle tween =
        Ctx().Tweens().RotateLocalAxis(camera, Engine::TweenScheduler::Axis::Z, _cameraRestEuler.z + ShakeDegrees, ShakeDuration);
    tween.SetEase(Engine::Ease::Shake);
    _shake = Utilities::TweenWrapper(Ctx().Tweens(), tween, &camera);
}

} // namespace FitInTheSuitcaseMiniGame
