/*
 * Plays the board by queuing pointer presses at the screen positions of blocks. Update either
 * releases the press made before or waits until the board takes input, lets TapGap run and taps
 * the block PickTarget chooses. _missedThisPair lets Fail mode open one wrong partner per pair,
 * and it is reset when the number of remaining blocks changes.
 */
#include "game/minigames/memory_match/MemoryMatchBot.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/minigames/memory_match/MemoryMatchBlock.h"
#include "game/minigames/memory_match/MemoryMatchController.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames::MemoryMatch {

namespace {
constexpr int BotPointer = 0;
}

// Needs a controller and a non-empty remain list, which Update has checked before calling.
MemoryMatchBlock* MemoryMatchBot::PickTarget() const {
    const MemoryMatchController* controller = MemoryMatchController::Instance();
    const auto& remain = controller->RemainBlocks();
    const auto& opened = controller->OpenedBlocks();
    if (opened.empty()) {
        return remain.front();
    }
    const MemoryMatchBlock* open = opened.front();
    const bool miss = PlayMode() == Mode::Fail && !_missedThisPair;
    // A block is taken when its equality with the open one differs from miss. With 50 open and
    // miss true, a 50 gives true != true and is skipped, while a 100 gives false != true and is
    // returned.
    for (MemoryMatchBlock* block : remain) {
        if (block != open && (block->MatchId() == open->MatchId()) != miss) {
            return block;
        }
    }
    // Nothing to miss with (only one denomination left): match instead.
    for (MemoryMatchBlock* block : remain) {
        if (block != open && block->MatchId() == open->MatchId()) {
            return block;
        }
    }
    return nullptr;
}

void MemoryMatchBot::TapAt(const MemoryMatchBlock& block) {
    const Engine::Camera* camera = MemoryMatchController::Instance()->MinigameCamera();
    const Engine::Vec3 top = block.GetTransform().Position() + Engine::Vec3(0.0f, 0.3f, 0.0f);
    const Engine::Vec3 screen = camera->WorldToScreenPoint(top);
    _pressPoint = Engine::Vec2(screen.x, screen.y);
    Ctx().Pointer().QueuePress(BotPointer, _pressPoint);
    _pressed = true;
}

void MemoryMatchBot::Update() {
    // The release comes before the checks below, so a press is followed by its release even if the
    // board starts finishing in between.
    if (_pressed) {
        Ctx().Pointer().QueueRelease(BotPointer, _pressPoint);
        _pressed = false;
        _waited = 0.0f;
        return;
    }
    MemoryMatchController* controller = MemoryMatchController::Instance();
    if (controller == nullptr || controller->MinigameCamera() == nullptr || controller->IsFinishing()) {
        return;
    }
    const auto& remain = controller->RemainBlocks();
    const int count = static_cast<int>(remain.size());
    if (count != _remainCount) {
        // A pair left the board: the next pair may be missed again.
        _remainCount = count;
        _missedThisPair = false;
    }
    // Input is off on the remaining blocks during the preview and the pair animations, so one
    // disabled collider holds the bot back.
    const bool ready =
        !remain.empty() && controller->OpenedBlocks().size() < 2 &&
        std::all_of(remain.begin(), remain.end(), [](const MemoryMatchBlock* b) { return b->IsInputActive(); });
    if (!ready) {
        _waited = 0.0f;
        return;
    }
    _waited += Ctx().GetTime().DeltaTime();
    if (_waited < TapGap) {
        return;
    }
    MemoryMatchBlock* target = PickTarget();
    if (target == nullptr) {
        return;
    }
    if (!controller->OpenedBlocks().empty() && target->MatchId() != controller->OpenedBlocks().front()->MatchId()) {
        _missedThisPair = true;
    }
    TapAt(*target);
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
