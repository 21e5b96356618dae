/*
 * Converts level identifiers between names, numeric values and block positions. Names are split
 * into block letters and a variant letter, values into hundreds and remainder, and both directions
 * go through the same block arithmetic and the same IsLevelIDBlock test, so they accept the same
 * set. The overloads without a predicate pass ClaimedByAKind, which asks the mini-game kinds.
 */
#include "game/core/LevelIDs.h"

#include "game/minigames/framework/MiniGameKinds.h"

namespace GameMechBehaviours::Level::Enums {
namespace {

constexpr int Letters = 26;
constexpr int BlockPositionCount = Letters + Letters * Letters; // A..Z, AA..ZZ

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool ClaimedByAKind(std::string_view block) { return MiniGames::FindMiniGameKindByBlock(block) != nullptr; }

} // namespace

std::optional<int> LevelIDBlockPosition(std::string_view block) {
    if (block.empty() || block.size() > 2 || !IsUpper(block[0]) || !IsUpper(block.back())) {
        return std::nullopt;
    }
    if (block.size() == 1) {
        return block[0] - 'A';
    }
    // Two-letter blocks follow the 26 single ones: "BC" is 26 + 1 * 26 + 2 = 54.
    return Letters + (block[0] - 'A') * Letters + (block[1] - 'A');
}

std::string LevelIDBlockName(int position) {
    if (position < 0 || position >= BlockPositionCount) {
        return {};
    }
    if (position < Letters) {
        return std::string(1, static_cast<char>('A' + position));
    }
    // Undoes the step above: 54 leaves pair 28, and 28 / 26 = 1 gives 'B', 28 % 26 = 2 gives 'C'.
    const int pair = position - Letters;
    return {static_cast<char>('A' + pair / Letters), static_cast<char>('A' + pair % Letters)};
}

bool IsLevelIDBlock(std::string_view block) { return IsLevelIDBlock(block, ClaimedByAKind); }

bool IsLevelIDBlock(std::string_view block, const ClaimedBlocks& claimed) {
    const auto position = LevelIDBlockPosition(block);
    if (!position) {
        return false;
    }
    // The predicate is asked just for blocks past the named ones, so "A" to "AA" are valid without
    // any claim.
    return *position < LevelIDBlockCount || claimed(block);
}

bool IsLevelIDValue(int value) { return !LevelIDName(static_cast<LevelIDs>(value)).empty(); }

std::string LevelIDName(LevelIDs id) { return LevelIDName(id, ClaimedByAKind); }

std::string LevelIDName(LevelIDs id, const ClaimedBlocks& claimed) {
    const int value = static_cast<int>(id);
    // The sign is tested first because -1 / 100 is 0 and would otherwise pass as block A. A value
    // such as 126 fails on its remainder, 26.
    if (value < 0 || value % 100 >= LevelIDLetterCount || !IsLevelIDBlock(LevelIDBlockName(value / 100), claimed)) {
        return {};
    }
    std::string name = LevelIDBlockName(value / 100);
    name.push_back(static_cast<char>('a' + value % 100));
    return name;
}

std::optional<LevelIDs> ParseLevelID(std::string_view name) { return ParseLevelID(name, ClaimedByAKind); }

std::optional<LevelIDs> ParseLevelID(std::string_view name, const ClaimedBlocks& claimed) {
    if (name.size() < 2 || name.size() > 3) {
        return std::nullopt;
    }
    const char letter = name.back();
    if (letter < 'a' || letter > 'z') {
        return std::nullopt;
    }
    const std::string_view block = name.substr(0, name.size() - 1);
    if (!IsLevelIDBlock(block, claimed)) {
        return std::nullopt;
    }
    // The position can be dereferenced because IsLevelIDBlock has already rejected blocks without
    // one. With "BC" claimed, "BCd" gives 54 * 100 + 3 = 5403.
    return static_cast<LevelIDs>(*LevelIDBlockPosition(block) * 100 + (letter - 'a'));
}

std::string GameTypeOfName(std::string_view name) {
    if (name.size() < 2) {
        return std::string(name);
    }
    // The decrement in the condition makes the first index tested size - 2, so the last character
    // is never examined: "BCd" stops at 'C' and gives "BC".
    for (std::size_t i = name.size() - 1; i-- > 0;) {
        if (IsUpper(name[i])) {
            return std::string(name.substr(0, i + 1));
        }
    }
    return {};
}

std::string GameTypeOf(LevelIDs id) { return GameTypeOfName(LevelIDName(id)); }

} // namespace GameMechBehaviours::Level::Enums
