/*
 * Plays a level by queueing pointer events, as a small state machine advanced once per update. It
 * waits, presses on the next pin's screen position, moves the pointer sideways for a few frames,
 * releases, and waits again. The step advances only when the pin is found used, so a failed pull
 * is repeated after the next wait.
 */
#include "game/minigames/pin/PinBot.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/minigames/pin/Pin.h"
#include "game/minigames/pin/PinMiniGameLevelData.h"
#include "game/minigames/pin/PinMiniGameManager.h"

namespace PinMiniGame {

void PinBot::Update() {
    auto* manager = GetComponent<PinMiniGameManager>();
    PinMiniGameLevelData* level = manager != nullptr ? manager->CurrentLevel() : nullptr;
    if (level == nullptr || manager->MiniGameCamera() == nullptr) {
        return;
    }
    if (level != _level) {
        // A new or rebuilt level: start its plan again.
        _level = level;
        _step = 0;
        _dragFrame = -1;
        _wait = 1.0f;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    if (_dragFrame >= 0) {
        ++_dragFrame;
        // The pointer moves 12 to the right per frame: with 4 drag frames it is moved to 12, 24
        // and 36 from the press point and released at 48.
        const Engine::Vec2 at = _point + Engine::Vec2(12.0f * static_cast<float>(_dragFrame), 0.0f);
        if (_dragFrame < DragFrames) {
            pointer.QueueMove(PointerId, at);
        } else {
            pointer.QueueRelease(PointerId, at);
            _dragFrame = -1;
            _wait = SettleSeconds;
        }
        return;
    }
    _wait -= Ctx().GetTime().DeltaTime();
    if (_wait > 0.0f) {
        return;
    }
    // A level without a losing order is played in its winning order even in Fail mode.
    const auto& order = _mode == Mode::Fail && !level->FailOrder.empty() ? level->FailOrder : level->WinOrder;
    if (_step >= static_cast<int>(order.size())) {
        return;
    }
    const int index = order[static_cast<std::size_t>(_step)];
    // An entry that names no existing pin is skipped, so it cannot hold up the rest of the plan.
    if (index < 0 || index >= static_cast<int>(level->Pins.size()) || level->Pins[static_cast<std::size_t>(index)] == nullptr) {
        ++_step;
        return;
    }
    // A pull that did not take (something floated over the pin, a money
    // bubble say) is tried again; the plan moves on once the pin is out.
    if (level->Pins[static_cast<std::size_t>(index)]->used) {
        ++_step;
        return;
    }
    const Engine::Vec3 screen =
        manager->MiniGameCamera()->WorldToScreenPoint(level->Pins[static_cast<std::size_t>(index)]->GetTransform().Position());
    _point = Engine::Vec2(screen.x, screen.y);
    pointer.QueuePress(PointerId, _point);
    _dragFrame = 0;
}

} // namespace PinMiniGame
