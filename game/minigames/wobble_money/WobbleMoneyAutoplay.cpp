#include "game/minigames/wobble_money/WobbleMoneyAutoplay.h"

#include "engine/app/Context.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/wobble_money/CharacterMain.h"
#include "game/minigames/wobble_money/WobbleMoneyLevel.h"
#include "game/minigames/wobble_money/WobbleMoneyMinigameController.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

namespace {
constexpr int BotPointer = 0;

Engine::Vec3 Flat(const Engine::Vec3& v) { return Engine::Vec3(v.x, 0.0f, v.z); }
} // namespace

// Relies on Update having checked the level and its character for null.
Engine::Vec3 WobbleMoneyAutoplay::CharacterPosition(const WobbleMoneyMinigameController& controller) const {
    return controller.CurrentLevel()->Character->GetTransform().Position();
}

void WobbleMoneyAutoplay::Plan(const WobbleMoneyMinigameController& controller) {
    const WobbleMoneyLevel& level = *controller.CurrentLevel();
    const float height = CharacterPosition(controller).y;
    _route.clear();
    for (const WobbleMoneyMaze::Cell& cell : WobbleMoneyLevels::Route(level.Maze)) {
        Engine::Vec3 at = level.CellCentre(cell);
        at.y = height;
        _route.push_back({.Position = at, .Pickup = WobbleMoneyMaze::IsItem(level.Maze.At(cell)), .Cell = cell});
    }
    _next = 0;
    // In Fail, a wall next to the start to walk into first.
    const WobbleMoneyMaze::Cell start = level.Maze.Find('S');
    const WobbleMoneyMaze::Cell sides[] = {{start.Row, start.Column - 1},
                                           {start.Row, start.Column + 1},
                                           {start.Row + 1, start.Column},
                                           {start.Row - 1, start.Column}};
    _wallTarget = CharacterPosition(controller) + Engine::Vec3(1.2f, 0.0f, 0.0f);
    for (const auto& side : sides) {
        if (level.Maze.At(side) == '#') {
            const Engine::Vec3 wall = level.CellCentre(side);
            _wallTarget = CharacterPosition(controller) + (Flat(wall) - Flat(CharacterPosition(controller))) * 1.2f;
            break;
        }
    }
}

bool WobbleMoneyAutoplay::PressAtCharacter(const WobbleMoneyMinigameController& controller) {
    const Engine::Vec3 lead = CharacterPosition(controller);
    const Engine::Vec2 point = Utilities::BotDrag::ScreenOf(controller.MinigameCamera(), lead);
    // A bubble floating over the character takes the touch: wait until it
    // has passed, as a player would.
    if (auto* router = Ctx().GetSystem<Engine::PointerRouter>(); router != nullptr && router->IsOverUi(point)) {
        return false;
    }
    _lead = lead;
    _finger = point;
    Ctx().Pointer().QueuePress(BotPointer, _finger);
    _down = true;
    return true;
}

void WobbleMoneyAutoplay::MoveFinger(const WobbleMoneyMinigameController& controller, const Engine::Vec3& world) {
    const Engine::Vec2 point = Utilities::BotDrag::ScreenOf(controller.MinigameCamera(), world);
    if (point != _finger) {
        _finger = point;
        Ctx().Pointer().QueueMove(BotPointer, _finger);
    }
}

void WobbleMoneyAutoplay::Release() {
    // Update calls this every frame after a win, and a win may come while the finger is already
    // up; the flag limits each press to one release.
    if (_down) {
        Ctx().Pointer().QueueRelease(BotPointer, _finger);
        _down = false;
    }
}

