/*
 * Turns the level file's JSON text into a checked FindTheOddLevelList. Load reads the file and
 * hands its text to Parse, which walks levels and layers and leaves each layer to ParseLayer. The
 * first problem found ends the work and comes back as an error that names its place, so a caller
 * gets either a complete list or none.
 */
#include "game/minigames/find_the_odd/FindTheOddLevel.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <array>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace GameMechBehaviours::MiniGames::FindTheOdd {
namespace {

using Engine::Json;
using Engine::Result;

// Spelled as in the level file and matched whole and case-sensitively, so "green" is refused. A
// new LayerColorTypes value needs a row here, and a larger array size, before a file can use it.
constexpr std::array<std::pair<std::string_view, LayerColorTypes>, 5> ColorNames{{
    {"Green", LayerColorTypes::Green},
    {"Blue", LayerColorTypes::Blue},
    {"DarkOrange", LayerColorTypes::DarkOrange},
    {"Orange", LayerColorTypes::Orange},
    {"Purple", LayerColorTypes::Purple},
}};

// Gives nullopt for anything but a '#' and six hex digits; the caller words the error, since it
// knows the key.
std::optional<Engine::Color> ParseHexColor(const Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string text = value.get<std::string>();
    // Short forms such as "#fff" and forms with alpha are refused here, which also keeps the sum
    // below within 24 bits.
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up by four bits: "#ff8800" grows through 0xf, 0xff and
        // 0xff8 to 0xff8800.
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return Engine::Color::FromHex(rgb);
}

// Reads one layer; where is the path put before each message. The order counts: "notes" must be
// stored before "odd", whose upper limit it is.
Result<LayerData> ParseLayer(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        return Result<LayerData>::Error(fmt::format("{}: not an object", where));
    }
    LayerData layer;
    auto colorName = Engine::JsonUtil::GetString(entry, "color", where);
    if (!colorName) {
        return Result<LayerData>::Error(colorName.ErrorMessage());
    }
    const auto color = ParseLayerColor(colorName.Value());
    if (!color) {
        return Result<LayerData>::Error(fmt::format("{}: unknown layer colour \"{}\"", where, colorName.Value()));
    }
    layer.LayerColor = *color;
    auto notes = Engine::JsonUtil::GetInt(entry, "notes", where);
    if (!notes) {
        return Result<LayerData>::Error(notes.ErrorMessage());
    }
    // A layer needs a genuine note besides the counterfeit: the layer ends
    // when the first genuine note lands on the money stack.
    if (notes.Value() < 2 || notes.Value() > FindTheOddLevelList::NotesPerLayer) {
        return Result<LayerData>::Error(fmt::format("{}: \"notes\" must be 2 to {}, not {}", where,
                                                    FindTheOddLevelList::NotesPerLayer, notes.Value()));
    }
    layer.NoteCount = notes.Value();
    auto odd = Engine::JsonUtil::GetInt(entry, "odd", where);
    if (!odd) {
        return Result<LayerData>::Error(odd.ErrorMessage());
    }
    // An index that matches no note would leave nothing to find.
    if (odd.Value() < 1 || odd.Value() > layer.NoteCount) {
        // With 4 notes, "odd" may be 1 to 4; 0 is refused because the index is 1-based.
        return Result<LayerData>::Error(
            fmt::format("{}: \"odd\" {} is not a note of the layer (1 to {})", where, odd.Value(), layer.NoteCount));
    }
    layer.OddIndex = odd.Value();
    // Both looks pass the same checks; target points into the local layer, so the loop fills its
    // fields directly.
    for (const auto& [key, target] : {std::pair<const char*, Engine::Color*>{"normal", &layer.normalMaterial},
                                      std::pair<const char*, Engine::Color*>{"oddLook", &layer.oddMaterial}}) {
        // Must come before entry[key]: indexing a const Json with a missing key is undefined.
        if (!entry.contains(key)) {
            return Result<LayerData>::Error(fmt::format("{}: missing \"{}\"", where, key));
        }
        const auto look = ParseHexColor(entry[key]);
        if (!look) {
            return Result<LayerData>::Error(
                fmt::format("{}: \"{}\" must be a colour like \"#ff8800\", not {}", where, key, entry[key].dump()));
        }
        *target = *look;
    }
    // Compared as parsed colours, so "#FFFFFF" and "#ffffff" count as the same look. Any
    // difference passes, however small.
    if (layer.normalMaterial == layer.oddMaterial) {
        return Result<LayerData>::Error(fmt::format("{}: the counterfeit looks exactly like the genuine notes", where));
    }
    return Result<LayerData>::Ok(layer);
}

} // namespace

