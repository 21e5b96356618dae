/*
 * Shrinks the collider of a money bale that enters the trigger, ignoring objects on other layers
 * or without a bale component.
 */
#include "game/minigames/pin/Bottleneck.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/pin/MoneyBale.h"

namespace PinMiniGame {

void Bottleneck::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().Layer != _moneyLayer) {
        return;
    }
    if (auto* bale = other.Owner().GetComponent<MoneyBale>()) {
        bale->ScaleDownCollider();
    }
}

} // namespace PinMiniGame