void WobbleMoneyAutoplay::Update() {
    const WobbleMoneyMinigameController* controller = WobbleMoneyMinigameController::Instance();
    if (controller == nullptr || controller->CurrentLevel() == nullptr ||
        controller->CurrentLevel()->Character == nullptr || controller->MinigameCamera() == nullptr) {
        return;
    }
    if (controller->IsWon()) {
        Release();
        _phase = Phase::Done;
        return;
    }
    const float dt = Ctx().GetTime().DeltaTime();
    _clock += dt;
    const Engine::Vec3 character = CharacterPosition(*controller);
    switch (_phase) {
    case Phase::Waiting:
        if (_clock < StartDelay) {
            return;
        }
        Plan(*controller);
        if (_route.empty()) {
            _phase = Phase::Done;
            return;
        }
        if (!PressAtCharacter(*controller)) {
            return;
        }
        _clock = 0.0f;
        _phase = PlayMode() == Mode::Fail ? Phase::PushingWall : Phase::Walking;
        return;
    case Phase::PushingWall:
        // Drag towards the wall and hold there; the wall stops the walk.
        _lead += (_wallTarget - _lead) * std::min(1.0f, dt * 4.0f);
        MoveFinger(*controller, _lead);
        if (_clock >= WallPush) {
            Release();
            _clock = 0.0f;
            _phase = Phase::LetGo;
        }
        return;
    case Phase::LetGo:
        if (_clock >= 0.4f) {
            // A fresh grab wherever the character stands now.
            if (!PressAtCharacter(*controller)) {
                return;
            }
            _next = 0;
            _phase = Phase::Walking;
        }
        return;
    case Phase::Walking: break;
    case Phase::Done: return;
    }

    if (_pause > 0.0f) {
        _pause -= dt;
        return;
    }
    if (_next >= _route.size()) {
        return;
    }
    const Waypoint& waypoint = _route[_next];
    const bool arrived = glm::length(Flat(character - waypoint.Position)) < Arrived;
    // The finger leads, but never far ahead of the character.
    if (glm::length(Flat(_lead - character)) < MaxLead) {
        const Engine::Vec3 toWaypoint = waypoint.Position - _lead;
        const float distance = glm::length(toWaypoint);
        const float stride = LeadSpeed * dt;
        _lead = distance <= stride ? waypoint.Position : _lead + toWaypoint / distance * stride;
    }
    // The character only moves while the finger does. One that came to rest
    // short of the finger (a finger landing a little off its mark, a bump
    // off a wall) would wait for ever, so after a moment the finger reaches
    // past the lead by what the character lacks, as a player would.
    const bool resting = glm::length(Flat(character - _lastCharacter)) < RestingStride;
    _lastCharacter = character;
    _stalled = resting && !(arrived && _lead == waypoint.Position) ? _stalled + dt : 0.0f;
    MoveFinger(*controller, _stalled < StallSeconds ? _lead : _lead + Flat(_lead - character));
    if (_lead == waypoint.Position && arrived) {
        if (waypoint.Pickup) {
            _pause = PickupPause;
            if (PlayMode() == Mode::Win && Utilities::HumanPlayDirector::ChoosesWrong(Ctx())) {
                WrongTurn(*controller);
            }
        }
        ++_next;
    }
}

void WobbleMoneyAutoplay::WrongTurn(const WobbleMoneyMinigameController& controller) {
    // A human-like finger now and then sets off the wrong way from a pickup
    // (a wrong choice): a cell into an open side passage the route does not
    // take, and back.
    const WobbleMoneyLevel& level = *controller.CurrentLevel();
    const Waypoint here = _route[_next];
    const WobbleMoneyMaze::Cell cell = here.Cell;
    const WobbleMoneyMaze::Cell sides[] = {{cell.Row, cell.Column - 1},
                                           {cell.Row, cell.Column + 1},
                                           {cell.Row + 1, cell.Column},
                                           {cell.Row - 1, cell.Column}};
    for (const auto& side : sides) {
        const bool onRoute = (_next > 0 && _route[_next - 1].Cell == side) ||
                             (_next + 1 < _route.size() && _route[_next + 1].Cell == side);
        if (onRoute || !level.Maze.IsInside(side) || level.Maze.At(side) != '.') {
            continue;
        }
        Engine::Vec3 away = level.CellCentre(side);
        away.y = here.Position.y;
        const auto at = _route.begin() + static_cast<std::ptrdiff_t>(_next) + 1;
        _route.insert(at, {{.Position = away, .Cell = side}, {.Position = here.Position, .Cell = cell}});
        return;
    }
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
