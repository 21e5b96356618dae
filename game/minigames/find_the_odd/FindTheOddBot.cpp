/*
 * Makes one tap out of two updates. When the manager is waiting and the think time has passed, it
 * picks a note of the wanted kind, projects it to the screen and queues a press; the next update
 * queues the release at the same point and starts the wait over.
 */
#include "game/minigames/find_the_odd/FindTheOddBot.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/minigames/find_the_odd/FindTheOddMiniGameManager.h"
#include "game/minigames/find_the_odd/FindTheOddMoneyBehaviour.h"
#include "game/minigames/find_the_odd/FindTheOddStackBehaviour.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

namespace {
constexpr int BotPointer = 0;
}

void FindTheOddBot::Update() {
    Engine::PointerInput& pointer = Ctx().Pointer();
    // The release comes before the manager is asked, so a press is ended even when it has already
    // locked the input.
    if (_pressed) {
        pointer.QueueRelease(BotPointer, _pressPoint);
        _pressed = false;
        _waited = 0.0f;
        return;
    }
    auto* manager = GetComponent<FindTheOddMiniGameManager>();
    if (manager == nullptr || !manager->IsWaitingForTap() || manager->MiniGameCamera() == nullptr) {
        _waited = 0.0f;
        return;
    }
    _waited += Ctx().GetTime().DeltaTime();
    if (_waited < ThinkTime) {
        return;
    }
    // IsWaitingForTap has already ruled out a null layer.
    FindTheOddStackBehaviour* layer = manager->CurrentLayerObject();
    FindTheOddMoneyBehaviour* target = nullptr;
    for (FindTheOddMoneyBehaviour* money : layer->moneysList) {
        if (money == nullptr || !money->IsInPlay()) {
            continue;
        }
        const bool isOdd = money->MoneyType() == FindTheOddMoneyTypes::Odd;
        // Win takes the first note that is odd, any other mode the first that is not.
        if (isOdd == (PlayMode() == Mode::Win)) {
            target = money;
            break;
        }
    }
    // The wait is kept, so the search runs again on the next update.
    if (target == nullptr) {
        return;
    }
    const Engine::Vec3 screen = manager->MiniGameCamera()->WorldToScreenPoint(target->GetTransform().Position());
    _pressPoint = Engine::Vec2(screen.x, screen.y);
    pointer.QueuePress(BotPointer, _pressPoint);
    _pressed = true;
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
