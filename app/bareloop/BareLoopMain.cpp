// The yardstick scripts/perf reads the game against: a window with its GL
// ES 3 context that only clears and presents, paced at 60 frames a second
// like the game, timing each frame up to the GPU being done. Started the way
// the game is, so dynamic loading, window and context creation count alike.
//   money-arcade-bare-loop [--frames N] [--first-frame-fd FD] [--frame-stats FILE]
#include "app/FrameTimeHistogram.h"
#include "app/ProcessCpuClock.h"
#include "engine/core/Color.h"
#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <epoxy/gl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Scans the process status text for its VmHWM line, the peak resident set size in kilobytes. The 6
// skips the prefix "VmHWM:"; strtol then passes over the blanks and stops at the unit. Gives 0
// when the file can't be opened or has no such line.
long PeakRssKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"A bare clear-and-present loop, timed like the game's frames."};
    int frames = 240;
    int firstFrameFd = -1;
    std::string statsFile;
    app.add_option("--frames", frames, "Frames to draw")->check(CLI::PositiveNumber);
    app.add_option("--first-frame-fd", firstFrameFd, "Write one byte here once the first frame is shown")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--frame-stats", statsFile, "Write the frame times and peak memory as JSON here");
    // Returns from main on --help or a rejected option, so neither opens a window.
    CLI11_PARSE(app, argc, argv);

    auto created = Engine::Window::Create(Engine::Window::Desc{.Width = 540, .Height = 960});
    if (!created) {
        std::fprintf(stderr, "money-arcade-bare-loop: no window: %s\n", created.ErrorMessage().c_str());
        return 1;
    }
    // Only borrowed: created holds the window and has to outlive the loop.
    Engine::Window& window = *created.Value();
    const Engine::Color backdrop = Engine::Color::FromHex(0x1f7a4d);
    App::FrameTimeHistogram times;
    App::FrameTimeHistogram cpu;
    for (int frame = 0; frame < frames; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        const double cpuBegan = App::ProcessCpuSeconds();
        window.Clear(backdrop);
        // Waits until the GPU has finished the clear; without it the clock could cover little more
        // than queuing the commands.
        glFinish();
        window.Present();
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        times.Add(spent);
        cpu.Add(App::ProcessCpuSeconds() - cpuBegan);
        // Runs after both times are taken, so signalling adds nothing to the first frame's
        // figures. A failed write is reported but doesn't stop the run.
        if (frame == 0 && firstFrameFd >= 0) {
            const char shown = '1';
            if (::write(firstFrameFd, &shown, 1) != 1) {
                std::fprintf(stderr, "money-arcade-bare-loop: --first-frame-fd could not be written\n");
            }
            ::close(firstFrameFd);
        }
        // Sleeps off the rest of the frame, outside the measured time. A 4 ms frame leaves 12.67
        // ms, cut to a 12 ms delay. The test keeps a negative remainder out of the unsigned cast;
        // a late frame gets no delay, and later ones don't make up for it.
        if (spent < 1.0 / 60.0) {
            SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
        }
    }
    if (!statsFile.empty()) {
        std::ofstream out(statsFile, std::ios::trunc);
        // The histograms hold seconds, hence the factor 1000 for milliseconds. Peak memory is read
        // here, after the last frame, so it covers start-up and the whole loop.
        out << "{\"frames\": " << times.Count() << ", \"frame_ms\": {\"p50\": " << times.Quantile(0.5) * 1000.0
            << ", \"p99\": " << times.Quantile(0.99) * 1000.0 << ", \"max\": " << times.Max() * 1000.0
            << "}, \"cpu_ms\": {\"p50\": " << cpu.Quantile(0.5) * 1000.0 << ", \"p99\": " << cpu.Quantile(0.99) * 1000.0
            << "}, \"peak_rss_kb\": " << PeakRssKilobytes() << "}\n";
        if (!out) {
            std::fprintf(stderr, "money-arcade-bare-loop: cannot write %s\n", statsFile.c_str());
            return 1;
        }
    }
    return 0;
}
