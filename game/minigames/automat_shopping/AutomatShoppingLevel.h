#pragma once

#include "engine/core/Result.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace AutomatShoppingMiniGame {

// A note's face value.
enum class AutomatPriceTypes { Price_10 = 10, Price_20 = 20, Price_50 = 50, Price_100 = 100 };
// The three pile places in front of the machine.
enum class Side { Left = 0, Mid = 1, Right = 2 };
// What the machine sells in a level.
enum class SaledObject { YellowStar = 0, GreenDiamond = 1, WhiteDiamond = 2 };

inline int Value(AutomatPriceTypes price) { return static_cast<int>(price); }

struct AutomatShoppingLevel {
    SaledObject saledObject = SaledObject::YellowStar;
    AutomatPriceTypes leftStackPrice = AutomatPriceTypes::Price_10;
    AutomatPriceTypes midStackPrice = AutomatPriceTypes::Price_20;
    AutomatPriceTypes rightStackPrice = AutomatPriceTypes::Price_50;
    int totalPrice = 30;

    AutomatPriceTypes PriceOf(Side side) const;
    std::array<int, 3> Denominations() const;
};

// How many notes each pile holds.
inline constexpr int PileSize = 6;

// Notes each pile (left, middle, right) still holds.
using NotesLeft = std::array<int, 3>;
inline constexpr NotesLeft FullPiles{PileSize, PileSize, PileSize};

// The sides to insert, in order, that end the level as asked: paying
// exactly the level's totalPrice (win), or over-paying / leaving a remainder
// no pile can fill (lose). Each pile gives at most the notes it has left;
// nothing when no such sequence exists. The winning plan uses as few notes
// as it can.
std::optional<std::vector<Side>> PlanPayment(const AutomatShoppingLevel& level, bool toWin,
                                             const NotesLeft& notesLeft = FullPiles);

// The level list of assets/minigames/automat_shopping.json. Every level is
// checked: a price that cannot be paid exactly with the piles is refused
// with the file and entry named.
class AutomatShoppingLevels {
public:
    AutomatShoppingLevels() = delete;

    static Engine::Result<std::vector<AutomatShoppingLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<AutomatShoppingLevel>> Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

} // namespace AutomatShoppingMiniGame
