#include "game/minigames/money_slicing/MoneySlicingAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/money_slicing/GuillotineBehaviour.h"
#include "game/minigames/money_slicing/MoneyBehaviour.h"
#include "game/minigames/money_slicing/TreadmillBehaviour.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames::MoneySlicing {

float MoneySlicingAutoplay::LeadDistance(float beltSpeed, float directionLength, float frameSeconds) {
    // The speed falls linearly to zero over the brake time; the blade lands
    // DropDuration after the tap, and the tap itself is read one frame later.
    constexpr float t = GuillotineBehaviour::DropDuration;
    constexpr float brake = TreadmillBehaviour::BrakeDuration;
    const float braking = t - t * t / (2.0f * brake);
    return beltSpeed * directionLength * (braking + frameSeconds);
}

void MoneySlicingAutoplay::LateUpdate() {
    if (_treadmill == nullptr || _input == nullptr || _camera == nullptr || _treadmill->IsIgnoringInput() ||
        !_treadmill->Enabled() || _treadmill->MoneysOnTheBelt().empty() || !Ctx().Pointer().IsSettled()) {
        return;
    }
    const Engine::Vec3 direction = _treadmill->Direction();
    const float length = glm::length(direction);
    if (length <= 0.0f) {
        return;
    }
    const Engine::Vec3 d = direction / length;
    const MoneyBehaviour& leading = *_treadmill->MoneysOnTheBelt().front();
    // Distance of the leading note's back seam before the line, along the belt.
    const float seamBefore = glm::dot(_treadmill->SliceLinePosition() - leading.NextMoneyPlacementPosition(), d);
    const float frame = static_cast<float>(Ctx().GetTime().DeltaTime());
    float aim = LeadDistance(_treadmill->BeltSpeed(), length, frame);
    if (&leading != _judged) {
        _judged = &leading;
        _misjudged = PlayMode() == Mode::Win && Utilities::HumanPlayDirector::ChoosesWrong(Ctx());
    }
    if (PlayMode() == Mode::Fail || _misjudged) {
        aim += 0.5f * glm::length(leading.NextMoneyPlacementPosition() - leading.SlicablePointPosition());
    }
    // Tap on the first frame the seam has come that close, not once it is
    // past: a window at least one frame's travel of the belt wide, so no
    // frame steps over it.
    const float window = std::max(0.15f, _treadmill->BeltSpeed() * length * frame);
    if (seamBefore > aim || seamBefore < aim - window) {
        return;
    }
    const Engine::Vec2 point = Utilities::BotDrag::ScreenOf(_camera, _input->GetTransform().Position());
    Ctx().Pointer().QueuePress(0, point);
    Ctx().Pointer().QueueRelease(0, point);
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
