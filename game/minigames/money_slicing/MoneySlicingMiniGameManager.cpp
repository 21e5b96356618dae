/*
 * Keeps the score and the goal text of a slicing level and ends it when the belt runs empty.
 * Activation picks the note template for the level and subscribes to the static events of the
 * notes, the bundles and the treadmill; deactivation drops those subscriptions. Ruined and bundled
 * notes both give score, and the level finishes with success either way.
 */
#include "game/minigames/money_slicing/MoneySlicingMiniGameManager.h"

#include "engine/app/Context.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/money_slicing/MoneyBehaviour.h"
#include "game/minigames/money_slicing/MoneyTrioBehaviour.h"
#include "game/minigames/money_slicing/TreadmillBehaviour.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneySlicing {

MoneySlicingMiniGameManager::~MoneySlicingMiniGameManager() {
    // Only the current instance clears the shared state. If another manager has been activated
    // since, destroying this one must not take away its template.
    if (_instance == this) {
        _instance = nullptr;
        _moneyPrefab = MoneyNotePrefab{};
    }
}

InputControllers::InputEventHandler* MoneySlicingMiniGameManager::InputEventHandler() {
    return _instance != nullptr ? _instance->_links.InputEventHandler : nullptr;
}

void MoneySlicingMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _instance = this;
    // Drops subscriptions left from an earlier activation, which would otherwise score each note
    // twice.
    _subscriptions.clear();
    _subscriptions.push_back(MoneyBehaviour::Corrupted.Subscribe([this] { GainScore(CorruptedScore); }));
    _subscriptions.push_back(MoneyTrioBehaviour::MoneyPlaced.Subscribe([this] { OnMoneyPlaced(); }));
    _subscriptions.push_back(TreadmillBehaviour::NoMoneysLeft.Subscribe([this] { OnNoMoneysLeft(); }));
    if (_links.MoneyPrefabs.empty()) {
        Ctx().GetLog().Error("MoneySlicingMiniGameManager: no note templates");
        _moneyPrefab = MoneyNotePrefab{};
        return;
    }
    const int count = static_cast<int>(_links.MoneyPrefabs.size());
    // Wraps the level index round the templates, negative ones included: with three templates, 4
    // gives 1 and -1 gives 2.
    const int index = ((minigameLevelIndex % count) + count) % count;
    _moneyPrefab = _links.MoneyPrefabs[static_cast<std::size_t>(index)];
    _placed = 0;
    ShowGoal();
}

void MoneySlicingMiniGameManager::OnMoneyPlaced() {
    ++_placed;
    ShowGoal();
    GainScore(PlacedScore);
}

void MoneySlicingMiniGameManager::ShowGoal() {
    if (_links.GoalText != nullptr) {
        _links.GoalText->SetText(fmt::format("Bundled\n{}/{}", _placed, _moneyPrefab.TargetMoneyCount));
    }
}

void MoneySlicingMiniGameManager::OnJustAfterMiniGameActivated() { StartMiniGame(); }

void MoneySlicingMiniGameManager::OnJustBeforeMiniGameDeActivated() { _subscriptions.clear(); }

void MoneySlicingMiniGameManager::OnNoMoneysLeft() {
    // Lets only the first empty-belt event schedule the finish; a repeat during the delay would
    // schedule a second one.
    if (_finishing) {
        return;
    }
    _finishing = true;
    Ctx().Tweens().DelayedCall(Owner(), FinishDelay, [this] { FinishMiniGame(true); });
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
