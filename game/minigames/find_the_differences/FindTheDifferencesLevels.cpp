/*
 * Turns level JSON into checked DifferencesLevel values and works out where their marks sit and
 * how the fake note prints them. Load reads a file and passes its text to Parse, which uses
 * ParseLevel as the entry parser; that relies on ParseMark and ReadName and stops at the first
 * error with a message saying where it arose. Spacing is measured in world units through
 * LocalPoint, the same mapping the template uses to place marks. Fallback bypasses the parser, so
 * its values must keep the same rules by hand.
 */
#include "game/minigames/find_the_differences/FindTheDifferencesLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace GameMechBehaviours::MiniGames::FindTheDifferences {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<DifferencesLevel>;

// FakeMark steps through the enum by this table's size, so the table needs one row for each
// MarkShape and the enum values must run from 0 without gaps.
constexpr std::array<std::pair<const char*, MarkShape>, 5> ShapeNames{{
    {"Dot", MarkShape::Dot},
    {"Square", MarkShape::Square},
    {"Ring", MarkShape::Ring},
    {"Bar", MarkShape::Bar},
    {"Bead", MarkShape::Bead},
}};
// FakeMark wraps colours at this table's size, so a new MarkColor needs a row here as well.
constexpr std::array<std::pair<const char*, MarkColor>, 6> ColorNames{{
    {"Red", MarkColor::Red},
    {"Blue", MarkColor::Blue},
    {"Gold", MarkColor::Gold},
    {"Purple", MarkColor::Purple},
    {"Green", MarkColor::Green},
    {"Black", MarkColor::Black},
}};
constexpr std::array<std::pair<const char*, DifferenceKind>, 5> KindNames{{
    {"Missing", DifferenceKind::Missing},
    {"Extra", DifferenceKind::Extra},
    {"Colour", DifferenceKind::Colour},
    {"Shape", DifferenceKind::Shape},
    {"Size", DifferenceKind::Size},
}};
constexpr std::array<int, 5> NoteValues{50, 100, 200, 500, 1000};

// Looks the text up by exact, case-sensitive match. While searching it gathers the names already
// passed, so that a failed search can list all the accepted ones in its message.
template <typename T, std::size_t N>
Result<T> ReadName(const Json& entry, const char* key, const std::array<std::pair<const char*, T>, N>& names,
                   const std::string& where) {
    auto text = Engine::JsonUtil::GetString(entry, key, where);
    if (!text) {
        return Result<T>::Error(text.ErrorMessage());
    }
    std::string known;
    for (const auto& [name, value] : names) {
        if (text.Value() == name) {
            return Result<T>::Ok(value);
        }
        known += known.empty() ? name : fmt::format(", {}", name);
    }
    return Result<T>::Error(fmt::format("{}: {} \"{}\" is not one of {}", where, key, text.Value(), known));
}

Result<NoteMark> ParseMark(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        return Result<NoteMark>::Error(fmt::format("{}: not an object", where));
    }
    NoteMark mark;
    // Both coordinates go through one loop, each paired with a pointer to the field it fills.
    for (const auto& [key, target] : {std::pair{"x", &mark.X}, std::pair{"y", &mark.Y}}) {
        auto value = Engine::JsonUtil::GetNumber(entry, key, where);
        if (!value) {
            return Result<NoteMark>::Error(value.ErrorMessage());
        }
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too. The check runs on the parsed value before it narrows to float.
        if (!(value.Value() >= -1.0 && value.Value() <= 1.0)) {
            return Result<NoteMark>::Error(
                fmt::format("{}: {} {} is off the note (it runs from -1 to 1)", where, key, value.Value()));
        }
        *target = static_cast<float>(value.Value());
    }
    auto shape = ReadName(entry, "shape", ShapeNames, where);
    if (!shape) {
        return Result<NoteMark>::Error(shape.ErrorMessage());
    }
    mark.Shape = shape.Value();
    auto color = ReadName(entry, "color", ColorNames, where);
    if (!color) {
        return Result<NoteMark>::Error(color.ErrorMessage());
    }
    mark.Color = color.Value();
    return Result<NoteMark>::Ok(mark);
}

float Distance(const NoteMark& a, const NoteMark& b) {
    const Engine::Vec3 d = FindTheDifferencesLevels::LocalPoint(a.X, a.Y) - FindTheDifferencesLevels::LocalPoint(b.X, b.Y);
    return std::sqrt(d.x * d.x + d.z * d.z);
}

