#include "game/minigames/money_fishing/MoneyFishingLevelBehaviour.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneyFishing {

void MoneyFishingLevelBehaviour::StartLevel() {
    // The count is what the level holds: a count set apart from the notes
    // would end the level early or never.
    const int notes = static_cast<int>(_decks.size());
    if (totalFishCount != notes) {
        Ctx().GetLog().Warning(
            fmt::format("Money fishing: level \"{}\" counts {} notes but holds {}", Owner().Name, totalFishCount, notes));
        totalFishCount = notes;
    }
    levelData.totalFishCount = totalFishCount;
    Owner().SetActive(true);
    _levelStarted = true;
}

void MoneyFishingLevelBehaviour::Update() {
    if (!_levelStarted || _rotationAppliedTransform == nullptr) {
        return;
    }
    const Engine::Quat turn = Engine::MathUtil::AngleAxis(_rotationSpeed * Ctx().GetTime().DeltaTime(), Engine::Vectors::Up);
    _rotationAppliedTransform->SetRotation(turn * _rotationAppliedTransform->Rotation());
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
