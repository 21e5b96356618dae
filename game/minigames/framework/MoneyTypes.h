#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GameMechBehaviours::GameItems {

// The banknotes of the game-field levels, by value. Nested in the note as
// MoneyBehaviour::MoneyTypes; kept in its own header so that level data can
// list notes without pulling in the note's component.
enum class MoneyTypes : int {
    Ok = 0,      // genuine
    Doodled = 1, // scribbled on; shows through the magnifying glass
    Fake = 2,    // counterfeit; shows under the UV lamp
};

// What a level says of one note beyond its type: its denomination and, for
// a doodled or counterfeit note, the look it wears (a material name of the
// assets' pools; empty: one picked at random, as a note is dressed).
struct NoteDetails {
    static constexpr int DefaultValue = 100;
    int Value = DefaultValue;
    std::string Look;
};

inline std::string_view MoneyTypeName(MoneyTypes type) {
    switch (type) {
    case MoneyTypes::Ok: return "Ok";
    case MoneyTypes::Doodled: return "Doodled";
    case MoneyTypes::Fake: return "Fake";
    }
    return {};
}

inline std::optional<MoneyTypes> ParseMoneyType(std::string_view name) {
    for (MoneyTypes type : {MoneyTypes::Ok, MoneyTypes::Doodled, MoneyTypes::Fake}) {
        if (MoneyTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace GameMechBehaviours::GameItems
