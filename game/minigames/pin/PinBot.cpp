/*
 * Runs a small state machine, one step per Update: wait, press on a pin, move for a few frames,
 * release, wait again. _dragFrame is -1 outside a drag, _wait holds back the next press and _step
 * walks the chosen order. Input is only queued, so whether a pull worked is read later from the
 * pin's used flag.
 */
#include "game/minigames/pin/PinBot.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/pin/Pin.h"
#include "game/minigames/pin/PinMiniGameLevelData.h"
#include "game/minigames/pin/PinMiniGameManager.h"

#include <vector>

namespace PinMiniGame {

void PinBot::Update() {
    auto* manager = GetComponent<PinMiniGameManager>();
    PinMiniGameLevelData* level = manager != nullptr ? manager->CurrentLevel() : nullptr;
    if (level == nullptr || manager->MiniGameCamera() == nullptr) {
        return;
    }
    // The stored pointer is only compared, not followed, so it may outlive the level it came from.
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
        // Frames 1 to 3 move the pointer 12, 24 and 36 to the right of the press, and frame 4
        // releases it at 48.
        const Engine::Vec2 at = _point + Engine::Vec2(12.0f * static_cast<float>(_dragFrame), 0.0f);
        if (_dragFrame < DragFrames) {
            pointer.QueueMove(PointerId, at);
        } else {
            pointer.QueueRelease(PointerId, at);
            _dragFrame = -1;
            // The 1.6 s wait outlasts the 0.3 s pull, so used is normally set before the step is
            // looked at again.
            _wait = SettleSeconds;
        }
        return;
    }
    _wait -= Ctx().GetTime().DeltaTime();
    if (_wait > 0.0f) {
        return;
    }
    const auto& order = PlayMode() == Mode::Fail && !level->FailOrder.empty() ? level->FailOrder : level->WinOrder;
    if (_step >= static_cast<int>(order.size())) {
        return;
    }
    const int index = order[static_cast<std::size_t>(_step)];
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
    int pull = index;
    // _step stays put on a wrong pick. With the order 0, 2, 1 and pin 2 pulled first, pin 0 is
    // still tried next, and the entry for pin 2 is then skipped as used.
    if (PlayMode() == Mode::Win && Utilities::HumanPlayDirector::ChoosesWrong(Ctx())) {
        std::vector<int> others;
        for (std::size_t other = 0; other < level->Pins.size(); ++other) {
            const Pin* pin = level->Pins[other];
            if (static_cast<int>(other) != index && pin != nullptr && !pin->used) {
                others.push_back(static_cast<int>(other));
            }
        }
        if (!others.empty()) {
            pull = others[static_cast<std::size_t>(Ctx().GetRandom().Range(0, static_cast<int>(others.size())))];
        }
    }
    const Engine::Vec3 screen =
        manager->MiniGameCamera()->WorldToScreenPoint(level->Pins[static_cast<std::size_t>(pull)]->GetTransform().Position());
    _point = Engine::Vec2(screen.x, screen.y);
    pointer.QueuePress(PointerId, _point);
    _dragFrame = 0;
}

} // namespace PinMiniGame