// Differences are read before ornaments because each ornament is checked against the full list of
// them. One bad entry refuses the whole level.
Result<DifferencesLevel> ParseLevel(const Json& entry, const std::string& where) {
    using R = Result<DifferencesLevel>;
    if (!entry.is_object()) {
        return R::Error(fmt::format("{}: not an object", where));
    }
    DifferencesLevel level;
    auto note = Engine::JsonUtil::GetInt(entry, "note", where);
    if (!note) {
        return R::Error(note.ErrorMessage());
    }
    if (std::find(NoteValues.begin(), NoteValues.end(), note.Value()) == NoteValues.end()) {
        return R::Error(fmt::format("{}: note {} is not a denomination (50, 100, 200, 500, 1000)", where, note.Value()));
    }
    level.NoteValue = note.Value();

    // The contains test comes first, so the key is indexed only when it is there.
    if (!entry.contains("differences") || !entry["differences"].is_array() || entry["differences"].empty()) {
        return R::Error(fmt::format("{}: needs a non-empty \"differences\" list", where));
    }
    const Json& differences = entry["differences"];
    if (static_cast<int>(differences.size()) > FindTheDifferencesLevels::MaxDifferences) {
        return R::Error(fmt::format("{}: {} differences, more than {}", where, differences.size(),
                                    FindTheDifferencesLevels::MaxDifferences));
    }
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const std::string at = fmt::format("{}: difference {}", where, i);
        auto mark = ParseMark(differences[i], at);
        if (!mark) {
            return R::Error(mark.ErrorMessage());
        }
        // ParseMark has already refused an entry that is not an object, so the kind can be read
        // from it directly.
        auto kind = ReadName(differences[i], "kind", KindNames, at);
        if (!kind) {
            return R::Error(kind.ErrorMessage());
        }
        const DifferenceSpot spot{.Mark = mark.Value(), .Kind = kind.Value()};
        // Compares with the spots accepted so far, so the message blames the later of the two. A
        // gap of 0.3 in X alone gives 0.54 and is refused; 0.4 gives 0.72 and passes.
        for (std::size_t j = 0; j < level.Differences.size(); ++j) {
            if (Distance(spot.Mark, level.Differences[j].Mark) < FindTheDifferencesLevels::MinimumSpacing) {
                return R::Error(fmt::format("{}: too close to difference {} (their tap areas would overlap)", at, j));
            }
        }
        level.Differences.push_back(spot);
    }

    // Ornaments are optional: without the key the level has none, but a key that holds something
    // other than a list is an error.
    if (entry.contains("ornaments")) {
        const Json& ornaments = entry["ornaments"];
        if (!ornaments.is_array()) {
            return R::Error(fmt::format("{}: \"ornaments\" must be a list", where));
        }
        if (static_cast<int>(ornaments.size()) > FindTheDifferencesLevels::MaxOrnaments) {
            return R::Error(fmt::format("{}: {} ornaments, more than {}", where, ornaments.size(),
                                        FindTheDifferencesLevels::MaxOrnaments));
        }
        for (std::size_t i = 0; i < ornaments.size(); ++i) {
            const std::string at = fmt::format("{}: ornament {}", where, i);
            auto mark = ParseMark(ornaments[i], at);
            if (!mark) {
                return R::Error(mark.ErrorMessage());
            }
            for (std::size_t j = 0; j < level.Differences.size(); ++j) {
                if (Distance(mark.Value(), level.Differences[j].Mark) < FindTheDifferencesLevels::MinimumSpacing) {
                    return R::Error(fmt::format("{}: covers difference {}", at, j));
                }
            }
            // Ornaments may sit closer to each other, down to 0.4 units, than to a difference,
            // where the limit is 0.6.
            for (std::size_t j = 0; j < level.Ornaments.size(); ++j) {
                if (Distance(mark.Value(), level.Ornaments[j]) < FindTheDifferencesLevels::MinimumOrnamentSpacing) {
                    return R::Error(fmt::format("{}: overlaps ornament {}", at, j));
                }
            }
            level.Ornaments.push_back(mark.Value());
        }
    }
    return R::Ok(std::move(level));
}

} // namespace

std::filesystem::path FindTheDifferencesLevels::DefaultFile() {
    return Utilities::LevelFile::AssetPath("find_the_differences.json");
}

Result<Levels> FindTheDifferencesLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<Levels::value_type>(text, sourceName, ParseLevel);
}

Result<Levels> FindTheDifferencesLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

// The spots keep well over the minimum spacing: the closest pair, the first and the third, lie
// about 1.08 units apart.
DifferencesLevel FindTheDifferencesLevels::Fallback() {
    return DifferencesLevel{
        .NoteValue = 100,
        .Differences = {{.Mark = {.X = -0.6f, .Y = 0.4f, .Shape = MarkShape::Dot, .Color = MarkColor::Red},
                         .Kind = DifferenceKind::Missing},
                        {.Mark = {.X = 0.6f, .Y = -0.4f, .Shape = MarkShape::Square, .Color = MarkColor::Blue},
                         .Kind = DifferenceKind::Colour},
                        {.Mark = {.X = 0.0f, .Y = 0.5f, .Shape = MarkShape::Ring, .Color = MarkColor::Gold},
                         .Kind = DifferenceKind::Extra}},
        .Ornaments = {},
    };
}

// An x of 1 lands at 1.8 and a y of 1 at 0.78. The height stays 0, and callers add their own lift
// above the paper.
Engine::Vec3 FindTheDifferencesLevels::LocalPoint(float x, float y) {
    return Engine::Vec3(x * FaceHalfWidth, 0.0f, y * FaceHalfHeight);
}

// Steps the colour or shape to the next enum value and wraps at the end: Blue turns Gold, and
// Black (5) becomes (5 + 1) % 6 = 0, Red. With more than one row in each table the result must
// differ from the original. The position is kept, and Missing, Extra and Size return the mark
// unchanged; the template handles those by leaving out or enlarging a mark.
NoteMark FindTheDifferencesLevels::FakeMark(const DifferenceSpot& spot) {
    NoteMark mark = spot.Mark;
    if (spot.Kind == DifferenceKind::Colour) {
        mark.Color = static_cast<MarkColor>((static_cast<int>(mark.Color) + 1) % static_cast<int>(ColorNames.size()));
    } else if (spot.Kind == DifferenceKind::Shape) {
        mark.Shape = static_cast<MarkShape>((static_cast<int>(mark.Shape) + 1) % static_cast<int>(ShapeNames.size()));
    }
    return mark;
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
