#pragma once

#include "app/FrameTimeHistogram.h"
#include "engine/json/Json.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace App {

// Wall times of every frame of a run (--frame-stats FILE), grouped by the
// level kind being played, plus the start-up figures the performance script
// compares: how long the bare window and GL context took, a bare
// clear-and-present loop on that context, and the first interactive frame.
// Written as one JSON document when the run ends. Frame times go into
// fixed-size histograms, so a long run costs no more memory than a short one.
class FrameStats {
public:
    struct Spread {
        double P50 = 0.0;
        double P99 = 0.0;
        double Max = 0.0;
    };

    // The kind now being played; frames before the first level are "StartUp".
    void SetLabel(std::string label) { _label = std::move(label); }
    const std::string& Label() const { return _label; }
    // The level now being played (its identifier, "Fa"), of the kind in Label.
    void SetLevel(std::string level);
    // Triangles the frame drew: each level keeps its most, so the busiest
    // level of every kind can be picked from a headless run.
    void NoteTriangles(int triangles);

    // logic and render are the frame's own work, total adds presenting it;
    // interval is the wall time since the previous frame began (0 for the first).
    void AddFrame(double logicSeconds, double renderSeconds, double totalSeconds, double intervalSeconds);

    // The process's CPU time over the frame just added (every thread), for
    // the kind now being played.
    void AddFrameCpu(double seconds);

    void SetBareStart(double seconds) { _bareStartSeconds = seconds; }
    void AddBareFrame(double seconds) { _bareFrames.push_back(seconds); }
    // Seconds from process start to the first frame a level can be played in.
    void MarkInteractive(double secondsSinceStart);
    bool IsInteractive() const { return _interactiveSeconds.has_value(); }

    // Milliseconds; an empty list gives zeros.
    static Spread SpreadOf(std::vector<double> seconds);
    Engine::Json Summary() const;
    Engine::Status Write(const std::filesystem::path& file) const;

private:
    struct Samples {
        FrameTimeHistogram Logic;
        FrameTimeHistogram Render;
        FrameTimeHistogram Total;
        FrameTimeHistogram Cpu;
    };

    std::string _label = "StartUp";
    std::map<std::string, Samples> _byKind;
    struct LevelPeak {
        std::string Kind;
        int Triangles = 0;
    };
    std::map<std::string, LevelPeak> _levels;
    LevelPeak* _level = nullptr;
    Samples _all;
    double _longestInterval = 0.0;
    int _over16 = 0;
    int _over700 = 0;
    std::optional<double> _bareStartSeconds;
    std::vector<double> _bareFrames;
    std::optional<double> _interactiveSeconds;
};

} // namespace App
