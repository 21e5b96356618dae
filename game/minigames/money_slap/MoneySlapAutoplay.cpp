#include "game/minigames/money_slap/MoneySlapAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/money_slap/Indicator.h"
#include "game/minigames/money_slap/InputField.h"
#include "game/minigames/money_slap/MoneySlapMinigameController.h"

#include <algorithm>
#include <utility>

namespace GameMechBehaviours::MiniGames::MoneySlap {

void MoneySlapAutoplay::LateUpdate() {
    if (_controller == nullptr || _controller->IsFinished() || _controller->IsResolvingSlap()) {
        _lastAngle.reset();
        return;
    }
    Indicator* indicator = _controller->indicator();
    InputField* input = _controller->inputField();
    Engine::Camera* camera = _controller->miniGameCamera();
    if (indicator == nullptr || input == nullptr || camera == nullptr || !input->inputAllowed ||
        !indicator->IsSwinging() || indicator->CurrentIndicatorValues() == nullptr) {
        _lastAngle.reset();
        return;
    }
    const IndicatorValues& values = *indicator->CurrentIndicatorValues();
    float low = values.green;
    float high = values.yellow1;
    if (_mode == Mode::Fail) {
        // The wider red end; the start end includes the needle's turn.
        if (values.yellow0 >= MoneySlapLevels::SweepDegrees - values.red1) {
            low = -1.0f;
            high = values.yellow0;
        } else {
            low = values.red1;
            high = MoneySlapLevels::SweepDegrees + 1.0f;
        }
    }
    const float angle = indicator->NeedleAngle();
    const std::optional<float> last = std::exchange(_lastAngle, angle);
    const bool inside = angle >= low + MarginDegrees && angle <= high - MarginDegrees;
    // On long frames the needle may step right over a narrow green band,
    // and on a steady frame rate it steps over it on every pass: then a
    // yellow is the best tap there is, taken just past the band.
    const bool steppedOver = _mode == Mode::Win && last.has_value() &&
                             std::min(*last, angle) < low + MarginDegrees && std::max(*last, angle) > high - MarginDegrees;
    if (!inside && !(steppedOver && values.ReturnAnimKey(angle) == values.yellowAnimKey)) {
        return;
    }
    _lastAngle.reset();
    const Engine::Vec3 screen = camera->WorldToScreenPoint(input->GetTransform().Position());
    const Engine::Vec2 point(screen.x, screen.y);
    Ctx().Pointer().QueuePress(0, point);
    Ctx().Pointer().QueueRelease(0, point);
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
