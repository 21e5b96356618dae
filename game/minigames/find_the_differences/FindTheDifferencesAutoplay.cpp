/*
 * Plays the level by queuing presses and releases on the pointer, so finds go through the same tap
 * areas as a finger. Update runs a small cycle: wait, press, and release on the next update. For
 * each difference it decides once whether to tap a blank spot first, and it tells differences
 * apart by how many remain.
 */
#include "game/minigames/find_the_differences/FindTheDifferencesAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/find_the_differences/DiffereceToTap.h"
#include "game/minigames/find_the_differences/DifferenceToTapTrigger.h"
#include "game/minigames/find_the_differences/FindDifferenceLevel.h"
#include "game/minigames/find_the_differences/FindDifferencesController.h"
#include "game/minigames/find_the_differences/FindTheDifferencesLevels.h"
#include "game/minigames/framework/HumanPlayDirector.h"

#include <cmath>

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

namespace {
constexpr int BotPointer = 0;
}

// Tries a grid of 7 rows by 13 columns over the fake note, starting at (-0.9, -0.9), and returns
// the first clear point in world space, or nothing if the tap areas leave no room. The loop limits
// sit at 0.91 so that rounding in the added steps does not drop the last row or column.
std::optional<Engine::Vec3> FindTheDifferencesAutoplay::BlankPoint(const FindDifferencesController& controller) {
    const FindDifferenceLevel* level = controller.CurrentLevel();
    if (level == nullptr || level->fakeMoney == nullptr) {
        return std::nullopt;
    }
    const Engine::Transform& note = level->fakeMoney->GetTransform();
    // Far enough from every tap area that a finger's point cannot touch one.
    const float clearance = FindTheDifferencesLevels::TapAreaSide;
    for (float y = -0.9f; y <= 0.91f; y += 0.3f) {
        for (float x = -0.9f; x <= 0.91f; x += 0.15f) {
            const Engine::Vec3 local = FindTheDifferencesLevels::LocalPoint(x, y);
            bool clear = true;
            for (const DiffereceToTap* difference : level->differeceToTaps) {
                for (const DifferenceToTapTrigger* trigger : difference->DiffToTapTriggers()) {
                    // Local positions can be compared only under the same parent, so areas on the
                    // other note are left out.
                    if (trigger->Owner().Parent() != level->fakeMoney) {
                        continue;
                    }
                    const Engine::Vec3 d = trigger->GetTransform().LocalPosition() - local;
                    clear = clear && std::hypot(d.x, d.z) >= clearance;
                }
            }
            if (clear) {
                return note.TransformPoint(local);
            }
        }
    }
    return std::nullopt;
}

// Keeps the screen point so that the release lands exactly where the press did.
void FindTheDifferencesAutoplay::TapAt(const FindDifferencesController& controller, const Engine::Vec3& world) {
    _pressPoint = Utilities::BotDrag::ScreenOf(controller.MinigameCamera(), world);
    Ctx().Pointer().QueuePress(BotPointer, _pressPoint);
    _pressed = true;
}

void FindTheDifferencesAutoplay::Update() {
    // Release comes before any other check, so a press is let go even if the level has begun
    // closing. The wait for the next tap counts from here.
    if (_pressed) {
        Ctx().Pointer().QueueRelease(BotPointer, _pressPoint);
        _pressed = false;
        _waited = 0.0f;
        return;
    }
    const FindDifferencesController* controller = FindDifferencesController::Instance();
    if (controller == nullptr || controller->MinigameCamera() == nullptr || controller->IsClosing() ||
        controller->DifferencesRemain().empty()) {
        return;
    }
    const auto& remain = controller->DifferencesRemain();
    const int count = static_cast<int>(remain.size());
    if (count != _remainCount) {
        // Found one: the next may be missed again first.
        _missedThisOne = false;
        _remainCount = count;
    }
    _waited += Ctx().GetTime().DeltaTime();
    // The longer-known start applies only while nothing has been found or missed; after a
    // deliberate miss TapGap applies, even on the first difference.
    const bool firstTap = count == controller->RemainCount() && !_missedThisOne;
    if (_waited < (firstTap ? FirstTapDelay : TapGap)) {
        return;
    }
    // The waited time is kept, so the tap goes out as soon as the pointer has settled.
    if (!Ctx().Pointer().IsSettled()) {
        return;
    }
    // Judged once per count, or the chance of a wrong choice would be drawn again on each update.
    if (count != _judgedCount) {
        // Playing to lose misses every difference once; a human-like finger
        // now and then taps a spot that is no difference (a wrong choice).
        _judgedCount = count;
        _misjudged = PlayMode() == Mode::Fail || Utilities::HumanPlayDirector::ChoosesWrong(Ctx());
    }
    if (_misjudged && !_missedThisOne) {
        // Set before the search, so without a blank spot the code goes on to the real tap. In Fail
        // mode with three left, it taps blank, then the difference, and starts over at two.
        _missedThisOne = true;
        if (const auto blank = BlankPoint(*controller)) {
            TapAt(*controller, *blank);
            return;
        }
    }
    // The difference's tap area on the fake note, where a player looks.
    const DiffereceToTap* target = remain.front();
    const auto& triggers = target->DiffToTapTriggers();
    if (triggers.empty()) {
        return;
    }
    // Relies on the fake note's area being linked last.
    const DifferenceToTapTrigger* area = triggers.back();
    TapAt(*controller, area->GetTransform().Position());
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
