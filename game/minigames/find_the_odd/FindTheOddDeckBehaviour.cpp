/*
 * Puts one shared material on the linked renderers, so the whole stack changes its look in one
 * call; null entries are skipped.
 */
#include "game/minigames/find_the_odd/FindTheOddDeckBehaviour.h"

#include "engine/render/Renderer.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

void FindTheOddDeckBehaviour::SetMoneyMaterials(const Engine::Material* material) {
    for (Engine::Renderer* renderer : _moneysList) {
        if (renderer != nullptr) {
            renderer->SetMaterial(material);
        }
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
