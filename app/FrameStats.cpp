/*
 * Gathers the timings of a run and turns them into one JSON summary. AddFrame files each frame
 * twice, under the current label and in the overall total. AddFrameCpu uses the current label too,
 * so it has to be called before the label changes. SetLevel ties the triangle counts that follow
 * to one level. Times come in as seconds; spreads go out in milliseconds, start-up figures in
 * seconds.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace App {
namespace {

constexpr double FrameBudget = 1.0 / 60.0;
constexpr double Hitch = 0.7;

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where unknown.
long StatusKilobytes(const std::string& field) {
    // If the file cannot be opened, the loop reads no line and 0 comes back. The colon in the
    // match keeps a field from matching a longer name, and strtol skips the blanks before the
    // number and stops at the unit.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return 0;
}

Engine::Json ToJson(const FrameStats::Spread& spread) {
    return {{"p50", spread.P50}, {"p99", spread.P99}, {"max", spread.Max}};
}

Engine::Json ToJson(const FrameTimeHistogram& seconds) {
    return ToJson(FrameStats::Spread{seconds.Quantile(0.5) * 1000.0, seconds.Quantile(0.99) * 1000.0,
                                     seconds.Max() * 1000.0});
}

} // namespace

void FrameStats::AddFrame(double logicSeconds, double renderSeconds, double totalSeconds, double intervalSeconds) {
    for (Samples* samples : {&_byKind[_label], &_all}) {
        samples->Logic.Add(logicSeconds);
        samples->Render.Add(renderSeconds);
        samples->Total.Add(totalSeconds);
    }
    _longestInterval = std::max(_longestInterval, intervalSeconds);
    _over16 += totalSeconds > FrameBudget ? 1 : 0;
    // Taking the larger of the two also catches a stall between frames: 0.02 s of work with 0.8 s
    // since the previous frame began counts here.
    _over700 += std::max(totalSeconds, intervalSeconds) > Hitch ? 1 : 0;
}

void FrameStats::AddFrameCpu(double seconds) {
    _byKind[_label].Cpu.Add(seconds);
    _all.Cpu.Add(seconds);
}

void FrameStats::SetLevel(std::string level) {
    // A std::map keeps its elements in place while others are added, so this pointer stays valid
    // through later calls.
    _level = &_levels[std::move(level)];
    _level->Kind = _label;
}

void FrameStats::NoteTriangles(int triangles) {
    // Triangles noted before the first SetLevel belong to no level and are dropped.
    if (_level != nullptr) {
        _level->Triangles = std::max(_level->Triangles, triangles);
    }
}

void FrameStats::MarkInteractive(double secondsSinceStart) {
    if (!_interactiveSeconds) {
        _interactiveSeconds = secondsSinceStart;
    }
}

FrameStats::Spread FrameStats::SpreadOf(std::vector<double> seconds) {
    if (seconds.empty()) {
        return {};
    }
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](double q) {
        // Nearest rank as an index from 0: with 10 samples, 0.5 gives index 4 and 0.99 gives
        // ceil(9.9) - 1 = 9, the largest.
        const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(seconds.size()))) - 1;
        return seconds[std::min(rank, seconds.size() - 1)] * 1000.0;
    };
    return {at(0.5), at(0.99), seconds.back() * 1000.0};
}

Engine::Json FrameStats::Summary() const {
    Engine::Json kinds = Engine::Json::object();
    for (const auto& [kind, samples] : _byKind) {
        kinds[kind] = {{"frames", samples.Total.Count()},
                       {"logic_ms", ToJson(samples.Logic)},
                       {"render_ms", ToJson(samples.Render)},
                       {"frame_ms", ToJson(samples.Total)}};
        // CPU times arrive by a separate call, so a kind may have none; its key is then left out
        // instead of showing zeros.
        if (samples.Cpu.Count() > 0) {
            kinds[kind]["cpu_ms"] = ToJson(samples.Cpu);
        }
    }
    Engine::Json levels = Engine::Json::object();
    for (const auto& [level, peak] : _levels) {
        levels[level] = {{"kind", peak.Kind}, {"triangles", peak.Triangles}};
    }
    Engine::Json summary = {
        {"frames", _all.Total.Count()},
        {"logic_ms", ToJson(_all.Logic)},
        {"render_ms", ToJson(_all.Render)},
        {"frame_ms", ToJson(_all.Total)},
        {"frames_over_16_7ms", _over16},
        {"frames_over_700ms", _over700},
        {"longest_interval_ms", _longestInterval * 1000.0},
        {"kinds", kinds},
        {"levels", levels},
        {"rss_kb", StatusKilobytes("VmRSS")},
        {"peak_rss_kb", StatusKilobytes("VmHWM")},
    };
    if (_bareStartSeconds) {
        summary["bare_start_s"] = *_bareStartSeconds;
    }
    if (!_bareFrames.empty()) {
        summary["bare_frame_ms"] = ToJson(SpreadOf(_bareFrames));
    }
    if (_interactiveSeconds) {
        summary["first_interactive_s"] = *_interactiveSeconds;
    }
    return summary;
}

Engine::Status FrameStats::Write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        return Engine::Status::Error("cannot write " + file.string());
    }
    out << Summary().dump(2) << '\n';
    return out ? Engine::OkStatus() : Engine::Status::Error("cannot write " + file.string());
}

} // namespace App
