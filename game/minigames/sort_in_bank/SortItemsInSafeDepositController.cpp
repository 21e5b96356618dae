/*
 * Carries one round from setup to win. Init empties the slots, spawns a level's items under a
 * fresh level object and starts play; ControlLevel judges the groups, and when all of them pass,
 * WinGame pays the score and later tears the level down. The _playing flag gates both of those
 * calls: it goes up at the end of a successful Init and down on the win. Slots hold plain pointers
 * to items that live under the level object, so they are emptied before that object is destroyed.
 */
#include "game/minigames/sort_in_bank/SortItemsInSafeDepositController.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"
#include "game/minigames/sort_in_bank/ObjectToSort.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDeposit.h"

namespace SortInBankMiniGame {

// Lets go of Instance only while it still points here, so an old controller that dies after a
// newer one has taken over does not wipe the newer one's entry.
SortItemsInSafeDepositController::~SortItemsInSafeDepositController() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SortItemsInSafeDepositController::Awake() {
    Instance = this;
    // A mini-game already given through SetMiniGame is kept; the lookup on the same object is only
    // the fallback.
    if (_sortItemsInSafeDeposit == nullptr) {
        _sortItemsInSafeDeposit = GetComponent<SortItemsInSafeDeposit>();
    }
}

void SortItemsInSafeDepositController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Maps one flat index onto group and place, group by group. With three places in a group, for
// example, index 7 would be group 2, place 1. An index out of range gives null, as does a place
// that was never linked, so callers test the result.
ObjectPlaceTrigger* SortItemsInSafeDepositController::Slot(int index) const {
    if (index < 0 || index >= SlotCount) {
        return nullptr;
    }
    return _links.ObjectPlaceGroups[static_cast<std::size_t>(index / SlotsPerGroup)]
        .objectPlaceTriggers[static_cast<std::size_t>(index % SlotsPerGroup)];
}

SlotIds SortItemsInSafeDepositController::CurrentSlots() const {
    SlotIds ids{};
    for (int i = 0; i < SlotCount; ++i) {
        const ObjectPlaceTrigger* slot = Slot(i);
        // A missing slot and an empty one both read as 0, so the result can't tell them apart.
        ids[static_cast<std::size_t>(i)] = slot != nullptr && slot->objectToSort != nullptr ? slot->objectToSort->objectId : 0;
    }
    return ids;
}

void SortItemsInSafeDepositController::Init(int levelIndex) {
    Instance = this;
    lastSelectedObjectPlace = nullptr;
    _tutorialFinished = false;
    for (int i = 0; i < SlotCount; ++i) {
        if (ObjectPlaceTrigger* slot = Slot(i)) {
            slot->objectToSort = nullptr;
            slot->ShowWhiteRing(false);
            slot->Light(false);
        }
    }
    // Without levels or an item factory the round can't start, so it is reported as lost at once
    // instead of leaving the mini-game waiting.
    if (levels.empty() || !_links.MakeItem) {
        Ctx().GetLog().Error("SortItemsInSafeDepositController: no levels to play");
        _playing = false;
        if (_sortItemsInSafeDeposit != nullptr) {
            _sortItemsInSafeDeposit->FinishMiniGame(false);
        }
        return;
    }
    // The index wraps round the list, so any level of the table plays.
    const int count = static_cast<int>(levels.size());
    // In C++ the remainder keeps the sign of the left side, hence the added count. With 5 levels,
    // -1 gives -1, then 4, and plays level 4; 7 gives 2, then 7, then 2 again.
    const SortInBankLevel& level = levels[static_cast<std::size_t>(((levelIndex % count) + count) % count)];
    _currentLevel = &GetScene().CreateObject("Level", &Owner());
    for (int i = 0; i < SlotCount; ++i) {
        const int id = level.Slots[static_cast<std::size_t>(i)];
        ObjectPlaceTrigger* slot = Slot(i);
        if (id == 0 || slot == nullptr) {
            continue;
        }
        ObjectToSort& item = _links.MakeItem(*_currentLevel, id);
        item.objectId = id;
        item.PlaceAt(*slot);
    }
    _playing = true;
    // The hand is planned from what the slots hold, so this must follow the placing loop.
    ShowTutorialHand();
}

// Points the tutorial's first phase at the opening move of the plan for the current slots. It
// quietly shows nothing when there is no handler, phase or move, or when the move's source slot is
// empty.
void SortItemsInSafeDepositController::ShowTutorialHand() {
    GameMechBehaviours::Tutorial::EasyTutorialHandler* tutorial = _links.EasyTutorialHandler;
    if (tutorial == nullptr || tutorial->TutorialPhases().empty()) {
        return;
    }
    // Every level's hand shows its own first good move, from its slots.
    const auto moves = PlanMoves(CurrentSlots());
    if (moves.empty()) {
        return;
    }
    ObjectPlaceTrigger* from = Slot(moves.front().first);
    ObjectPlaceTrigger* to = Slot(moves.front().second);
    if (from == nullptr || to == nullptr || from->objectToSort == nullptr) {
        return;
    }
    Engine::GameObject& item = from->objectToSort->Owner();
    // The drag starts at the item's "Handle" child if it has one, otherwise at the item itself.
    Engine::GameObject* handle = item.Find("Handle");
    auto& phase = tutorial->TutorialPhases().front();
    phase.FromObject = handle != nullptr ? handle : &item;
    phase.ToObject = &to->Owner();
    tutorial->ShowTutorial(0, TutorialDelay);
}

// Passes Finish on at most once after each Init, which lowers the flag again, so it can be called
// repeatedly.
void SortItemsInSafeDepositController::FinishTutorial() {
    if (!_tutorialFinished) {
        _tutorialFinished = true;
        if (_links.EasyTutorialHandler != nullptr) {
            _links.EasyTutorialHandler->Finish();
        }
    }
}

void SortItemsInSafeDepositController::ControlLevel() {
    if (!_playing) {
        return;
    }
    // The group call stands to the left of && below; swapped round, the first unfinished group
    // would stop the later ones from being checked.
    bool all = true;
    for (const ObjectPlaceGroup& group : _links.ObjectPlaceGroups) {
        // Every group is checked, so each completed one lights up.
        all = group.ControlGroup(lastSelectedObjectPlace) && all;
    }
    if (all) {
        WinGame();
    }
}

void SortItemsInSafeDepositController::WinGame() {
    if (!_playing) {
        return;
    }
    // Once won, further drops change nothing and the win runs once.
    _playing = false;
    if (_sortItemsInSafeDeposit != nullptr) {
        _sortItemsInSafeDeposit->GainScore(GetScore());
    }
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, false);
    if (_links.EnterExitAnimator != nullptr) {
        _links.EnterExitAnimator->SetTrigger("Exit");
    }
    // The controller is passed as a parameter, not captured: a coroutine copies its parameters
    // into its own frame, while the captures of this temporary lambda would be gone once the
    // statement ends.
    StartRoutine([](SortItemsInSafeDepositController* self) -> Engine::Routine {
        co_await Engine::Wait::Seconds{FinishDelay};
        if (self->_currentLevel != nullptr) {
            // The slots forget the items before they go.
            for (int i = 0; i < SlotCount; ++i) {
                if (ObjectPlaceTrigger* slot = self->Slot(i)) {
                    slot->objectToSort = nullptr;
                }
            }
            self->lastSelectedObjectPlace = nullptr;
            self->GetScene().Destroy(*self->_currentLevel);
            self->_currentLevel = nullptr;
        }
        // Reported last, so the slots are already empty and CurrentLevel is null when the
        // mini-game hears of the win.
        if (self->_sortItemsInSafeDeposit != nullptr) {
            self->_sortItemsInSafeDeposit->FinishMiniGame(true);
        }
    }(this));
}

} // namespace SortInBankMiniGame
