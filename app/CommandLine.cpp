/*
 * Turns argv into an AppOptions, or into an exit code and the text to print. CLI11 makes the first
 * pass: it writes simple strings and flags straight into the options and collects numbers, sizes,
 * pairs and paths as text in locals. A second pass converts that text under stricter rules and
 * returns at the first bad value, so of several mistakes only the earliest one checked is
 * reported. Rules that join two options, such as sound recording needing a headless run, are
 * checked after the parse and so do not depend on argument order.
 */
#include "app/CommandLine.h"

#include "engine/text/TextFormat.h"
#include "engine/time/DateTime.h"
#include "sdk/ads/AdNetworkScript.h"
#include "game/core/GameConfig.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <fmt/format.h>
#include <sstream>

namespace App {

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the result would be a path
    // relative to the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "money-arcade";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "money-arcade";
    }
    // With neither variable usable, the current folder serves. The error_code overload keeps a
    // failed lookup from throwing, and "." then stands in for the folder.
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return (ec ? std::filesystem::path(".") : here) / "money-arcade-data";
}

namespace {

// Usage errors share exit code 2 and print the message first, then a blank line and the full help.
CommandLineExit UsageError(const CLI::App& app, const std::string& message) {
    return CommandLineExit{2, message + "\n\n" + app.help()};
}

// Numbers are read here, in full and within range: read as a plain integer,
// "-1" would become a huge seed and "99999999999999999999" a small one.
template <typename T>
std::optional<T> ParseWhole(const std::string& text, T least, T most) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus sign, and no minus for unsigned types. It stops at
    // the first character it cannot use, so "12x" reads as 12 but leaves stop short of end and is
    // refused.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParsePositiveSeconds(const std::string& text) {
    // Through the engine's reader, which also serves standard libraries
    // without from_chars for floating point (the browser build's); a plain
    // number only, as from_chars reads it.
    double value = 0.0;
    if (text.empty() || text.front() == '+' || !Engine::TextFormat::ParseInvariantFloat(text, value) ||
        value <= 0.0) {
        return std::nullopt;
    }
    return value;
}

// A headless frame's length: seconds ("0.05") or a fraction of one ("1/30").
constexpr double MinFrameTime = 1.0 / 240.0;
constexpr double MaxFrameTime = 1.0 / 10.0;

