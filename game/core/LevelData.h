#pragma once

#include "game/core/LevelIDs.h"
#include "game/minigames/framework/MiniGameTypes.h"
#include "game/minigames/framework/MoneyTypes.h"

#include <string>
#include <utility>
#include <vector>

namespace GameMechBehaviours::Level {

// One entry of the level table: which identifier plays which kind with which
// mini-game level index, or which banknotes a game-field level deals.
class LevelData {
public:
    using LevelIDs = Enums::LevelIDs;
    using MoneyTypes = GameItems::MoneyTypes;
    using MiniGameTypes = Managers::MiniGameTypes;

    LevelData() = default;
    LevelData(bool isMiniGame, MiniGameTypes miniGameType) : _isMiniGame(isMiniGame), _miniGameType(miniGameType) {}
    LevelData(std::string levelName, LevelIDs levelID, bool isMiniGame, std::vector<MoneyTypes> moneyTypesList,
              MiniGameTypes miniGameType, int miniGameLevelIndex, std::vector<GameItems::NoteDetails> notes = {})
        : _levelName(std::move(levelName)),
          _levelID(levelID),
          _isMiniGame(isMiniGame),
          _moneyTypesList(std::move(moneyTypesList)),
          _notes(std::move(notes)),
          _miniGameType(miniGameType),
          _miniGameLevelIndex(miniGameLevelIndex) {
        _notes.resize(_moneyTypesList.size());
    }

    const std::string& LevelName() const { return _levelName; }
    LevelIDs LevelID() const { return _levelID; }
    const std::vector<MoneyTypes>& MoneyTypesList() const { return _moneyTypesList; }
    // One for each banknote of MoneyTypesList, in the same order.
    const std::vector<GameItems::NoteDetails>& Notes() const { return _notes; }
    MiniGameTypes MiniGameType() const { return _miniGameType; }
    int MiniGameLevel() const { return _miniGameLevelIndex; }
    bool IsMiniGame() const { return _isMiniGame; }

private:
    std::string _levelName; // a label for people; code never reads it
    LevelIDs _levelID = LevelIDs::Aa;
    bool _isMiniGame = false;
    std::vector<MoneyTypes> _moneyTypesList;
    std::vector<GameItems::NoteDetails> _notes;
    MiniGameTypes _miniGameType = MiniGameTypes::MoneySorting;
    int _miniGameLevelIndex = 0;
};

} // namespace GameMechBehaviours::Level
