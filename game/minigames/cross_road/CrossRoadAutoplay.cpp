/*
 * Decides whether to tap the road button now, and queues the tap if so. LateUpdate turns the live
 * cars and the current banknote into rows and plain Car values, then asks NextWinStep or
 * NextFailStep, depending on the mode. Both foresee the traffic through Advanced, and the winning
 * plan searches a table of frames and rows built with IsBlocked. No plan is kept: the next
 * decision starts afresh from what the scene shows then.
 */
#include "game/minigames/cross_road/CrossRoadAutoplay.h"

#include "engine/app/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/cross_road/CrossRoadLevelData.h"
#include "game/minigames/cross_road/CrossRoadLevels.h"
#include "game/minigames/cross_road/CrossRoadMiniGameManager.h"
#include "game/minigames/cross_road/RoadMoney.h"
#include "game/minigames/cross_road/ShredderCars.h"
#include "game/minigames/framework/HumanPlayDirector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace GameMechBehaviours::MiniGames::CrossRoad {
namespace {

constexpr float End = CrossRoadLevels::RoadEnd;
// A press is read at the start of the next frame; the hop takes JumpFrames.
constexpr int PressFrames = 1;
constexpr float SlackSeconds = 2.0f / 60.0f;

// Rounds up, so a hop that ends within a frame counts that frame in full.
int JumpFrames(float frameTime) { return static_cast<int>(std::ceil(CrossRoadLevels::JumpTime / frameTime)); }

// Takes the nearest row, so a small offset does no harm: 1.4 steps from the origin is still row 1.
int RowOf(float z, float originZ) {
    return static_cast<int>(std::lround((z - originZ) / CrossRoadLevels::StepLength));
}

} // namespace

CrossRoadAutoplay::Car CrossRoadAutoplay::Advanced(const Car& car, float seconds) {
    // One lap, from the right end leftwards and back, is 4 * End long.
    const float lap = 4.0f * End;
    float u = car.GoingLeft ? End - car.X : 2.0f * End + (car.X + End);
    u = std::fmod(u + car.Speed * seconds, lap);
    // fmod keeps the sign of its input, and u starts below zero for a left-going car that is
    // beyond the right end.
    if (u < 0.0f) {
        u += lap;
    }
    Car later = car;
    later.GoingLeft = u < 2.0f * End;
    later.X = later.GoingLeft ? End - u : -End + (u - 2.0f * End);
    return later;
}

// The banknote's x stays fixed, as a hop changes only its row. A car exactly at the limit does not
// block.
bool CrossRoadAutoplay::IsBlocked(const std::vector<Car>& cars, int row, float seconds, float moneyX) {
    for (const Car& car : cars) {
        if (car.Row == row &&
            std::abs(Advanced(car, seconds).X - moneyX) < car.HalfLength + CrossRoadLevels::MoneyHalfWidth + Margin) {
            return true;
        }
    }
    return false;
}

// Searches forward in time over pairs of frame and row. Each reached pair remembers the first
// action that led to it, so on reaching the goal row the answer for the present moment can be read
// off directly.
CrossRoadAutoplay::Step CrossRoadAutoplay::NextWinStep(const std::vector<Car>& cars, int row, int finishRow,
                                                       float moneyX, float frameTime) {
    if (row >= finishRow) {
        return Step::Wait;
    }
    // A row without a car is safe to wait on for as long as it takes, so
    // the plan need only reach the next such row (or the finish).
    int goalRow = row + 1;
    // From row 0 with cars in rows 1 and 2 and the finish at 4, the goal is row 3.
    while (goalRow < finishRow &&
           std::any_of(cars.begin(), cars.end(), [goalRow](const Car& car) { return car.Row == goalRow; })) {
        ++goalRow;
    }
    const int jumpFrames = JumpFrames(frameTime);
    const int horizon = static_cast<int>(HorizonSeconds / frameTime);
    // A thirtieth of a second's slack either way of a hop (at least a frame).
    const int slack = std::max(1, static_cast<int>(std::lround(SlackSeconds / frameTime)));
    // The table runs past the horizon so that a hop begun in the last searched frame still has its
    // landing and the slack after it inside.
    const int frames = horizon + PressFrames + jumpFrames + 2 * slack;
    const int rows = goalRow + 1;
    std::vector<std::uint8_t> blocked(static_cast<std::size_t>(frames * rows), 0);
    auto at = [rows](int frame, int r) { return static_cast<std::size_t>(frame * rows + r); };
    for (int r = std::max(row, 0); r < rows; ++r) {
        std::vector<Car> inRow;
        std::copy_if(cars.begin(), cars.end(), std::back_inserter(inRow), [r](const Car& car) { return car.Row == r; });
        if (inRow.empty()) {
            continue;
        }
        for (int f = 0; f < frames; ++f) {
            blocked[at(f, r)] = IsBlocked(inRow, r, static_cast<float>(f) * frameTime, moneyX) ? 1 : 0;
        }
    }
    // Both ends count. A window that begins before frame 0 is cut to the present.
    auto clear = [&](int r, int from, int to) {
        for (int f = std::max(from, 0); f <= to && f < frames; ++f) {
            if (blocked[at(f, r)] != 0) {
                return false;
            }
        }
        return true;
    };
    // The first step each reachable state was reached by: 0 none yet, 1 the
    // start itself, 2 a wait, 3 a jump.
    constexpr std::uint8_t None = 0, Origin = 1, Waited = 2, Jumped = 3;
    std::vector<std::uint8_t> first(static_cast<std::size_t>(frames * rows), None);
    first[at(0, row)] = Origin;
    // The hop leaves its row after about 60 % of its time and reaches the
    // next one after about 40 %, with the slack either way.
    const int leave = PressFrames + (jumpFrames * 6 + 9) / 10 + slack;
    const int reach = PressFrames + (jumpFrames * 4) / 10 - slack;
    const int land = PressFrames + jumpFrames;
    // Entries are written only for later frames, so a pair is final when it is read, and the first
    // arrival at the goal row is the earliest.
    for (int f = 0; f <= horizon; ++f) {
        for (int r = row; r < rows; ++r) {
            const std::uint8_t how = first[at(f, r)];
            if (how == None) {
                continue;
            }
            if (r == goalRow) {
                return how == Jumped ? Step::Jump : Step::Wait;
            }
            // Only the start turns into Waited or Jumped; later pairs inherit that mark unchanged.
            if (!blocked[at(f + 1, r)] && first[at(f + 1, r)] == None) {
                first[at(f + 1, r)] = how == Origin ? Waited : how;
            }
            if (clear(r, f, f + leave) && clear(r + 1, f + reach, f + land + slack) && first[at(f + land, r + 1)] == None) {
                first[at(f + land, r + 1)] = how == Origin ? Jumped : how;
            }
        }
    }
    return Step::Wait;
}