// A slash makes the text a fraction of two whole numbers, each from 1 to 1,000,000, so the divisor
// cannot be zero: "1/30" gives about 0.0333. "1/2/3" fails because "2/3" is not a whole number,
// and "1/5" fails because 0.2 is above MaxFrameTime.
std::optional<double> ParseFrameTime(const std::string& text) {
    const std::size_t slash = text.find('/');
    std::optional<double> value;
    if (slash == std::string::npos) {
        value = ParsePositiveSeconds(text);
    } else {
        const auto top = ParseWhole<int>(text.substr(0, slash), 1, 1'000'000);
        const auto bottom = ParseWhole<int>(text.substr(slash + 1), 1, 1'000'000);
        if (top && bottom) {
            value = static_cast<double>(*top) / static_cast<double>(*bottom);
        }
    }
    // The small slack lets "1/240" and "0.1" through despite rounding.
    if (!value || *value < MinFrameTime * (1.0 - 1e-9) || *value > MaxFrameTime * (1.0 + 1e-9)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::variant<AppOptions, CommandLineExit> ParseCommandLine(int argc, const char* const* argv) {
    // Starts from the defaults declared in AppOptions, and an option that is not given leaves its
    // field as it is. DataDir is the exception: it is worked out below either way.
    AppOptions options;
    CLI::App app{"Money Arcade: endless short money-themed levels.", "money-arcade"};
    app.set_help_flag("-h,--help", "Show this help and exit");

    // The numeric options stay text until the parse is over, so that the stricter readers above
    // decide what counts as a number and the error message can quote what was typed.
    std::string frames;
    std::string seed;
    std::string levelTimeout;
    std::string frameTime;
    std::string levels;
    std::string startLevel;
    std::string dataDir;
    std::string logLevel = "info";
    std::string screen;
    std::string inputFile;
    std::vector<std::string> remoteSets;
    std::string screenshot;
    std::string layout;

    app.add_flag("--headless", options.Headless, "Run without a window on a simulated clock (1/60 s a frame)");
    app.add_option("--frames", frames, "Run this many frames, then exit 0")->type_name("INT");
    app.add_option("--seed", seed, "Seed of all game randomness (reproducible runs)")->type_name("UINT");
    app.add_option("--data-dir", dataDir, "Folder of the saved progress (default: $XDG_DATA_HOME/money-arcade)");
    app.add_option("--log-level", logLevel, "Least severe log level printed: info, warning, error, exception, off");
    app.add_option("--input", inputFile, "JSON list of timed pointer and app events to play (headless)");
    app.add_option("--screen", screen, "Screen size WxH in pixels (default 540x960)");
    app.add_option("--utc", options.Utc, "Start the wall clock at this UTC time, YYYY-MM-DDTHH:MM:SSZ (headless)");
    app.add_option("--platform", options.Platform, "Platform name the game sees (default Android)");
    std::string autoplay;
    app.add_option("--trace", options.TraceFile, "Write a JSON-lines event trace to FILE (- for stdout)");
    // expected(0, 1) makes the value optional: a bare --autoplay still counts as given but leaves
    // the text empty, which is read as Win further down.
    app.add_option("--autoplay", autoplay, "Play every level by pointer events; =fail plays to lose, =human as a casual player")
        ->expected(0, 1)
        ->type_name("[=fail|human]");
    app.add_option("--levels", levels, "Exit 0 after N completed levels")->type_name("INT");
    app.add_option("--level-timeout", levelTimeout,
                   "Simulated seconds a level may take before it counts as a soft-lock (exit 3; default 600)")
        ->type_name("FLOAT");
    app.add_option("--frame-time", frameTime,
                   "Simulated seconds a headless frame lasts, from 1/240 to 1/10 (default 1/60, as on a phone at 60 Hz)")
        ->type_name("FLOAT");
    app.add_option("--start-level", startLevel, "Store this running level index before start-up")->type_name("INT");
    app.add_option("--level-order", options.LevelOrder,
                   "Comma-separated level identifiers replacing the level order (as remote LevelOrder)");
    // IsMember refuses other words during the parse itself. The ParseError it causes becomes a
    // usage error, so this value needs no second check below.
    app.add_option("--network", options.Network, "Network reachability at start: none, carrier or wifi")
        ->check(CLI::IsMember({"none", "carrier", "wifi"}));
    app.add_option("--services", options.Services, "Service managers: production (SDK stand-ins) or development (doubles)")
        ->check(CLI::IsMember({"production", "development"}));
    app.add_option("--show-screen", options.ShowScreen, "Open this screen once the first level has started (for screenshots)")
        ->check(CLI::IsMember({"RewardedOptionPopup", "LevelEndPopupFailed", "MoneyBubble"}));
    std::string adsFile;
    app.add_option("--ads", adsFile, "JSON script of the simulated ad network (fill, latency, failures)");
    app.add_option("--remote-config", options.RemoteConfigUrl, "URL the remote settings are fetched from (default: none)");
    app.add_option("--set", remoteSets, "Remote setting KEY=VALUE given locally, as if fetched (repeatable)");
    app.add_flag("--demo", options.Demo, "Show the renderer's demo scene instead of the game");
    app.add_option("--screenshot", screenshot, "Save the last frame as this PNG file (with --headless: offscreen GL)");
    app.add_option("--layout", layout, "Write the last frame's on-screen rectangles and HUD overlaps as JSON to FILE");
    std::string audioOut;
    app.add_option("--audio-out", audioOut, "Record the headless run's exact sound mix as a 48 kHz mono WAV file");
    std::vector<std::string> volumes;
    app.add_option("--volume", volumes, "Sound level of a bus, effects=V or music=V, 0 to 1 (repeatable)");
    std::string frameStats;
    app.add_option("--frame-stats", frameStats, "Write the run's frame timings, start-up times and memory as JSON here");
    // The check keeps the default of -1, which means no descriptor, from being typed as if it were
    // a real one.
    app.add_option("--first-frame-fd", options.FirstFrameFd,
                   "Write one byte to this inherited file descriptor once the first playable frame is shown")
        ->check(CLI::NonNegativeNumber);

    // In CLI11 CallForHelp is itself a kind of ParseError, so its handler has to come first. With
    // the two swapped, --help would end as a usage error with code 2 instead of 0.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return CommandLineExit{0, app.help()};
    } catch (const CLI::ParseError& error) {
        return UsageError(app, error.what());
    }

    // Asks the parser whether the option was given instead of looking at the text, so an
    // explicitly empty --seed "" is refused and does not pass for a missing one. The other number
    // options below do the same.
    if (app.count("--seed") > 0) {
        const auto value = ParseWhole<std::uint64_t>(seed, 0, std::numeric_limits<std::uint64_t>::max());
        if (!value) {
            return UsageError(app, fmt::format("--seed: expected a whole number from 0 to {}, not \"{}\"",
                                               std::numeric_limits<std::uint64_t>::max(), seed));
        }
        options.Seed = *value;
        // Tells a typed --seed 0 apart from the default seed, which is 0 as well.
        options.SeedGiven = true;
    }
    // Zero is accepted, and differs from leaving the option out, when Frames holds no value.
    if (app.count("--frames") > 0) {
        const auto value = ParseWhole<std::int64_t>(frames, 0, std::numeric_limits<std::int64_t>::max());
        if (!value) {
            return UsageError(app, fmt::format("--frames: expected a whole number from 0, not \"{}\"", frames));
        }
        options.Frames = *value;
    }
    if (app.count("--level-timeout") > 0) {
        const auto value = ParsePositiveSeconds(levelTimeout);
        if (!value) {
            return UsageError(app, fmt::format("--level-timeout: expected a number of seconds above 0, not \"{}\"",
                                               levelTimeout));
        }
        options.LevelTimeout = *value;
    }
    if (app.count("--frame-time") > 0) {
        const auto value = ParseFrameTime(frameTime);
        if (!value) {
            return UsageError(app, fmt::format("--frame-time: expected seconds from 1/240 to 1/10 (\"0.05\" or \"1/20\"), "
                                               "not \"{}\"",
                                               frameTime));
        }
        options.HeadlessFrameTime = *value;
    }
    if (app.count("--levels") > 0) {
        const auto value = ParseWhole<int>(levels, 1, std::numeric_limits<int>::max());
        if (!value) {
            return UsageError(app, fmt::format("--levels: expected a whole number from 1, not \"{}\"", levels));
        }
        options.Levels = *value;
    }
    if (app.count("--start-level") > 0) {
        // The level after it is stored too, so it must fit as well.
        const auto value = ParseWhole<int>(startLevel, 0, std::numeric_limits<int>::max() - 1);
        if (!value) {
            return UsageError(app, fmt::format("--start-level: expected a whole number from 0 to {}, not \"{}\"",
                                               std::numeric_limits<int>::max() - 1, startLevel));
        }
        options.StartLevel = *value;
    }
    // An empty name that was really given, as from an unset shell variable, is an error. Without
    // this check the line after it would quietly choose the default folder.
    if (app.count("--data-dir") > 0 && dataDir.empty()) {
        return UsageError(app, "--data-dir: expected a folder, not an empty name");
    }
    options.DataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    // Runs for the built-in "info" too. ParseLevel returns whether it knew the name and hands the
    // level back through its second argument.
    if (!Engine::Log::ParseLevel(logLevel, options.LogLevel)) {
        return UsageError(app, fmt::format("--log-level: unknown level \"{}\"", logLevel));
    }
    if (!screen.empty()) {
        int width = 0;
        int height = 0;
        char x = 0;
        // For "540x960" the reads give 540, 'x' and 960, and reading the last number runs into the
        // end of the text, which sets eof. "540x960p" stops at the 'p' with eof unset and is
        // refused. Spaces before a part are skipped, so "540 x 960" passes.
        std::istringstream in(screen);
        if (!(in >> width >> x >> height) || (x != 'x' && x != 'X') || width <= 0 || height <= 0 || !in.eof()) {
            return UsageError(app, fmt::format("--screen: expected WxH, such as 540x960, not \"{}\"", screen));
        }
        options.ScreenWidth = width;
        options.ScreenHeight = height;
    }
    // Only the form is checked here; the time is kept as text. An empty string skips the check, as
    // it is the default.
    if (!options.Utc.empty() && !Engine::DateTime::ParseIso8601(options.Utc)) {
        return UsageError(app, fmt::format("--utc: expected YYYY-MM-DDTHH:MM:SSZ, not \"{}\"", options.Utc));
    }
    // Splits at the first equals sign, so a value may hold more of them: "A=b=c" gives key A and
    // value "b=c". An empty value is allowed, an empty key is not. Pairs are appended in the order
    // they were given.
    for (const std::string& set : remoteSets) {
        const auto eq = set.find('=');
        if (eq == std::string::npos || eq == 0) {
            return UsageError(app, fmt::format("--set: expected KEY=VALUE, not \"{}\"", set));
        }
        options.RemoteSettings.emplace_back(set.substr(0, eq), set.substr(eq + 1));
    }
    options.InputFile = inputFile;
    if (!adsFile.empty()) {
        // Read now, so a bad script stops the game before anything is touched.
        const auto script = Sdk::LoadAdNetworkScript(adsFile);
        if (!script) {
            // A script that fails to load ends with code 2 like a usage error, but prints the
            // loader's message without the help text.
            return CommandLineExit{2, fmt::format("money-arcade: --ads: {}\n", script.ErrorMessage())};
        }
        options.AdsFile = adsFile;
    }
    if (app.count("--autoplay") > 0) {
        // The empty text of a bare --autoplay and the word "win" select the same mode.
        if (autoplay.empty() || autoplay == "win") {
            options.AutoplayMode = AppOptions::Autoplay::Win;
        } else if (autoplay == "fail") {
            options.AutoplayMode = AppOptions::Autoplay::Fail;
        } else if (autoplay == "human") {
            options.AutoplayMode = AppOptions::Autoplay::Human;
        } else {
            return UsageError(app,
                              fmt::format("--autoplay: expected nothing, \"fail\" or \"human\", not \"{}\"", autoplay));
        }
    }
    if (!options.LevelOrder.empty()) {
        // The parsed order serves only as a check and a source of the error message; the text
        // itself is split again below to build the remote form.
        if (auto order = Managers::GameConfig::ParseLevelOrder(options.LevelOrder); !order) {
            return UsageError(app, fmt::format("--level-order: {}", order.ErrorMessage()));
        }
        // Given to remote settings in their own list form, "Aa","Ab", ahead
        // of any --set, so that an explicit --set LevelOrder still wins.
        std::string remoteForm;
        // Each round takes the text up to the next comma and strips spaces and quotes from both
        // ends, so plain and quoted lists come out alike: Aa, "Ab" becomes "Aa","Ab". At the last
        // name find returns npos, substr takes all that is left, and rest becomes empty, which
        // ends the loop.
        std::string_view rest = options.LevelOrder;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            std::string_view name = rest.substr(0, comma);
            while (!name.empty() && (name.front() == '"' || name.front() == ' ')) {
                name.remove_prefix(1);
            }
            while (!name.empty() && (name.back() == '"' || name.back() == ' ')) {
                name.remove_suffix(1);
            }
            remoteForm += fmt::format("{}\"{}\"", remoteForm.empty() ? "" : ",", name);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        options.RemoteSettings.insert(options.RemoteSettings.begin(), {"LevelOrder", remoteForm});
    }
    // Recording without --headless is refused outright, so a windowed run does not start and then
    // leave the requested file unwritten.
    if (!audioOut.empty() && !options.Headless) {
        return UsageError(app, "--audio-out: records headless runs only (add --headless)");
    }
    options.AudioOut = audioOut;
    // Entries are handled in the order given, so when a bus is named twice its last level counts.
    for (const std::string& volume : volumes) {
        const auto eq = volume.find('=');
        const std::string bus = volume.substr(0, eq);
        char* end = nullptr;
        // Without an equals sign, bus holds the whole text, level is -1 and end stays null, so the
        // test below refuses the entry.
        const float level = eq == std::string::npos ? -1.0f : std::strtof(volume.c_str() + eq + 1, &end);
        // strtof has to use up the whole value: "effects=0.5x" leaves end on the 'x', and
        // "effects=" leaves it where it started. The range test is negated so that NaN, for which
        // both comparisons are false, is refused too.
        if ((bus != "effects" && bus != "music") || end == nullptr || *end != '\0' || end == volume.c_str() + eq + 1 ||
            !(level >= 0.0f && level <= 1.0f)) {
            return UsageError(app, fmt::format("--volume: expected effects=V or music=V with V from 0 to 1, not \"{}\"", volume));
        }
        (bus == "effects" ? options.EffectsVolume : options.MusicVolume) = level;
    }
    // An option left out gives an empty path here, which AppOptions defines as none.
    options.Screenshot = screenshot;
    options.LayoutFile = layout;
    options.FrameStatsFile = frameStats;
    return options;
}

} // namespace App
