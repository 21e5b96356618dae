#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Utilities::LevelFile {

// assets/minigames/<fileName>: where a kind's authored levels live.
std::filesystem::path AssetPath(std::string_view fileName);

// Index n plays level n mod count; a negative index, or no levels, plays the first.
int WrapIndex(int levelIndex, int levelCount);

// A level file is {"levels": [ ... ]}. Each entry is read by
// parseLevel(json, where), where names the place ("file: level 3"); the
// first bad entry fails the whole file with its place and what is wrong.
template <typename Level, typename ParseLevel>
Engine::Result<std::vector<Level>> Parse(std::string_view text, std::string_view sourceName, ParseLevel&& parseLevel) {
    using Levels = std::vector<Level>;
    auto json = Engine::JsonUtil::Parse(text, sourceName);
    if (!json) {
        return Engine::Result<Levels>::Error(json.ErrorMessage());
    }
    const Engine::Json& root = json.Value();
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array() || root["levels"].empty()) {
        return Engine::Result<Levels>::Error(fmt::format("{}: needs a non-empty \"levels\" list", sourceName));
    }
    Levels levels;
    for (std::size_t i = 0; i < root["levels"].size(); ++i) {
        auto level = parseLevel(root["levels"][i], fmt::format("{}: level {}", sourceName, i));
        if (!level) {
            return Engine::Result<Levels>::Error(level.ErrorMessage());
        }
        levels.push_back(std::move(level).Value());
    }
    return Engine::Result<Levels>::Ok(std::move(levels));
}

template <typename Level, typename ParseLevel>
Engine::Result<std::vector<Level>> Load(const std::filesystem::path& file, ParseLevel&& parseLevel) {
    return Engine::JsonUtil::ReadAndParse(file, [&parseLevel](std::string_view text, std::string_view sourceName) {
        return Parse<Level>(text, sourceName, parseLevel);
    });
}

// What a template is built with: the file's levels, or else its one
// built-in level, with Error saying why the file could not be used.
template <typename Level>
struct Loaded {
    std::vector<Level> Levels;
    std::string Error;
};

template <typename Level>
Loaded<Level> OrFallback(Engine::Result<std::vector<Level>> loaded, Level fallback) {
    if (loaded) {
        return {std::move(loaded).Value(), {}};
    }
    Loaded<Level> built{{}, loaded.ErrorMessage()};
    built.Levels.push_back(std::move(fallback));
    return built;
}

} // namespace Utilities::LevelFile
