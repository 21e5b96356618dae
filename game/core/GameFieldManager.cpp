/*
 * Drives the note field from the level events. Loading a level hides the field for a mini-game, or
 * else clears the stack and deals the notes while the entrance is switched off. The end of the
 * entrance animation and each change of the money count then enable the note that ActiveMoney
 * picks from the number of notes left. The start of a session arms a chain of tutorial steps, each
 * waiting for one player action. The links must be set before Initialize, which reads them to
 * subscribe to the entrance.
 */
#include "game/core/GameFieldManager.h"

#include "engine/app/Context.h"
#include "game/core/GameConfig.h"
#include "game/core/GameHooks.h"
#include "game/core/LevelManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/GameFieldLooks.h"
#include "game/minigames/framework/MagnifyingGlassBehaviour.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/MoneyStackBehaviour.h"
#include "game/minigames/framework/UVLightBehaviour.h"

namespace Managers {

using GameMechBehaviours::GameItems::MagnifyingGlassBehaviour;
using GameMechBehaviours::GameItems::MoneyBehaviour;
using GameMechBehaviours::GameItems::UVLightBehaviour;

// Only attaches and links the component; the caller still has to run Initialize before it reacts
// to levels.
GameFieldManager& GameFieldManager::Attach(const Utilities::GameFieldParts& parts) {
    auto& manager = parts.Root->AddComponent<GameFieldManager>();
    manager.SetLinks(parts);
    return manager;
}

Engine::GameObject& GameFieldManager::FieldObject() const { return Owner(); }

void GameFieldManager::Initialize() {
    Enter();
    _subscriptions.push_back(LevelManager::LevelDataLoaded.Subscribe([this] { OnLevelDataLoaded(); }));
    _subscriptions.push_back(LevelManager::MoneyCountChanged.Subscribe([this] { OnMoneyCountChanged(); }));
    _subscriptions.push_back(LevelManager::LevelSessionStarted.Subscribe([this] { OnLevelSessionStarted(); }));
    if (_links.MoneyEntranceDetector != nullptr) {
        _subscriptions.push_back(_links.MoneyEntranceDetector->AnimEventOccured.Subscribe(
            [this](const std::string& tag) { OnMoneyEntranceAnimEventOccured(tag); }));
    }
    // The first level was loaded (and its events raised) before this
    // manager subscribed.
    if (LevelManager::HasSession()) {
        // Same order as for a later level: the notes are dealt before the tutorial is armed.
        OnLevelDataLoaded();
        OnLevelSessionStarted();
    }
}

void GameFieldManager::OnLevelDataLoaded() {
    const auto& session = LevelManager::Session();
    if (session.IsMiniGame()) {
        // A mini-game leaves here, before the stack and the notes are touched.
        Owner().SetActive(false);
        return;
    }
    if (_links.MoneyStack != nullptr) {
        _links.MoneyStack->ResetStack();
    }
    Owner().SetActive(true);
    Engine::GameObject* entrance = _links.MoneyEntranceDetector != nullptr ? &_links.MoneyEntranceDetector->Owner() : nullptr;
    if (entrance != nullptr) {
        // The entrance has to be off first, or switching it on after the deal would not be a
        // reactivation.
        entrance->SetActive(false);
    }
    SetMoneyTypes(session.CurrentLevelMoneyTypes(), session.CurrentLevelNotes());
    // Reactivating the entrance replays the deck's entrance.
    if (entrance != nullptr) {
        entrance->SetActive(true);
    }
}

// Deals in reverse, because ActiveMoney counts down from the highest used slot. With three types
// and five slots, slots 3 and 4 are cleared, then types 0, 1 and 2 go to slots 2, 1 and 0. Three
// notes left means slot 2, so the first type in the list is played first.
void GameFieldManager::SetMoneyTypes(const std::vector<MoneyTypes>& types,
                                     const std::vector<GameMechBehaviours::GameItems::NoteDetails>& notes) {
    const int n = static_cast<int>(types.size());
    const int count = static_cast<int>(_links.MoneyBehaviours.size());
    if (_links.Looks != nullptr) {
        _links.Looks->BeginDeal();
    }
    if (n > count) {
        Ctx().GetLog().Error("GameFieldManager: the level has more notes than the field");
    }
    // Slots past the end of the list are given no type, so they do not keep one from an earlier
    // level.
    for (int i = n; i < count; ++i) {
        _links.MoneyBehaviours[static_cast<std::size_t>(i)]->SetData(std::nullopt);
    }
    for (int i = 0; i < n && n - 1 - i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The details may be fewer than the types, or absent; a note without an entry gets default
        // details.
        _links.MoneyBehaviours[static_cast<std::size_t>(n - 1 - i)]->SetData(
            types[at], at < notes.size() ? notes[at] : GameMechBehaviours::GameItems::NoteDetails{});
    }
    if (_links.Looks != nullptr) {
        _links.Looks->EndDeal();
    }
}

void GameFieldManager::OnMoneyEntranceAnimEventOccured(const std::string& eventTag) {
    if (eventTag == "MoneyEntranceCompleted") {
        UpdateActiveMoneyItem();
    }
}

void GameFieldManager::OnMoneyCountChanged() { UpdateActiveMoneyItem(); }

// The count left is one-based and the slots zero-based: 3 left gives slot 2, 1 left gives slot 0.
// A count of zero, or one larger than the field, gives nullptr, so callers must check the result.
MoneyBehaviour* GameFieldManager::ActiveMoney() const {
    if (!LevelManager::HasSession() || LevelManager::Session().IsMiniGame()) {
        return nullptr;
    }
    const int k = LevelManager::Session().CurrentLevelSessionMoneysLeftCount();
    if (k <= 0 || k > static_cast<int>(_links.MoneyBehaviours.size())) {
        return nullptr;
    }
    return _links.MoneyBehaviours[static_cast<std::size_t>(k - 1)];
}

// Does nothing when no note is in play, so it may be called after the last note is gone.
void GameFieldManager::UpdateActiveMoneyItem() {
    if (MoneyBehaviour* note = ActiveMoney()) {
        note->SetEnabled(true);
    }
}

void GameFieldManager::OnLevelSessionStarted() {
    if (LevelManager::Session().IsMiniGame()) {
        return;
    }
    ArmTutorialStep(0);
}

// Step 0 waits for the UV light and step 1 for the magnifying glass; then step 2 waits for
// shredding or step 3 for stacking, and either ends the chain.
void GameFieldManager::ArmTutorialStep(int step) {
    // Each step's handler removes itself when it runs; a new level re-arms
    // from the first step.
    _tutorialStep.Reset();
    switch (step) {
    case 0:
        _tutorialStep = UVLightBehaviour::Clicked.SubscribeOnce([this] {
            GameHooks::FinishTutorial();
            ArmTutorialStep(1);
        });
        break;
    case 1:
        _tutorialStep = MagnifyingGlassBehaviour::Clicked.SubscribeOnce([this] {
            GameHooks::FinishTutorial();
            MoneyBehaviour* note = ActiveMoney();
            // With no note to judge, the chain stops here until a session start arms step 0 again.
            if (note == nullptr) {
                return;
            }
            // The note in play decides the last step: an Ok note belongs on the stack, any other
            // in the shredder.
            ArmTutorialStep(note->MoneyType() == MoneyTypes::Ok ? 3 : 2);
        });
        break;
    case 2:
        _tutorialStep = MoneyBehaviour::MoneyShredded.SubscribeOnce([](MoneyTypes) { GameHooks::FinishTutorial(); });
        break;
    case 3:
        _tutorialStep = MoneyBehaviour::MoneyPlacedToStack.SubscribeOnce([](MoneyTypes) { GameHooks::FinishTutorial(); });
        break;
    default: return;
    }
    // Only the hint depends on the configured list. The step is armed either way, so the chain
    // advances for game types that show no hand.
    if (GameConfig::CanGameTutorialHand(LevelManager::Session().GameType())) {
        GameHooks::ShowTutorial(step, TutorialDelay);
    }
}

} // namespace Managers
