/*
 * Maps look names to the art styles that draw them and to how easily they are missed, from
 * constant tables. Doodles and flaws have a table each, and both the lookups and the name lists
 * read it, so a new row becomes known to all of them at once.
 */
#include "game/minigames/framework/BanknoteLooks.h"

#include <algorithm>

namespace Utilities {
namespace {

using Engine::Art::CounterfeitFlaw;
using Engine::Art::DoodleStyle;

// One row of a look table; Style is the doodle or the flaw enum, so the two kinds cannot be mixed
// in one table.
template <typename Style>
struct Named {
    const char* Name;
    Style Value;
    int Subtlety;
};

// From the look that leaps out (1) to the one a quick glance misses (3).
constexpr Named<DoodleStyle> Doodles[] = {
    {"DoodleScribble", DoodleStyle::Scribble, 1},     {"DoodleHearts", DoodleStyle::Hearts, 1},
    {"DoodleMoustache", DoodleStyle::Moustache, 2},   {"DoodleCrossedOut", DoodleStyle::CrossedOut, 2},
    {"DoodleSignature", DoodleStyle::Signature, 3},
};

constexpr Named<CounterfeitFlaw> Flaws[] = {
    {"FakeUVGlowingPaper", CounterfeitFlaw::GlowingPaper, 1},   {"FakeUVWrongTint", CounterfeitFlaw::WrongTint, 1},
    {"FakeUVNoStrip", CounterfeitFlaw::MissingStrip, 2},        {"FakeUVWrongPortrait", CounterfeitFlaw::WrongPortrait, 2},
    {"FakeUVBlurred", CounterfeitFlaw::Blurred, 3},             {"FakeUVMisprint", CounterfeitFlaw::Misprint, 3},
};

constexpr int Values[] = {5, 10, 20, 50, 100, 200, 500};

// Compares the whole name, case included, and returns nothing when no row matches; N is taken from
// the table, so rows can be added freely.
template <typename Style, std::size_t N>
std::optional<Style> Find(const Named<Style> (&table)[N], std::string_view name) {
    for (const auto& entry : table) {
        if (name == entry.Name) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

template <typename Style, std::size_t N>
std::vector<std::string> Names(const Named<Style> (&table)[N]) {
    std::vector<std::string> names;
    for (const auto& entry : table) {
        names.emplace_back(entry.Name);
    }
    return names;
}

} // namespace

std::optional<DoodleStyle> BanknoteLooks::Doodle(std::string_view name) { return Find(Doodles, name); }
std::optional<CounterfeitFlaw> BanknoteLooks::Flaw(std::string_view name) { return Find(Flaws, name); }
std::vector<std::string> BanknoteLooks::DoodleNames() { return Names(Doodles); }
std::vector<std::string> BanknoteLooks::FlawNames() { return Names(Flaws); }

// Searches the doodles first, then the flaws: "FakeUVBlurred" is passed over in the first table
// and gives 3 from the second.
int BanknoteLooks::Subtlety(std::string_view name) {
    for (const auto& entry : Doodles) {
        if (name == entry.Name) {
            return entry.Subtlety;
        }
    }
    for (const auto& entry : Flaws) {
        if (name == entry.Name) {
            return entry.Subtlety;
        }
    }
    return 1;
}

bool BanknoteLooks::IsDenomination(int value) { return std::find(std::begin(Values), std::end(Values), value) != std::end(Values); }
std::vector<int> BanknoteLooks::Denominations() { return {std::begin(Values), std::end(Values)}; }

} // namespace Utilities
