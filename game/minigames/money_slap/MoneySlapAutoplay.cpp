/*
 * Checks the needle once a frame against a target band taken from the current dial and queues a
 * tap when the angle lies inside it. The tap goes through the pointer queue like a player's, so
 * the bot reads the game's state but never sets the result itself.
 */
#include "game/minigames/money_slap/MoneySlapAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/money_slap/Indicator.h"
#include "game/minigames/money_slap/InputField.h"
#include "game/minigames/money_slap/MoneySlapMinigameController.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

void MoneySlapAutoplay::LateUpdate() {
    if (_controller == nullptr || _controller->IsFinished() || _controller->IsResolvingSlap()) {
        return;
    }
    Indicator* indicator = _controller->indicator();
    InputField* input = _controller->inputField();
    Engine::Camera* camera = _controller->miniGameCamera();
    // A tap is queued only while the input is open and the needle is moving, so a paused needle is
    // never tapped.
    if (indicator == nullptr || input == nullptr || camera == nullptr || !input->inputAllowed ||
        !indicator->IsSwinging() || indicator->CurrentIndicatorValues() == nullptr) {
        return;
    }
    const IndicatorValues& values = *indicator->CurrentIndicatorValues();
    const float reach = indicator->GreenReach();
    // The same widened green that ReturnAnimKey accepts, so a long frame gives the bot the same
    // allowance as a player.
    float low = values.green - reach;
    float high = values.yellow1 + reach;
    if (PlayMode() == Mode::Fail) {
        // The wider red end; the start end includes the needle's turn.
        if (values.yellow0 >= MoneySlapLevels::SweepDegrees - values.red1) {
            // One degree past the turning point outweighs the margin below: the lower limit
            // becomes -0.7, so a needle at 0 still counts.
            low = -1.0f;
            high = values.yellow0;
        } else {
            low = values.red1;
            high = MoneySlapLevels::SweepDegrees + 1.0f;
        }
    }
    const float angle = indicator->NeedleAngle();
    // With green from 38 to 50 and no reach, the bot taps between 38.3 and 49.7.
    if (angle < low + MarginDegrees || angle > high - MarginDegrees) {
        return;
    }
    const Engine::Vec2 point = Utilities::BotDrag::ScreenOf(camera, input->GetTransform().Position());
    // Press and release at the same point make a click without a drag.
    Ctx().Pointer().QueuePress(0, point);
    Ctx().Pointer().QueueRelease(0, point);
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
