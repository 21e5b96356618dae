/*
 * Turns level JSON into checked level records and works out which notes win or lose a given level.
 * The shared level-file helper reads the text and calls ParseEntry per entry, which validates the
 * fields in turn and stops at the first error. Its last check runs PlanPayment, so a level that
 * gets through can be won from full piles. PlanPayment can also start from partly used piles,
 * since it takes the notes left as an argument.
 */
#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"

#include "engine/json/Json.h"
#include "game/minigames/framework/LevelFile.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <set>

namespace AutomatShoppingMiniGame {
namespace {

using Engine::Json;
using Levels = std::vector<AutomatShoppingLevel>;

// Integers other than the four face values give nothing, as do non-integer values, so the cast
// back to int in Value yields a real note value.
std::optional<AutomatPriceTypes> ParsePrice(const Json& value) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    switch (value.get<int>()) {
    case 10: return AutomatPriceTypes::Price_10;
    case 20: return AutomatPriceTypes::Price_20;
    case 50: return AutomatPriceTypes::Price_50;
    case 100: return AutomatPriceTypes::Price_100;
    default: return std::nullopt;
    }
}

std::optional<SaledObject> ParseSaledObject(const Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string name = value.get<std::string>();
    if (name == "YellowStar") return SaledObject::YellowStar;
    if (name == "GreenDiamond") return SaledObject::GreenDiamond;
    if (name == "WhiteDiamond") return SaledObject::WhiteDiamond;
    return std::nullopt;
}

// The where text prefixes the messages built here, so an error points at the entry it came from.
Engine::Result<AutomatShoppingLevel> ParseEntry(const Json& entry, const std::string& where) {
    using R = Engine::Result<AutomatShoppingLevel>;
    if (!entry.is_object()) {
        return R::Error(fmt::format("{}: not an object", where));
    }
    AutomatShoppingLevel level;
    if (!entry.contains("saledObject")) {
        return R::Error(fmt::format("{}: missing \"saledObject\"", where));
    }
    const auto item = ParseSaledObject(entry["saledObject"]);
    if (!item) {
        return R::Error(fmt::format("{}: unknown \"saledObject\" {}", where, entry["saledObject"].dump()));
    }
    level.saledObject = *item;
    // The pairs hold pointers into the local level, so writing through field fills that pile's
    // price. Piles are checked left to right and the first bad one is reported.
    for (auto [key, field] : {std::pair{"leftStackPrice", &level.leftStackPrice},
                              std::pair{"midStackPrice", &level.midStackPrice},
                              std::pair{"rightStackPrice", &level.rightStackPrice}}) {
        if (!entry.contains(key)) {
            return R::Error(fmt::format("{}: missing \"{}\"", where, key));
        }
        const auto price = ParsePrice(entry[key]);
        if (!price) {
            return R::Error(fmt::format("{}: \"{}\" must be 10, 20, 50 or 100, not {}", where, key, entry[key].dump()));
        }
        *field = *price;
    }
    auto total = Engine::JsonUtil::GetInt(entry, "totalPrice", where);
    if (!total) {
        return R::Error(total.ErrorMessage());
    }
    // Zero has to be refused here, because PlanPayment would accept it with an empty plan and the
    // level would need no note at all.
    if (total.Value() <= 0) {
        return R::Error(fmt::format("{}: \"totalPrice\" must be positive, not {}", where, total.Value()));
    }
    level.totalPrice = total.Value();
    // Uses the default full piles of six notes. Piles of 20, 50 and 100 cannot make 30, and three
    // piles of 10 stop at 180, so a price of 190 is refused as well.
    if (!PlanPayment(level, true)) {
        return R::Error(fmt::format("{}: a price of {} cannot be paid exactly with piles of {}, {} and {}", where,
                                    level.totalPrice, Value(level.leftStackPrice), Value(level.midStackPrice),
                                    Value(level.rightStackPrice)));
    }
    return R::Ok(level);
}

} // namespace

AutomatPriceTypes AutomatShoppingLevel::PriceOf(Side side) const {
    switch (side) {
    case Side::Left: return leftStackPrice;
    case Side::Mid: return midStackPrice;
    case Side::Right: return rightStackPrice;
    }
    // Reached just for a value outside the enumerators, so the function returns something on every
    // path.
    return leftStackPrice;
}

