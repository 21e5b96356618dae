/*
 * Turns the JSON text of the play profiles into settings per kind, in layers: the struct's initial
 * values, then the file's "default", then each kind's overrides. Load reads a file through Parse,
 * and Parse runs ReadSettings once for the default and once per kind. The first problem found ends
 * the parse with an error that names its place, so a caller gets a complete set of profiles or
 * none. Once loaded, For picks the entry to play.
 */
#include "game/minigames/framework/HumanPlayProfiles.h"

#include "engine/json/Json.h"
#include "engine/platform/BuildFolders.h"
#include "game/minigames/framework/MiniGameTypes.h"

#include <cmath>
#include <fmt/format.h>

namespace Utilities {
namespace {

using Settings = Engine::HumanTouch::Settings;

// Reads the fields present in `entry` over `base`; each must be a finite
// number that is not negative, and the chances at most 1.
Engine::Result<Settings> ReadSettings(const Engine::Json& entry, const Settings& base, const std::string& where) {
    if (!entry.is_object()) {
        return Engine::Result<Settings>::Error(fmt::format("{}: must be an object", where));
    }
    // Starting from a copy of base is what makes every field optional: one the entry omits keeps
    // the base's value.
    Settings settings = base;
    struct Field {
        const char* Name;
        float Settings::*Member;
        bool Chance;
    };
    // The single list of accepted names; a new setting must be added here or the file's use of it
    // is rejected as unknown. The last value marks a probability.
    const Field fields[] = {
        {"reactionSeconds", &Settings::ReactionSeconds, false},
        {"reactionSpread", &Settings::ReactionSpread, false},
        {"aimNoisePixels", &Settings::AimNoisePixels, false},
        {"hesitationChance", &Settings::HesitationChance, true},
        {"hesitationSeconds", &Settings::HesitationSeconds, false},
        {"slipChance", &Settings::SlipChance, true},
        {"slipPixels", &Settings::SlipPixels, false},
        {"wrongChoiceChance", &Settings::WrongChoiceChance, true},
        {"dragError", &Settings::DragError, false},
    };
    for (const auto& [key, value] : entry.items()) {
        const Field* field = nullptr;
        for (const Field& f : fields) {
            if (key == f.Name) {
                field = &f;
            }
        }
        if (field == nullptr) {
            return Engine::Result<Settings>::Error(fmt::format("{}: unknown field \"{}\"", where, key));
        }
        // The type test must come first, because reading a non-number as a double throws. The
        // upper limit holds for chances only: 1.5 is refused for "slipChance" but accepted for
        // "reactionSeconds".
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0 ||
            (field->Chance && value.get<double>() > 1.0)) {
            return Engine::Result<Settings>::Error(fmt::format(
                "{}: \"{}\" must be a number from 0{}", where, key, field->Chance ? " to 1" : " up"));
        }
        settings.*(field->Member) = value.get<float>();
    }
    return Engine::Result<Settings>::Ok(settings);
}

} // namespace

const Settings& HumanPlayProfiles::For(std::string_view kind) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = Kinds.find(kind);
    return found != Kinds.end() ? found->second : Default;
}

std::filesystem::path HumanPlayProfiles::DefaultFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "autoplay" / "human_play.json";
}

Engine::Result<HumanPlayProfiles> HumanPlayProfiles::Parse(std::string_view text, std::string_view sourceName) {
    using R = Engine::Result<HumanPlayProfiles>;
    auto json = Engine::JsonUtil::Parse(text, sourceName);
    if (!json) {
        return R::Error(json.ErrorMessage());
    }
    const Engine::Json& root = json.Value();
    if (!root.is_object() || !root.contains("default")) {
        return R::Error(fmt::format("{}: needs a \"default\" entry", sourceName));
    }
    HumanPlayProfiles profiles;
    // Read before the kinds, which build on it. An empty "default" object is valid and leaves the
    // struct's initial values.
    auto base = ReadSettings(root["default"], Settings{}, fmt::format("{}: default", sourceName));
    if (!base) {
        return R::Error(base.ErrorMessage());
    }
    profiles.Default = base.Value();
    if (root.contains("kinds")) {
        if (!root["kinds"].is_object()) {
            return R::Error(fmt::format("{}: \"kinds\" must be an object", sourceName));
        }
        for (const auto& [name, entry] : root["kinds"].items()) {
            // Checking the name makes a misspelt kind an error; otherwise its overrides would be
            // stored and never matched by For.
            if (name != "GameField" && !Managers::ParseMiniGameType(name)) {
                return R::Error(fmt::format("{}: kinds: unknown kind \"{}\"", sourceName, name));
            }
            // With a default slipChance of 0.1, a kind that gives only "dragError": 0.2 ends up
            // with both 0.1 and 0.2.
            auto settings = ReadSettings(entry, profiles.Default, fmt::format("{}: kinds: {}", sourceName, name));
            if (!settings) {
                return R::Error(settings.ErrorMessage());
            }
            profiles.Kinds.emplace(name, settings.Value());
        }
    }
    return R::Ok(std::move(profiles));
}

Engine::Result<HumanPlayProfiles> HumanPlayProfiles::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

} // namespace Utilities
