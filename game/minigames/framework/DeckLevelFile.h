#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>

namespace Utilities::DeckLevelFile {

// The level file of a kind that deals a deck of notes and scores each note
// plus or minus one amount (sorting, ironing):
//   {"scoreAmount": 10, "levels": [{"moneySize": 4, ...}, ...]}
// scoreAmount is positive and levels a non-empty list of objects. Levels
// (the kind's own) holds ScoreAmount and a vector Levels; each entry is read
// by readLevel(entry, where), where naming the place ("file: level 3"),
// which reads the deck's size with MoneySize. The first fault fails the
// whole file with its place and what is wrong.
template <typename Levels, typename ReadLevel>
Engine::Result<Levels> Parse(const Engine::Json& json, std::string_view source, ReadLevel&& readLevel) {
    using R = Engine::Result<Levels>;
    if (!json.is_object()) {
        return R::Error(fmt::format("{}: expected an object", source));
    }
    Levels data;
    auto score = Engine::JsonUtil::GetInt(json, "scoreAmount", source);
    if (!score) {
        return R::Error(score.ErrorMessage());
    }
    if (score.Value() <= 0) {
        return R::Error(fmt::format("{}: scoreAmount must be positive, got {}", source, score.Value()));
    }
    data.ScoreAmount = score.Value();
    const auto levels = json.find("levels");
    if (levels == json.end() || !levels->is_array() || levels->empty()) {
        return R::Error(fmt::format("{}: levels must be a non-empty array", source));
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const Engine::Json& entry = (*levels)[i];
        const std::string where = fmt::format("{}: level {}", source, i);
        if (!entry.is_object()) {
            return R::Error(fmt::format("{}: expected an object", where));
        }
        auto level = readLevel(entry, where);
        if (!level) {
            return R::Error(level.ErrorMessage());
        }
        data.Levels.push_back(std::move(level).Value());
    }
    return R::Ok(std::move(data));
}

// The file read and parsed as above, named by its file name.
template <typename Levels, typename ReadLevel>
Engine::Result<Levels> Load(const std::filesystem::path& file, ReadLevel&& readLevel) {
    auto json = Engine::JsonUtil::ParseFile(file);
    if (!json) {
        return Engine::Result<Levels>::Error(json.ErrorMessage());
    }
    return Parse<Levels>(json.Value(), file.filename().string(), std::forward<ReadLevel>(readLevel));
}

// An entry's "moneySize": the deck holds 1 to noteCount notes.
inline Engine::Result<int> MoneySize(const Engine::Json& entry, const std::string& where, int noteCount) {
    auto size = Engine::JsonUtil::GetInt(entry, "moneySize", where);
    if (!size) {
        return size;
    }
    if (size.Value() < 1 || size.Value() > noteCount) {
        return Engine::Result<int>::Error(
            fmt::format("{}: moneySize {} is outside 1..{}", where, size.Value(), noteCount));
    }
    return size;
}

} // namespace Utilities::DeckLevelFile
