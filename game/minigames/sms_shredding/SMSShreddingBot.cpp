#include "game/minigames/sms_shredding/SMSShreddingBot.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/sms_shredding/SMSMiniGameManager.h"
#include "game/minigames/sms_shredding/SMSMoneyBehaviour.h"

#include <algorithm>
#include <cmath>

namespace SMSMiniGame {
namespace {

// The bot lets a note slide a little before it judges, as a player would.
constexpr float SettleSeconds = 1.0f / 3.0f;

} // namespace

bool SMSShreddingBot::WantsToTap(const SMSMiniGameManager& manager) const {
    const auto* money = manager.CurrentMoney();
    const auto* left = SMSMiniGameManager::ShredderLeftBorder();
    const auto* right = SMSMiniGameManager::ShredderRightBorder();
    if (money == nullptr || !money->WaitingForInput || left == nullptr || right == nullptr) {
        return false;
    }
    const float x = money->GetTransform().Position().x;
    const float leftX = left->GetTransform().Position().x;
    const float rightX = right->GetTransform().Position().x;
    const float middle = 0.5f * (leftX + rightX);
    const float halfWidth = 0.5f * (rightX - leftX);
    if (PlayMode() == Mode::Win) {
        // The tap lands a frame later, one step of the slide further on. Aim
        // that landing at the middle third; on long frames a step may jump
        // over the third, so the window is at least half a step wide and one
        // of the steps across the middle lands in it.
        const float landing = x + _step;
        const float window = std::min(std::max(halfWidth * 0.3f, 0.5f * std::fabs(_step)), halfWidth * 0.8f);
        return std::fabs(landing - middle) <= window;
    }
    // Well past the edge, but not further than the slide reaches.
    const auto* start = SMSMiniGameManager::InitialThrowTransform();
    const float reach = start != nullptr ? std::fabs(start->GetTransform().Position().x) : halfWidth + 1.0f;
    return std::fabs(x - middle) > std::min(halfWidth + 0.3f, reach - 0.12f);
}

void SMSShreddingBot::Update() {
    auto* manager = GetComponent<SMSMiniGameManager>();
    if (manager == nullptr || manager->MiniGameCamera() == nullptr) {
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    const Engine::Camera& camera = *manager->MiniGameCamera();
    const auto* money = manager->CurrentMoney();
    const Engine::Vec3 world = money != nullptr ? money->GetTransform().Position() : GetTransform().Position();
    const Engine::Vec3 screen = camera.WorldToScreenPoint(world);
    const Engine::Vec2 point(screen.x, screen.y);

    if (_pressed) {
        pointer.QueueRelease(PointerId, point);
        _pressed = false;
        return;
    }
    if (money == nullptr || !money->WaitingForInput || manager->MoneyIndex() == _tappedIndex) {
        _waited = 0.0f;
        _lastX.reset();
        return;
    }
    // How far the note slid this frame, the step its next frame will take too.
    _step = _lastX.has_value() ? world.x - *_lastX : 0.0f;
    _lastX = world.x;
    if (_judgedIndex != manager->MoneyIndex()) {
        _judgedIndex = manager->MoneyIndex();
        _hasty = PlayMode() == Mode::Win && Utilities::HumanPlayDirector::ChoosesWrong(Ctx());
    }
    // A hasty player taps as soon as the note starts to slide, still far
    // out at its end; any other lets it slide a while first.
    if (!_hasty) {
        // Counted to the nearest frame, so float sums do not wait one more.
        const float frame = Ctx().GetTime().DeltaTime();
        _waited += frame;
        if (_waited < SettleSeconds - 0.5f * frame || !WantsToTap(*manager)) {
            return;
        }
    }
    pointer.QueuePress(PointerId, point);
    _pressed = true;
    _tappedIndex = manager->MoneyIndex();
}

} // namespace SMSMiniGame
