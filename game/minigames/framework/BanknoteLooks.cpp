#include "game/minigames/framework/BanknoteLooks.h"

#include <algorithm>

namespace Utilities {
namespace {

using Engine::Art::CounterfeitFlaw;
using Engine::Art::DoodleStyle;

template <typename Style>
struct Named {
    const char* Name;
    Style Value;
};

constexpr Named<DoodleStyle> Doodles[] = {
    {"DoodleScribble", DoodleStyle::Scribble},   {"DoodleMoustache", DoodleStyle::Moustache},
    {"DoodleHearts", DoodleStyle::Hearts},       {"DoodleSignature", DoodleStyle::Signature},
    {"DoodleCrossedOut", DoodleStyle::CrossedOut},
};

constexpr Named<CounterfeitFlaw> Flaws[] = {
    {"FakeUVGlowingPaper", CounterfeitFlaw::GlowingPaper}, {"FakeUVNoStrip", CounterfeitFlaw::MissingStrip},
    {"FakeUVWrongTint", CounterfeitFlaw::WrongTint},       {"FakeUVBlurred", CounterfeitFlaw::Blurred},
    {"FakeUVWrongPortrait", CounterfeitFlaw::WrongPortrait}, {"FakeUVMisprint", CounterfeitFlaw::Misprint},
};

constexpr int Values[] = {5, 10, 20, 50, 100, 200, 500};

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

bool BanknoteLooks::IsDenomination(int value) { return std::find(std::begin(Values), std::end(Values), value) != std::end(Values); }
std::vector<int> BanknoteLooks::Denominations() { return {std::begin(Values), std::end(Values)}; }

} // namespace Utilities