std::optional<LayerColorTypes> ParseLayerColor(std::string_view name) {
    for (const auto& [text, color] : ColorNames) {
        if (text == name) {
            return color;
        }
    }
    return std::nullopt;
}

// Builds the list locally and returns it only when every level has passed. sourceName serves the
// messages alone.
Result<FindTheOddLevelList> FindTheOddLevelList::Parse(std::string_view text, std::string_view sourceName) {
    auto parsed = Engine::JsonUtil::Parse(text, sourceName);
    if (!parsed) {
        return Result<FindTheOddLevelList>::Error(parsed.ErrorMessage());
    }
    const Json& root = parsed.Value();
    const std::string source(sourceName);
    if (!root.is_object()) {
        return Result<FindTheOddLevelList>::Error(fmt::format("{}: not an object", source));
    }
    FindTheOddLevelList list;
    auto score = Engine::JsonUtil::GetInt(root, "scoreAmount", source);
    if (!score) {
        return Result<FindTheOddLevelList>::Error(score.ErrorMessage());
    }
    if (score.Value() <= 0) {
        return Result<FindTheOddLevelList>::Error(fmt::format("{}: \"scoreAmount\" must be positive", source));
    }
    list.ScoreAmount = score.Value();
    // The tests run left to right, so "levels" is indexed only once it is known to exist.
    if (!root.contains("levels") || !root["levels"].is_array() || root["levels"].empty()) {
        return Result<FindTheOddLevelList>::Error(fmt::format("{}: needs a non-empty \"levels\" list", source));
    }
    const Json& levels = root["levels"];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Levels and layers are counted from 0 in messages: a fault in the very first layer reads
        // "find_the_odd.json: level 0: layer 0: ...".
        const std::string where = fmt::format("{}: level {}", source, i);
        const Json& level = levels[i];
        if (!level.is_object() || !level.contains("layers") || !level["layers"].is_array()) {
            return Result<FindTheOddLevelList>::Error(fmt::format("{}: needs a \"layers\" list", where));
        }
        const Json& layers = level["layers"];
        // The size is cast because MaxLayers is a signed int.
        if (layers.empty() || static_cast<int>(layers.size()) > MaxLayers) {
            return Result<FindTheOddLevelList>::Error(
                fmt::format("{}: needs 1 to {} layers, not {}", where, MaxLayers, layers.size()));
        }
        FindTheOddLevel parsedLevel;
        for (std::size_t j = 0; j < layers.size(); ++j) {
            auto layer = ParseLayer(layers[j], fmt::format("{}: layer {}", where, j));
            if (!layer) {
                return Result<FindTheOddLevelList>::Error(layer.ErrorMessage());
            }
            parsedLevel.layersList.push_back(layer.Value());
        }
        // Moved to spare a copy of the layers; parsedLevel is made anew for the next level.
        list.Levels.push_back(std::move(parsedLevel));
    }
    return Result<FindTheOddLevelList>::Ok(std::move(list));
}

// A file that cannot be opened is an error with its full path; errors from Parse carry the file
// name only.
Result<FindTheOddLevelList> FindTheOddLevelList::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        return Result<FindTheOddLevelList>::Error(fmt::format("{}: cannot be read", file.string()));
    }
    std::stringstream text;
    // An empty file adds nothing, so Parse receives "" and decides on it.
    text << in.rdbuf();
    return Parse(text.str(), file.filename().string());
}

std::filesystem::path FindTheOddLevelList::DefaultFile() {
    return Utilities::LevelFile::AssetPath("find_the_odd.json");
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
