#include "game/minigames/money_run/MoneyRunAutoplay.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/money_run/InputArea.h"
#include "game/minigames/money_run/MoneyRunLevels.h"
#include "game/minigames/money_run/MoneyRunMiniGameController.h"
#include "game/minigames/money_run/PlayerCharacter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace GameMechBehaviours::MiniGames::MoneyRun {
namespace {

using L = MoneyRunLevels;

// The span of z over which the runner touches a row of shredders.
struct Row {
    std::size_t First = 0;
    float Start = 0.0f;
    float End = 0.0f;
};

// How far past a row the runner must be before it may turn: a turn lands
// the next frame in one step, before the runner runs on, so one just at the
// row's far edge would still graze it.
constexpr float Clearance = 0.1f;

std::optional<Row> NextRow(const MoneyRunLevel& level, float z) {
    const float reach = L::ShredderDepth * 0.5f + L::RunnerHalfWidth;
    std::optional<Row> next;
    for (std::size_t i = 0; i < level.Shredders.size(); ++i) {
        if (level.Shredders[i].Z + reach + Clearance <= z) {
            continue;
        }
        if (!next || level.Shredders[i].Z < level.Shredders[next->First].Z) {
            next = Row{.First = i};
        }
    }
    if (!next) {
        return next;
    }
    next->Start = std::numeric_limits<float>::max();
    next->End = std::numeric_limits<float>::lowest();
    for (std::size_t i : L::RowOf(level, next->First)) {
        next->Start = std::min(next->Start, level.Shredders[i].Z - reach);
        next->End = std::max(next->End, level.Shredders[i].Z + reach);
    }
    return next;
}

} // namespace

float MoneyRunAutoplay::TargetX(const MoneyRunLevel& level, float x, float z, float runSpeed, Mode mode, float lag,
                                bool late) {
    const std::optional<Row> row = NextRow(level, z);
    if (mode == Mode::Fail) {
        return row ? level.Shredders[row->First].X : x;
    }
    const float speed = std::max(runSpeed, 0.1f);
    // Seconds the thumb needs to carry the runner across, with a little to spare.
    auto travel = [lag](float from, float to) { return std::abs(to - from) / LateralSpeed + SpareSeconds + lag; };
    std::optional<float> lane;
    if (row) {
        lane = L::FreeLaneX(level, row->First, x);
        const float share = late ? LateShare : 1.0f;
        if (lane && (z >= row->Start || (row->Start - z) / speed <= travel(x, *lane) * share)) {
            return *lane;
        }
    }
    // The nearest bundle ahead that can be reached and left in time for the row.
    const float limit = row ? row->Start : std::numeric_limits<float>::max();
    std::optional<float> best;
    float bestZ = std::numeric_limits<float>::max();
    for (const auto& money : level.MoneyItems) {
        if (money.Z <= z + L::RunnerHalfWidth || money.Z >= limit || money.Z >= bestZ) {
            continue;
        }
        if ((money.Z - z) / speed < travel(x, money.X)) {
            continue;
        }
        if (lane && (limit - money.Z) / speed < travel(money.X, *lane)) {
            continue;
        }
        best = money.X;
        bestZ = money.Z;
    }
    if (best) {
        return *best;
    }
    return lane ? *lane : x;
}

void MoneyRunAutoplay::LateUpdate() {
    if (_controller == nullptr) {
        return;
    }
    PlayerCharacter* character = _controller->playerCharacter;
    Engine::Camera* camera = _controller->minigameCamera;
    InputArea* input = _controller->inputArea;
    const MoneyRunLevel* level = _controller->CurrentLevel();
    if (_controller->IsFinished() || _controller->IsWon() || character == nullptr || camera == nullptr ||
        input == nullptr || level == nullptr || character->isDead) {
        Lift();
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    const float width = static_cast<float>(std::max(1, Ctx().ScreenWidth()));
    if (!_down) {
        _finger = Utilities::BotDrag::ScreenOf(camera, input->GetTransform().Position());
        pointer.QueuePress(PointerId, _finger);
        _down = true;
        _framesDown = 0;
        return;
    }
    // A press that something in front took (a closing popup) never reached
    // the area: the thumb comes up and tries again. A late finger's press
    // is still on its way until the pointer settles.
    if (!input->IsHeld()) {
        if (pointer.IsSettled() && ++_framesDown > 2) {
            Lift();
        }
        return;
    }
    const Engine::Vec3 at = character->GetTransform().Position();
    if (const std::optional<Row> row = NextRow(*level, at.z); row && row->First != _judgedRow) {
        _judgedRow = row->First;
        _late = PlayMode() == Mode::Win && Utilities::HumanPlayDirector::ChoosesWrong(Ctx());
    }
    const Engine::HumanTouch* finger = pointer.GetHumanTouch();
    const float lag = finger == nullptr ? 0.0f : finger->GetSettings().ReactionSeconds;
    const float target = TargetX(*level, at.x, at.z, character->defaultSpeed, PlayMode(), lag, _late);
    // Pixels that move the runner by one track unit.
    const float pixelsPerUnit = width / std::max(character->directionSpeed, 0.01f);
    const float most = LateralSpeed * static_cast<float>(Ctx().GetTime().DeltaTime()) * pixelsPerUnit;
    // A late finger's last moves are still on their way: steer from where
    // they will have put the runner, or the thumb overshoots.
    const double now = Ctx().GetTime().UnscaledTime();
    std::erase_if(_inFlight, [now, lag](const Move& move) { return now - move.Time >= lag; });
    float coming = 0.0f;
    for (const Move& move : _inFlight) {
        coming += move.Units;
    }
    // A thumb whose moves land late is held still near its mark rather
    // than chasing every small miss, which would only set it swinging.
    const float miss = target - at.x - coming;
    if (lag > 0.0f && std::abs(miss) < SteadyUnits) {
        return;
    }
    const float pixels = std::clamp(miss * pixelsPerUnit, -most, most);
    if (std::abs(pixels) < 0.5f) {
        return;
    }
    const float next = _finger.x + pixels;
    if (next < width * 0.08f || next > width * 0.92f) {
        // Out of room for the thumb: lift it; it goes down at the middle next frame.
        Lift();
        return;
    }
    _finger.x = next;
    if (lag > 0.0f) {
        _inFlight.push_back({.Time = now, .Units = pixels / pixelsPerUnit});
    }
    pointer.QueueMove(PointerId, _finger);
}

void MoneyRunAutoplay::Lift() {
    if (!_down) {
        return;
    }
    _inFlight.clear();
    Ctx().Pointer().QueueRelease(PointerId, _finger);
    _down = false;
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
