#pragma once

#include "engine/log/Log.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace App {

// Everything the command line can set. See README.md for each option.
struct AppOptions {
    bool Headless = false;
    // Simulated seconds a headless frame lasts: a browser or a slow phone
    // draws 20 to 30 frames a second, and a level must play the same there.
    double HeadlessFrameTime = 1.0 / 60.0;
    std::optional<std::int64_t> Frames;
    std::uint64_t Seed = 0;
    bool SeedGiven = false;
    std::filesystem::path DataDir;
    Engine::Log::Level LogLevel = Engine::Log::Level::Info;
    std::filesystem::path InputFile;
    int ScreenWidth = 540;
    int ScreenHeight = 960;
    std::string Utc;
    std::string Platform = "Android";
    std::string Network = "wifi";
    // "production" builds the service managers over the SDK stand-ins,
    // "development" the doubles that need no SDK (a QA option).
    std::string Services = "production";
    // Script of the simulated ad mediation network; empty: its defaults.
    std::filesystem::path AdsFile;
    // Where remote settings are fetched from; empty: nowhere (defaults or cache).
    std::string RemoteConfigUrl;
    // --set KEY=VALUE (and --level-order): remote keys given locally, in order.
    std::vector<std::pair<std::string, std::string>> RemoteSettings;
    // Event trace destination ("-" for stdout); empty: no trace.
    std::string TraceFile;
    // Human: the winning bots through a casual player's finger (late, off
    // its mark, now and then wrong), for measuring how hard levels are.
    enum class Autoplay { Off, Win, Fail, Human };
    Autoplay AutoplayMode = Autoplay::Off;
    // Exit 0 after this many completed levels.
    std::optional<int> Levels;
    // A level that does not end within this much simulated time is a soft-lock.
    double LevelTimeout = 600.0;
    std::optional<int> StartLevel;
    // Replaces the level order, as the remote "LevelOrder" key would.
    std::string LevelOrder;
    // Where the picture of the last frame goes as a PNG; empty: none.
    std::filesystem::path Screenshot;
    // Where the last frame's on-screen rectangles go as JSON; empty: none.
    std::filesystem::path LayoutFile;
    // Where the run's frame timings go as JSON at exit; empty: not measured.
    std::filesystem::path FrameStatsFile;
    // An inherited file descriptor that gets one byte once the first frame a
    // level can be played in has been presented (for a launcher timing the
    // start from outside); -1: none.
    int FirstFrameFd = -1;
    // Where a headless run's sound mix is recorded as a WAV file; empty: none.
    std::filesystem::path AudioOut;
    // --volume effects=V,music=V: each bus's level, 0 to 1, on top of the
    // sound bank's own.
    float EffectsVolume = 1.0f;
    float MusicVolume = 1.0f;
    // The sound bank; empty: the game's own (assets/audio/sounds.json). Not
    // on the command line: tests point it at a broken bank.
    std::filesystem::path SoundBankFile;
    // Show the renderer's demo scene instead of the game.
    bool Demo = false;
    // A screen opened as soon as the first level has started, for looking at
    // it: "RewardedOptionPopup", "LevelEndPopupFailed" (the level-end popup
    // after a failure, which game-field levels never have) or "MoneyBubble";
    // empty: none.
    std::string ShowScreen;
};

// The data folder when none is given: $XDG_DATA_HOME/money-arcade, else
// ~/.local/share/money-arcade.
std::filesystem::path DefaultDataDir();

} // namespace App
