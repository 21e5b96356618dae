/*
 * Turns level JSON into PinLevel values or the first error found. Control goes from the root
 * through ParseLevel down to boxes, numbers and orders, and each helper is handed a text naming
 * its place, so a message reads from the outside in, such as "pin.json: level 2: pin 0: missing
 * "w"". One bad level rejects the whole list, so a caller gets either all levels or none.
 */
#include "engine/platform/BuildFolders.h"
#include "game/minigames/pin/PinLevels.h"

#include "engine/json/Json.h"

#include <fmt/format.h>
#include <set>
#include <tuple>

namespace PinMiniGame {
namespace {

using Engine::Json;
using Levels = std::vector<PinLevel>;
using LevelsResult = Engine::Result<Levels>;

// The fallback covers an absent key only. A key that is present with another type, null included,
// is an error even when the number is optional.
Engine::Result<float> Number(const Json& object, const char* key, const std::string& where, float fallback,
                             bool required) {
    if (!object.contains(key)) {
        if (required) {
            return Engine::Result<float>::Error(fmt::format("{}: missing \"{}\"", where, key));
        }
        return Engine::Result<float>::Ok(fallback);
    }
    if (!object[key].is_number()) {
        return Engine::Result<float>::Error(fmt::format("{}: \"{}\" is not a number", where, key));
    }
    return Engine::Result<float>::Ok(object[key].get<float>());
}

Engine::Result<PinLevel::Box> ParseBox(const Json& object, const std::string& where) {
    using R = Engine::Result<PinLevel::Box>;
    if (!object.is_object()) {
        return R::Error(fmt::format("{}: not an object", where));
    }
    PinLevel::Box box;
    // Keys and values share their index: 0 and 1 become the centre, 2 and 3 the size.
    const char* keys[] = {"x", "y", "w", "h"};
    float values[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto value = Number(object, keys[i], where, 0.0f, true);
        if (!value) {
            return R::Error(value.ErrorMessage());
        }
        values[i] = value.Value();
    }
    // Zero is refused along with negative sizes, since such a box has no area.
    if (values[2] <= 0.0f || values[3] <= 0.0f) {
        return R::Error(fmt::format("{}: the size must be positive", where));
    }
    auto angle = Number(object, "angle", where, 0.0f, false);
    if (!angle) {
        return R::Error(angle.ErrorMessage());
    }
    box.Center = Engine::Vec2(values[0], values[1]);
    box.Size = Engine::Vec2(values[2], values[3]);
    box.Angle = angle.Value();
    return R::Ok(box);
}

// An absent key gives an empty order, not an error, and the caller decides what that means: "win"
// must not be empty, while "fail" may be, for a level that cannot be lost.
Engine::Result<std::vector<int>> ParseOrder(const Json& level, const char* key, const std::string& where,
                                            int pinCount) {
    using R = Engine::Result<std::vector<int>>;
    std::vector<int> order;
    if (!level.contains(key)) {
        return R::Ok(order);
    }
    if (!level[key].is_array()) {
        return R::Error(fmt::format("{}: \"{}\" is not a list", where, key));
    }
    std::set<int> seen;
    for (const Json& entry : level[key]) {
        // The type is tested first so that the conversions after it see an integer. With three
        // pins, 0 to 2 pass, while 3, -1 and 1.0 are refused.
        if (!entry.is_number_integer() || entry.get<int>() < 0 || entry.get<int>() >= pinCount) {
            return R::Error(fmt::format("{}: \"{}\" names no pin of the level: {}", where, key, entry.dump()));
        }
        // The insert reports false for a number already in the set, so [0, 1, 0] fails at its
        // third entry.
        if (!seen.insert(entry.get<int>()).second) {
            return R::Error(fmt::format("{}: \"{}\" pulls pin {} twice", where, key, entry.get<int>()));
        }
        order.push_back(entry.get<int>());
    }
    return R::Ok(order);
}

Engine::Result<PinLevel> ParseLevel(const Json& level, const std::string& where) {
    using R = Engine::Result<PinLevel>;
    if (!level.is_object()) {
        return R::Error(fmt::format("{}: not an object", where));
    }
    PinLevel out;
    // Each row holds the JSON key, the singular word for messages and the list to fill. Both keys
    // are optional, and an absent one leaves its list empty.
    for (const auto& [key, name, list] : {std::tuple{"walls", "wall", &out.Walls},
                                          std::tuple{"bottlenecks", "bottleneck", &out.Bottlenecks}}) {
        if (!level.contains(key)) {
            continue;
        }
        if (!level[key].is_array()) {
            return R::Error(fmt::format("{}: \"{}\" is not a list", where, key));
        }
        for (std::size_t i = 0; i < level[key].size(); ++i) {
            auto box = ParseBox(level[key][i], fmt::format("{}: {} {}", where, name, i));
            if (!box) {
                return R::Error(box.ErrorMessage());
            }
            list->push_back(box.Value());
        }
    }
    // An empty list is refused too: "win" has to name a pin, which a level without pins could not
    // satisfy.
    if (!level.contains("pins") || !level["pins"].is_array() || level["pins"].empty()) {
        return R::Error(fmt::format("{}: a level needs a \"pins\" list", where));
    }
    for (std::size_t i = 0; i < level["pins"].size(); ++i) {
        const std::string at = fmt::format("{}: pin {}", where, i);
        auto box = ParseBox(level["pins"][i], at);
        if (!box) {
            return R::Error(box.ErrorMessage());
        }
        // A pin that gives neither value is pulled by (4, 0), four units to the right, the same as
        // the default in PinDesc.
        auto dx = Number(level["pins"][i], "pullX", at, 4.0f, false);
        auto dy = Number(level["pins"][i], "pullY", at, 0.0f, false);
        if (!dx || !dy) {
            return R::Error(!dx ? dx.ErrorMessage() : dy.ErrorMessage());
        }
        const Json& pin = level["pins"][i];
        // Flags are read more leniently than numbers: anything but a boolean true counts as false
        // and raises no error.
        const bool tutorial = pin.contains("tutorial") && pin["tutorial"].is_boolean() && pin["tutorial"].get<bool>();
        out.Pins.push_back({.Shape = box.Value(), .Pull = Engine::Vec2(dx.Value(), dy.Value()), .Tutorial = tutorial});
    }
    if (!level.contains("bales") || !level["bales"].is_array()) {
        return R::Error(fmt::format("{}: a level needs a \"bales\" list", where));
    }
    bool anyGreen = false;
    for (std::size_t i = 0; i < level["bales"].size(); ++i) {
        const std::string at = fmt::format("{}: bale {}", where, i);
        const Json& bale = level["bales"][i];
        // An entry that is no object contains no keys, so it is reported here as missing "x".
        auto x = Number(bale, "x", at, 0.0f, true);
        auto y = Number(bale, "y", at, 0.0f, true);
        if (!x || !y) {
            return R::Error(!x ? x.ErrorMessage() : y.ErrorMessage());
        }
        // Read as leniently as the tutorial flag, so "grey": 1 makes a green bale.
        const bool grey = bale.contains("grey") && bale["grey"].is_boolean() && bale["grey"].get<bool>();
        anyGreen = anyGreen || !grey;
        out.Bales.push_back({.Position = Engine::Vec2(x.Value(), y.Value()), .Grey = grey});
    }
    // An empty "bales" list ends here as well, because nothing has set the flag.
    if (!anyGreen) {
        // Nothing could ever reach the suitcase for points.
        return R::Error(fmt::format("{}: a level needs a green bale", where));
    }
    // Both places are required, and the key also selects which field of the level takes the box.
    for (const char* key : {"suitcase", "shredder"}) {
        if (!level.contains(key)) {
            return R::Error(fmt::format("{}: missing \"{}\"", where, key));
        }
        auto box = ParseBox(level[key], fmt::format("{}: {}", where, key));
        if (!box) {
            return R::Error(box.ErrorMessage());
        }
        (std::string_view(key) == "suitcase" ? out.Suitcase : out.Shredder) = box.Value();
    }
    // The orders are read after the pins because their entries are checked against the pin count.
    const int pins = static_cast<int>(out.Pins.size());
    auto win = ParseOrder(level, "win", where, pins);
    if (!win) {
        return R::Error(win.ErrorMessage());
    }
    // A missing "win" and an empty one both arrive here as an empty order.
    if (win.Value().empty()) {
        return R::Error(fmt::format("{}: \"win\" names no pin", where));
    }
    auto fail = ParseOrder(level, "fail", where, pins);
    if (!fail) {
        return R::Error(fail.ErrorMessage());
    }
    out.WinOrder = std::move(win).Value();
    out.FailOrder = std::move(fail).Value();
    return R::Ok(std::move(out));
}

} // namespace

LevelsResult ParsePinLevels(std::string_view text, std::string_view sourceName) {
    auto parsed = Engine::JsonUtil::Parse(text, sourceName);
    if (!parsed) {
        return LevelsResult::Error(parsed.ErrorMessage());
    }
    const Json& root = parsed.Value();
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array() || root["levels"].empty()) {
        return LevelsResult::Error(fmt::format("{}: expected an object with a non-empty \"levels\" list", sourceName));
    }
    Levels levels;
    for (std::size_t i = 0; i < root["levels"].size(); ++i) {
        // Levels are numbered from 0 in messages, like the pins and bales within them.
        auto level = ParseLevel(root["levels"][i], fmt::format("{}: level {}", sourceName, i));
        if (!level) {
            return LevelsResult::Error(level.ErrorMessage());
        }
        levels.push_back(std::move(level).Value());
    }
    return LevelsResult::Ok(std::move(levels));
}

LevelsResult LoadPinLevels(const std::filesystem::path& file) {
    // The text parser is handed over as the callback, so a file goes through the same checks as
    // text passed in directly.
    return Engine::JsonUtil::ReadAndParse(file, ParsePinLevels);
}

std::filesystem::path DefaultPinLevelsFile() {
    // The path starts at the source folder, so it does not depend on the working directory.
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "pin.json";
}

} // namespace PinMiniGame
