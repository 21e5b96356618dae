#include "game/minigames/money_fishing/MoneyFishingAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/money_fishing/MagneticDecksBehaviour.h"
#include "game/minigames/money_fishing/MoneyFishingLevelBehaviour.h"
#include "game/minigames/money_fishing/MoneyFishingMiniGameManager.h"
#include "game/minigames/money_fishing/StickController.h"

#include <limits>

namespace GameMechBehaviours::MiniGames::MoneyFishing {

void MoneyFishingAutoplay::Start() { StartRoutine(Play()); }

// Keeps the target's x and z but takes the height of the drag plane, so the screen point stands
// for a spot straight above or below the target. Projecting the target at its own height would,
// under a slanted camera, lead the rod to one side of it.
Engine::Vec2 MoneyFishingAutoplay::ScreenOnDragPlane(const Engine::Vec3& world) const {
    const Engine::Vec3 onPlane(world.x, _manager->Stick()->DragPlaneHeight(), world.z);
    const Engine::Vec3 screen = _manager->MiniGameCamera()->WorldToScreenPoint(onPlane);
    return {screen.x, screen.y};
}

MagneticDecksBehaviour* MoneyFishingAutoplay::NearestFreeNote() const {
    MoneyFishingLevelBehaviour* level = _manager->CurrentLevel();
    if (level == nullptr) {
        return nullptr;
    }
    const Engine::Vec3 rod = _manager->Stick()->GetTransform().Position();
    MagneticDecksBehaviour* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (MagneticDecksBehaviour* deck : level->Decks()) {
        if (deck->IsCatched || deck->IsCollected) {
            continue;
        }
        const float distance = glm::distance(deck->GetTransform().Position(), rod);
        if (distance < best) {
            best = distance;
            nearest = deck;
        }
    }
    return nearest;
}

Engine::Routine MoneyFishingAutoplay::Play() {
    co_await Engine::Wait::Seconds{StartDelay};
    if (_manager == nullptr || _manager->Stick() == nullptr || _manager->MiniGameCamera() == nullptr) {
        Ctx().GetLog().Error("Money fishing autoplay: no rod or camera");
        co_return;
    }
    StickController& stick = *_manager->Stick();
    Engine::PointerInput& pointer = Ctx().Pointer();
    // The rod's grip sits just above the hook.
    const auto gripOnScreen = [this, &stick] {
        const Engine::Vec3 grip = _manager->MiniGameCamera()->WorldToScreenPoint(
            stick.GetTransform().Position() - Engine::Vec3(0.0f, 0.5f, 0.0f));
        return Engine::Vec2(grip.x, grip.y);
    };
    Engine::Vec2 finger = gripOnScreen();
    pointer.QueuePress(PointerId, finger);
    co_await Engine::Wait::Frames{2};
    while (_manager->MoneyRemained() > 0) {
        // The hook takes whatever note it touches first: a finger a little
        // off its mark may catch a neighbour of the one it chased. That one
        // is carried home then, or the rod would hold it for good and never
        // catch another.
        MagneticDecksBehaviour* note = stick.CatchedMoney();
        if (note == nullptr) {
            note = NearestFreeNote();
            if (note == nullptr) {
                co_await Engine::Wait::NextFrame{};
                continue;
            }
            // Chase it round the pond.
            double waited = 0.0;
            while (stick.CatchedMoney() == nullptr && !note->IsCollected && waited < GiveUpSeconds) {
                finger = ScreenOnDragPlane(note->GetTransform().Position());
                pointer.QueueMove(PointerId, finger);
                co_await Engine::Wait::NextFrame{};
                waited += Ctx().GetTime().DeltaTime();
            }
            note = stick.CatchedMoney();
            if (note == nullptr) {
                // A press that slipped off the grip moves nothing however
                // long it is dragged: let go and take the rod again.
                pointer.QueueRelease(PointerId, finger);
                co_await Engine::Wait::Frames{2};
                finger = gripOnScreen();
                pointer.QueuePress(PointerId, finger);
                co_await Engine::Wait::Frames{2};
                continue;
            }
        }
        const bool green = note->SkinType() == FishingDeckTypes::Green;
        // A human-like finger now and then carries a note over the suitcase
        // of the other colour first (a wrong choice), which keeps it hooked.
        if (Utilities::HumanPlayDirector::ChoosesWrong(Ctx())) {
            Engine::GameObject* other = _manager->Owner().FindDeep(green ? "PinkSuitcase" : "GreenSuitcase");
            for (double held = 0.0; other != nullptr && held < WrongSuitcaseSeconds; held += Ctx().GetTime().DeltaTime()) {
                finger = ScreenOnDragPlane(other->GetTransform().Position());
                pointer.QueueMove(PointerId, finger);
                co_await Engine::Wait::NextFrame{};
            }
        }
        // Carry it over its own suitcase and hold there until it drops in.
        Engine::GameObject* suitcase = _manager->Owner().FindDeep(green ? "GreenSuitcase" : "PinkSuitcase");
        double waited = 0.0;
        while (suitcase != nullptr && !note->IsCollected && waited < GiveUpSeconds) {
            finger = ScreenOnDragPlane(suitcase->GetTransform().Position());
            pointer.QueueMove(PointerId, finger);
            co_await Engine::Wait::NextFrame{};
            waited += Ctx().GetTime().DeltaTime();
        }
    }
    pointer.QueueRelease(PointerId, finger);
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
