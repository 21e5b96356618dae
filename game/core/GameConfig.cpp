/*
 * Holds the game's tunable values in one static Settings object, which every getter and setter
 * reaches through Current(). Defaults come from the member initialisers, with the level order
 * generated by BuiltInLevelOrder. ParseLevelOrder only turns text into a list; the caller passes
 * the result to SetLevelOrder to make it count. ResetToBuiltIn puts all defaults back at once.
 */
#include "game/core/GameConfig.h"

#include "game/minigames/framework/MiniGameKinds.h"

#include <algorithm>
#include <fmt/format.h>
#include <array>
#include <utility>

namespace Managers {
namespace {

using GameMechBehaviours::Level::Enums::LevelIDs;
using GameMechBehaviours::Level::Enums::ParseLevelID;

const std::vector<std::string>& BuiltInBubbleGames() {
    static const std::vector<std::string> games{"B", "C", "E", "F", "H", "I", "K", "M", "N", "P", "R", "U"};
    return games;
}

// One entry for each letter from A to W, 23 in all.
std::vector<std::string> BuiltInTutorialHandGames() {
    std::vector<std::string> games;
    for (char c = 'A'; c <= 'W'; ++c) {
        games.emplace_back(1, c);
    }
    return games;
}

// The game field's own; each mini-game kind's comes with its registration.
constexpr std::string_view GameFieldType = "A";
constexpr std::string_view GameFieldDescription = "Detect Fake Money";

// The initialisers run for each new Settings, so a fresh object always carries the full defaults;
// ResetToBuiltIn relies on this.
struct Settings {
    std::vector<LevelIDs> LevelOrder = GameConfig::BuiltInLevelOrder();
    std::vector<std::string> MoneyBubbleGames = BuiltInBubbleGames();
    std::vector<std::string> KeyBubbleGames = BuiltInBubbleGames();
    std::vector<std::string> TutorialHandGames = BuiltInTutorialHandGames();
    int MoneyScore = 10;
    int NormalChestMinScore = 50;
    int NormalChestMaxScore = 500;
    int MegaChestMinScore = 750;
    int MegaChestMaxScore = 1500;
    int WheelTurnChance = 3;
    int RateUsShowInEachXCall = 3;
    int ShowRateUsAfterLevel = 8;
    bool IsDescriptionsActive = false;
    float AdShowWithADelayAmount = 0.0f;
};

// Built on the first call, so the settings are ready even when other static initialisers ask for
// them. The setters write through the returned reference.
Settings& Current() {
    static Settings settings;
    return settings;
}

// Exact, case-sensitive match: "b" is not found in a list holding "B".
bool Contains(const std::vector<std::string>& list, std::string_view gameType) {
    return std::find(list.begin(), list.end(), gameType) != list.end();
}

} // namespace

std::vector<LevelIDs> GameConfig::BuiltInLevelOrder() {
    // Ten cycles. Cycle 1 opens with Aa Ab Ac, cycles 2..10 with Ad..Al; then
    // one level of each block B..V except R, with the variant letter of the
    // cycle: D always a, N runs d a b c, the others a b c.
    constexpr std::string_view Blocks = "BCDEFGHIJKLMNOPQSTUV";
    std::vector<LevelIDs> order;
    // 3 openers in cycle 1, 1 in each of the other 9, and 20 blocks in each of 10 cycles: 3 + 9 +
    // 200 = 212.
    order.reserve(212);
    for (int cycle = 1; cycle <= 10; ++cycle) {
        if (cycle == 1) {
            for (const char* name : {"Aa", "Ab", "Ac"}) {
                // The result is used unchecked, so each name built in this method must be one
                // ParseLevelID knows.
                order.push_back(*ParseLevelID(name));
            }
        } else {
            // Cycle 2 gives Ad and cycle 10 gives Ad + 8, which is Al. This needs Ad to Al to stay
            // consecutive in LevelIDs.
            order.push_back(static_cast<LevelIDs>(static_cast<int>(LevelIDs::Ad) + cycle - 2));
        }
        for (const char block : Blocks) {
            // Cycles 1, 2, 3 give a, b, c; cycle 4 starts again at a, and cycle 10 ends on a.
            char letter = static_cast<char>('a' + (cycle - 1) % 3);
            if (block == 'D') {
                letter = 'a';
            } else if (block == 'N') {
                // Four variants, so the period is 4: cycle 1 gives d, cycle 2 a, cycle 5 d again,
                // cycle 10 a.
                letter = "dabc"[(cycle - 1) % 4];
            }
            // The braces make a string of these two characters, such as "Ba". Parentheses would
            // pick the constructor taking a count and a character.
            const std::string name{block, letter};
            order.push_back(*ParseLevelID(name));
        }
    }
    return order;
}

// Returns a copy, so changing it leaves the settings as they are; the game lists below do the
// same.
std::vector<LevelIDs> GameConfig::LevelOrder() { return Current().LevelOrder; }
void GameConfig::SetLevelOrder(const std::vector<LevelIDs>& order) { Current().LevelOrder = order; }

std::vector<std::string> GameConfig::GamesHavingMoneyBubble() { return Current().MoneyBubbleGames; }
std::vector<std::string> GameConfig::GamesHavingKeyBubble() { return Current().KeyBubbleGames; }
std::vector<std::string> GameConfig::GamesHavingTutorialHand() { return Current().TutorialHandGames; }
void GameConfig::SetMoneyBubbleGames(const std::vector<std::string>& gameTypes) {
    Current().MoneyBubbleGames = gameTypes;
}
void GameConfig::SetKeyBubbleGames(const std::vector<std::string>& gameTypes) { Current().KeyBubbleGames = gameTypes; }
void GameConfig::SetTutorialHandGames(const std::vector<std::string>& gameTypes) {
    Current().TutorialHandGames = gameTypes;
}

int GameConfig::MoneyScore() { return Current().MoneyScore; }
void GameConfig::SetMoneyScore(int value) { Current().MoneyScore = value; }
int GameConfig::NormalChestMinScore() { return Current().NormalChestMinScore; }
void GameConfig::SetNormalChestMinScore(int value) { Current().NormalChestMinScore = value; }
int GameConfig::NormalChestMaxScore() { return Current().NormalChestMaxScore; }
void GameConfig::SetNormalChestMaxScore(int value) { Current().NormalChestMaxScore = value; }
int GameConfig::MegaChestMinScore() { return Current().MegaChestMinScore; }
void GameConfig::SetMegaChestMinScore(int value) { Current().MegaChestMinScore = value; }
int GameConfig::MegaChestMaxScore() { return Current().MegaChestMaxScore; }
void GameConfig::SetMegaChestMaxScore(int value) { Current().MegaChestMaxScore = value; }
int GameConfig::WheelTurnChance() { return Current().WheelTurnChance; }
// Sets the value that WheelTurnChance() returns.
void GameConfig::SetWheelTurnCount(int value) { Current().WheelTurnChance = value; }
int GameConfig::RateUsShowInEachXCall() { return Current().RateUsShowInEachXCall; }
void GameConfig::SetRateUsShowInEachXCall(int value) { Current().RateUsShowInEachXCall = value; }
int GameConfig::ShowRateUsAfterLevel() { return Current().ShowRateUsAfterLevel; }
void GameConfig::SetShowRateUsAfterLevel(int value) { Current().ShowRateUsAfterLevel = value; }
bool GameConfig::IsDescriptionsActive() { return Current().IsDescriptionsActive; }
void GameConfig::SetDescriptionStatus(bool active) { Current().IsDescriptionsActive = active; }
float GameConfig::AdShowWithADelayAmount() { return Current().AdShowWithADelayAmount; }
void GameConfig::SetAdShowDelay(float seconds) { Current().AdShowWithADelayAmount = seconds; }

std::string GameConfig::GetMiniGameDescription(std::string_view gameType) {
    // The game field is not among the registered mini-game kinds, so it is answered first. An
    // unknown type gives an empty string.
    if (gameType == GameFieldType) {
        return std::string(GameFieldDescription);
    }
    const auto* kind = GameMechBehaviours::MiniGames::FindMiniGameKindByBlock(gameType);
    return kind != nullptr ? std::string(kind->Description) : std::string();
}

bool GameConfig::CanGameShowMoneyBubble(std::string_view gameType) {
    return Contains(Current().MoneyBubbleGames, gameType);
}
bool GameConfig::CanGameShowKeyBubble(std::string_view gameType) { return Contains(Current().KeyBubbleGames, gameType); }
bool GameConfig::CanGameTutorialHand(std::string_view gameType) {
    return Contains(Current().TutorialHandGames, gameType);
}

// Reads level names separated by commas, with spaces around them ignored. The first unknown name
// fails the whole text, so no partial list is returned. "Aa, Ab," gives two levels, as one
// trailing comma is allowed.
Engine::Result<std::vector<LevelIDs>> GameConfig::ParseLevelOrder(std::string_view text) {
    using R = Engine::Result<std::vector<LevelIDs>>;
    std::vector<LevelIDs> order;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma, find returns npos, which min turns into the end of the text.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view name = text.substr(start, comma - start);
        while (!name.empty() && name.front() == ' ') {
            name.remove_prefix(1);
        }
        while (!name.empty() && name.back() == ' ') {
            name.remove_suffix(1);
        }
        // Only an empty last entry is skipped. An empty one before a comma, as in "Aa,,Ab", still
        // goes to ParseLevelID.
        if (!name.empty() || comma < text.size()) {
            const auto id = ParseLevelID(name);
            if (!id) {
                // order.size() is the number of entries read so far, so the reported position
                // counts from 0.
                return R::Error(fmt::format("LevelOrder: entry {}: unknown level identifier \"{}\"", order.size(), name));
            }
            order.push_back(*id);
        }
        // After the last entry this is one past the text's size, which ends the loop.
        start = comma + 1;
    }
    // Reached for an empty text or one of spaces only.
    if (order.empty()) {
        return R::Error("LevelOrder: the list is empty");
    }
    return R::Ok(std::move(order));
}

// Assigns over the same object, so everything set since start-up is lost, the level order and game
// lists included.
void GameConfig::ResetToBuiltIn() { Current() = Settings{}; }

} // namespace Managers
