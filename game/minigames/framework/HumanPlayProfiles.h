#pragma once

#include "engine/core/Result.h"
#include "engine/input/HumanTouch.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Utilities {

// How a casual player's finger plays each kind, for the human-like bot
// (--autoplay=human): the reaction time, aim and slips of HumanTouch. The
// file holds a "default" and, under "kinds", overrides by kind name
// ("MoneySorting", ..., "GameField"); every field of an entry is optional.
struct HumanPlayProfiles {
    Engine::HumanTouch::Settings Default;
    std::map<std::string, Engine::HumanTouch::Settings, std::less<>> Kinds;

    // The settings for a kind, the default when it has none of its own.
    const Engine::HumanTouch::Settings& For(std::string_view kind) const;

    static std::filesystem::path DefaultFile();
    static Engine::Result<HumanPlayProfiles> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<HumanPlayProfiles> Load(const std::filesystem::path& file);
};

} // namespace Utilities
