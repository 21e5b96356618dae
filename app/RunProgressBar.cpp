/*
 * Rewrites a single terminal line with the progress of a run. Two level events feed it: one sets
 * the kind being played, the other raises the count, and both redraw at once, while Update redraws
 * on a timer so the clocks keep moving between events.
 */
#include "app/RunProgressBar.h"

#include "engine/app/Context.h"
#include "game/core/LevelManager.h"
#include "game/minigames/framework/MiniGameTypes.h"

#include <algorithm>
#include <fmt/format.h>

namespace App {

std::string RunProgressBar::Format(int done, std::optional<int> total, const std::string& kind,
                                   double simulatedSeconds, double wallSeconds, int width) {
    std::string bar;
    if (total && *total > 0) {
        // Whole-number division rounds down: 5 of 12 at width 24 gives 10 '#' and 14 '.'. The
        // clamp keeps width - filled from going negative when done passes the total.
        const int filled = std::clamp(done * width / *total, 0, width);
        bar = fmt::format("[{}{}] {}/{} levels", std::string(static_cast<std::size_t>(filled), '#'),
                          std::string(static_cast<std::size_t>(width - filled), '.'), done, *total);
    } else {
        bar = fmt::format("{} levels", done);
    }
    return fmt::format("{}  {:<20}  sim {:.1f} s  wall {:.1f} s", bar, kind, simulatedSeconds, wallSeconds);
}

void RunProgressBar::Start() {
    _began = std::chrono::steady_clock::now();
    _subscriptions.push_back(Managers::LevelManager::LevelDataLoaded.Subscribe([this] {
        const auto& session = Managers::LevelManager::Session();
        _kind = session.IsMiniGame() ? std::string(Managers::MiniGameTypeName(session.MiniGameType())) : "GameField";
        Draw();
    }));
    _subscriptions.push_back(Managers::LevelManager::LevelSessionCompleted.Subscribe([this](bool) {
        ++_done;
        Draw();
    }));
}

void RunProgressBar::Update() {
    if (std::chrono::steady_clock::now() - _lastDraw >= std::chrono::milliseconds(200)) {
        Draw();
    }
}

void RunProgressBar::Draw() {
    _lastDraw = std::chrono::steady_clock::now();
    const double wall = std::chrono::duration<double>(_lastDraw - _began).count();
    // Pad over the previous line, which may have been longer.
    std::fprintf(_out, "\r%-100s", Format(_done, _levels, _kind, Ctx().GetTime().UnscaledTime(), wall).c_str());
    std::fflush(_out);
}

void RunProgressBar::OnDestroy() {
    // The callbacks capture this, so they must go with the component. The newline then ends the
    // line that '\r' kept rewriting.
    _subscriptions.clear();
    std::fputc('\n', _out);
    std::fflush(_out);
}

} // namespace App