// The order follows the numeric values of Side, which lets PlanPayment turn an array index
// straight into a Side.
std::array<int, 3> AutomatShoppingLevel::Denominations() const {
    return {Value(leftStackPrice), Value(midStackPrice), Value(rightStackPrice)};
}

std::optional<std::vector<Side>> PlanPayment(const AutomatShoppingLevel& level, bool toWin,
                                             const NotesLeft& notesLeft) {
    const std::array<int, 3> prices = level.Denominations();
    const int smallest = *std::min_element(prices.begin(), prices.end());
    if (toWin) {
        // Every note is worth at least the smallest pile, so while notes of
        // an exact set remain the remainder is fillable: any order works.
        std::optional<std::array<int, 3>> best;
        // Tries all combinations, at most 7 x 7 x 7 = 343 with full piles. For a price of 30 and
        // piles of 10, 20 and 50, one 10 plus one 20 is found first, and three 10s do not replace
        // it because they need more notes.
        for (int a = 0; a <= notesLeft[0]; ++a) {
            for (int b = 0; b <= notesLeft[1]; ++b) {
                for (int c = 0; c <= notesLeft[2]; ++c) {
                    if (a * prices[0] + b * prices[1] + c * prices[2] != level.totalPrice) {
                        continue;
                    }
                    // The strict comparison keeps the first of equally short sets, which is the
                    // one taking fewer notes from the left pile.
                    if (!best || a + b + c < (*best)[0] + (*best)[1] + (*best)[2]) {
                        best = std::array<int, 3>{a, b, c};
                    }
                }
            }
        }
        if (!best) {
            return std::nullopt;
        }
        std::vector<Side> plan;
        // Expands the counts into a list grouped by side: {1, 1, 0} becomes Left, Mid.
        for (int s = 0; s < 3; ++s) {
            plan.insert(plan.end(), static_cast<std::size_t>((*best)[s]), static_cast<Side>(s));
        }
        return plan;
    }
    // To lose: depth first, largest note first so that the loss comes
    // soon, each state (remainder, notes left) seen once.
    std::array<int, 3> order{0, 1, 2};
    // Sorts pile indices rather than prices, so the side is still known. Piles of equal value keep
    // their left-to-right order.
    std::stable_sort(order.begin(), order.end(), [&prices](int a, int b) { return prices[a] > prices[b]; });
    std::array<int, 3> left = notesLeft;
    std::set<std::array<int, 4>> seen;
    std::vector<Side> path;
    std::function<bool(int)> search = [&](int remainder) {
        // A state that was entered before has already failed or is still being explored, so it is
        // not searched again.
        if (!seen.insert({remainder, left[0], left[1], left[2]}).second) {
            return false;
        }
        for (int s : order) {
            if (left[s] == 0) {
                continue;
            }
            const int after = remainder - prices[s];
            path.push_back(static_cast<Side>(s));
            // One test covers both losses, since an overpayment makes the remainder negative. With
            // a price of 30 and piles of 10, 20 and 50, the first try is 50, which leaves -20, and
            // the plan is just Right. Exactly zero would be a win and is passed over.
            if (after != 0 && after < smallest) {
                return true;
            }
            if (after > 0) {
                // The note is taken for the deeper search and put back if that fails, so left
                // matches path whenever the next pile is tried.
                --left[s];
                if (search(after)) {
                    return true;
                }
                ++left[s];
            }
            path.pop_back();
        }
        return false;
    };
    if (search(level.totalPrice)) {
        return path;
    }
    return std::nullopt;
}

Engine::Result<Levels> AutomatShoppingLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<AutomatShoppingLevel>(text, sourceName, ParseEntry);
}

Engine::Result<Levels> AutomatShoppingLevels::Load(const std::filesystem::path& file) {
    return Utilities::LevelFile::Load<AutomatShoppingLevel>(file, ParseEntry);
}

std::filesystem::path AutomatShoppingLevels::DefaultFile() { return Utilities::LevelFile::AssetPath("automat_shopping.json"); }

} // namespace AutomatShoppingMiniGame