// Looks only at the car in the next row and where it will be at landing. Half of its half length
// is asked for, so the note meets the middle: 0.3 for a half length of 0.6.
CrossRoadAutoplay::Step CrossRoadAutoplay::NextFailStep(const std::vector<Car>& cars, int row, int finishRow,
                                                        float moneyX, float frameTime) {
    const int next = row + 1;
    const auto car = std::find_if(cars.begin(), cars.end(), [next](const Car& c) { return c.Row == next; });
    if (car == cars.end()) {
        // An empty row is walked through; the finish is never reached
        // while a car lies ahead.
        return Step::Jump;
    }
    (void)finishRow;
    const float landing = static_cast<float>(PressFrames + JumpFrames(frameTime)) * frameTime;
    return std::abs(Advanced(*car, landing).X - moneyX) < 0.5f * car->HalfLength ? Step::Jump : Step::Wait;
}

void CrossRoadAutoplay::LateUpdate() {
    if (_manager == nullptr || _button == nullptr || _manager->IsGameFinished() || _manager->IsFinished()) {
        return;
    }
    RoadMoney* money = _manager->CurrentMoney();
    CrossRoadLevelData* level = _manager->LevelData();
    Engine::Camera* camera = _manager->MiniGameCamera();
    // Nothing is decided during a hop or before the pointer has settled, so taps do not pile up.
    if (money == nullptr || money->Dead || money->IsJumping() || level == nullptr || level->FinishLine == nullptr ||
        camera == nullptr || !Ctx().Pointer().IsSettled()) {
        return;
    }
    const float originZ = level->Owner().GetTransform().Position().z;
    std::vector<Car> cars;
    cars.reserve(level->SheredderCars.size());
    for (ShredderCars* car : level->SheredderCars) {
        const auto* collider = car->Owner().GetComponent<Engine::BoxCollider>();
        const Engine::Vec3 position = car->GetTransform().Position();
        // An eating car is taken to stand still for the whole forecast. Without a collider the
        // half length falls back to the default of Car.
        cars.push_back({.Row = RowOf(position.z, originZ),
                        .X = position.x,
                        .GoingLeft = car->IsGoingLeft(),
                        .Speed = car->IsEating() ? 0.0f : car->Speed(),
                        .HalfLength = collider != nullptr ? 0.5f * collider->Size().x : 0.6f});
    }
    const Engine::Vec3 position = money->GetTransform().Position();
    const int row = RowOf(position.z, originZ);
    const int finishRow = RowOf(level->FinishLine->GetTransform().Position().z, originZ);
    const float dt = Ctx().GetTime().DeltaTime();
    // The planner divides by the frame time, so a zero delta must not reach it.
    const float frameTime = dt > 0.0f ? dt : DefaultFrameTime;
    Step step = PlayMode() == Mode::Win ? NextWinStep(cars, row, finishRow, position.x, frameTime)
                                   : NextFailStep(cars, row, finishRow, position.x, frameTime);
    if (PlayMode() == Mode::Win && step == Step::Wait && (money != _waitedMoney || row != _waitedRow)) {
        // Stored before the question is asked, so a "no" also counts; otherwise a long wait would
        // ask again every frame.
        _waitedMoney = money;
        _waitedRow = row;
        if (Utilities::HumanPlayDirector::ChoosesWrong(Ctx())) {
            step = Step::Jump;
        }
    }
    if (step != Step::Jump) {
        return;
    }
    const Engine::Vec2 point = Utilities::BotDrag::ScreenOf(camera, _button->GetTransform().Position());
    Ctx().Pointer().QueuePress(0, point);
    Ctx().Pointer().QueueRelease(0, point);
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
