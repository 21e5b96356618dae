#pragma once

#include "engine/core/Result.h"
#include "game/core/LevelIDs.h"

#include <string>
#include <string_view>
#include <vector>

namespace Managers {

// The game's static configuration. Built-in values hold from first use;
// remote settings replace some of them once at start-up, before the game's
// managers are initialised. List getters return a copy; list setters store a
// new list built from what they are given.
class GameConfig {
public:
    using LevelIDs = GameMechBehaviours::Level::Enums::LevelIDs;

    GameConfig() = delete;

    static std::vector<LevelIDs> LevelOrder();
    static void SetLevelOrder(const std::vector<LevelIDs>& order);
    // The built-in 212-entry order (ten cycles of one A level and twenty blocks).
    static std::vector<LevelIDs> BuiltInLevelOrder();

    static std::vector<std::string> GamesHavingMoneyBubble();
    static std::vector<std::string> GamesHavingKeyBubble();
    static std::vector<std::string> GamesHavingTutorialHand();
    static void SetMoneyBubbleGames(const std::vector<std::string>& gameTypes);
    static void SetKeyBubbleGames(const std::vector<std::string>& gameTypes);
    static void SetTutorialHandGames(const std::vector<std::string>& gameTypes);

    static int MoneyScore();
    static void SetMoneyScore(int value);
    static int NormalChestMinScore();
    static void SetNormalChestMinScore(int value);
    static int NormalChestMaxScore();
    static void SetNormalChestMaxScore(int value);
    static int MegaChestMinScore();
    static void SetMegaChestMinScore(int value);
    static int MegaChestMaxScore();
    static void SetMegaChestMaxScore(int value);
    static int WheelTurnChance();
    static void SetWheelTurnCount(int value);
    static int RateUsShowInEachXCall();
    static void SetRateUsShowInEachXCall(int value);
    static int ShowRateUsAfterLevel();
    static void SetShowRateUsAfterLevel(int value);
    static bool IsDescriptionsActive();
    static void SetDescriptionStatus(bool active);
    static float AdShowWithADelayAmount();
    static void SetAdShowDelay(float seconds);

    // The description of a game type; empty for one without an entry ("AA"),
    // so that loading such a level never fails.
    static std::string GetMiniGameDescription(std::string_view gameType);
    // Exact, case-sensitive membership in the respective list.
    static bool CanGameShowMoneyBubble(std::string_view gameType);
    static bool CanGameShowKeyBubble(std::string_view gameType);
    static bool CanGameTutorialHand(std::string_view gameType);

    // A comma-separated list of identifier names ("Ba,Bb,Oa"), as the remote
    // "LevelOrder" value comes: an error names the first bad name; an empty
    // list is an error too (it is never applied).
    static Engine::Result<std::vector<LevelIDs>> ParseLevelOrder(std::string_view text);

    // Back to the built-in values; for tests and for a fresh start.
    static void ResetToBuiltIn();
};

} // namespace Managers
