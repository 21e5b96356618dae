/*
 * Follows the suitcase that takes the money and then taps one of the pickable suitcases. Each
 * frame Watch updates the remembered position while the level shuffles, and once the controller
 * accepts taps, Pick chooses by distance from that position. Watch has to have run during the
 * shuffle first, since Pick does nothing until a position has been seen.
 */
#include "game/minigames/money_cup/MoneyCupAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/money_cup/Level.h"
#include "game/minigames/money_cup/MoneyCupMiniGameController.h"
#include "game/minigames/money_cup/Suitcase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GameMechBehaviours::MiniGames::MoneyCup {

void MoneyCupAutoplay::LateUpdate() {
    if (_controller == nullptr || _controller->currentLevelBeheviour == nullptr) {
        return;
    }
    Watch();
    if (!_controller->isObjectsInteractable) {
        // Back to -1, so the first frame that accepts taps picks at once instead of waiting out
        // RetryFrames.
        _framesSinceTap = -1;
        return;
    }
    // After a tap the counter goes from 0 to 29 without action, and the 30th frame taps again. If
    // Pick returned early the counter is still -1 and the next frame retries.
    if (_framesSinceTap >= 0 && ++_framesSinceTap < RetryFrames) {
        return;
    }
    Pick();
}

void MoneyCupAutoplay::Watch() {
    Level& level = *_controller->currentLevelBeheviour;
    if (!level.IsShuffling() || level.objectsToDisable.empty() || level.objectsToDisable.front() == nullptr) {
        return;
    }
    Engine::GameObject& rig = *level.objectsToDisable.front();
    // Chosen once, on the first shuffling frame, while the money still hangs at the x of its
    // suitcase. Later the swaps would have made that x meaningless.
    if (_watched == nullptr) {
        // The suitcase the money falls into is the one right under it.
        Engine::GameObject* money = rig.Find("Money");
        if (money == nullptr) {
            return;
        }
        const float x = money->GetTransform().Position().x;
        float nearest = std::numeric_limits<float>::max();
        for (const auto& child : rig.Children()) {
            // The money is a child of the rig too, and at distance 0 from itself it would beat
            // every suitcase.
            if (child.get() == money) {
                continue;
            }
            const float distance = std::abs(child->GetTransform().Position().x - x);
            if (distance < nearest) {
                nearest = distance;
                _watched = child.get();
            }
        }
    }
    if (_watched == nullptr) {
        return;
    }
    // Which stand-ins moved since the last frame.
    Engine::GameObject* partner = nullptr;
    std::vector<std::pair<const Engine::GameObject*, Engine::Vec3>> standIns;
    for (const auto& child : rig.Children()) {
        const Engine::Vec3 at = child->GetTransform().Position();
        const auto before = std::find_if(_standIns.begin(), _standIns.end(),
                                         [&child](const auto& seen) { return seen.first == child.get(); });
        if (child.get() != _watched && before != _standIns.end() && glm::length(at - before->second) > 1e-4f &&
            child->Name != "Money") {
            partner = child.get();
        }
        standIns.emplace_back(child.get(), at);
    }
    _standIns = std::move(standIns);
    const Engine::Vec3 now = _watched->GetTransform().Position();
    const bool moving = _seen && glm::length(now - _lastSeen) > 1e-4f;
    // The slip is rolled only on the frame the watched suitcase sets off, not on each frame of the
    // swap. In Mode::Fail it is not rolled, as the bot needs the right suitcase in order to avoid
    // it.
    if (moving && !_watchedMoving && partner != nullptr && PlayMode() == Mode::Win &&
        Utilities::HumanPlayDirector::ChoosesWrong(Ctx())) {
        _watched = partner;
    }
    _watchedMoving = moving;
    // Read again, because a slip may just have changed which suitcase is watched.
    _lastSeen = _watched->GetTransform().Position();
    _seen = true;
}

void MoneyCupAutoplay::Pick() {
    Level& level = *_controller->currentLevelBeheviour;
    Engine::Camera* camera = _controller->miniGameCamera();
    if (!_seen || camera == nullptr || level.suitcases.empty()) {
        return;
    }
    // Win: the suitcase nearest to where the watched one ended; lose: the
    // one farthest from it.
    Suitcase* chosen = nullptr;
    float best = 0.0f;
    for (Suitcase* suitcase : level.suitcases) {
        const float distance = glm::length(suitcase->GetTransform().Position() - _lastSeen);
        // Negating the distance lets one search for the highest score serve both modes. With
        // suitcases 0, 1 and 2 steps away, Win scores 0, -1, -2 and takes the first, while Fail
        // scores 0, 1, 2 and takes the last. An exact tie keeps the earlier one in the list.
        const float score = PlayMode() == Mode::Win ? -distance : distance;
        if (chosen == nullptr || score > best) {
            chosen = suitcase;
            best = score;
        }
    }
    const Engine::Vec2 point =
        Utilities::BotDrag::ScreenOf(camera, chosen->GetTransform().Position() + Engine::Vec3(0.0f, 0.3f, 0.0f));
    Ctx().Pointer().QueuePress(0, point);
    Ctx().Pointer().QueueRelease(0, point);
    _framesSinceTap = 0;
}

} // namespace GameMechBehaviours::MiniGames::MoneyCup
