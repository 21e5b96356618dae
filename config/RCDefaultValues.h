#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {
class Log;
}

namespace Config {

// The ad defaults used when the remote configuration has none. One per game,
// read from the first settings file in the resources folder "RCDefault/".
// The apply writes the remote show gap into it in memory; nothing is saved.
class RCDefaultValues {
public:
    struct RCDefaultData {
        std::vector<int> InterstitalRequestGaps{3, 1, 15, 30};
        std::vector<int> RewardedRequestGaps{3, 1, 20, 30};
        int InterstitialShowGap = 15;
        bool IsMopubEnabled = true;
    };

    // The loaded asset, or one with the constructor defaults until a load.
    static RCDefaultValues& Instance();
    static const std::vector<int>& InterstitialRequestGaps() { return Instance()._data.InterstitalRequestGaps; }
    static const std::vector<int>& RewardedRequestGaps() { return Instance()._data.RewardedRequestGaps; }
    static int InterstitialShowGap() { return Instance()._data.InterstitialShowGap; }
    static void SetInterstitialShowGap(int seconds) { Instance()._data.InterstitialShowGap = seconds; }
    static bool IsMopubEnabled() { return Instance()._data.IsMopubEnabled; }

    // The game's own folder of these settings.
    static std::filesystem::path ResourcesFolder();
    // Loads the first *.json of the folder (by name) once per process; later
    // calls keep what is loaded. A missing or broken file leaves the defaults
    // and logs a warning.
    static void LoadOnce(const std::filesystem::path& folder, Engine::Log& log);
    // Fields left out keep their constructor defaults.
    static Engine::Result<RCDefaultData> Parse(std::string_view text, std::string_view source);
    // Tests: back to the constructor defaults, not loaded.
    static void ResetInstance();

private:
    RCDefaultData _data;
    bool _loaded = false;
};

} // namespace Config
