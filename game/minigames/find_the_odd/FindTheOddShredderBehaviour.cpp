/*
 * Passes one material to each linked renderer and skips empty links; the manager calls it whenever
 * a new layer opens.
 */
#include "game/minigames/find_the_odd/FindTheOddShredderBehaviour.h"

#include "engine/render/Renderer.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

void FindTheOddShredderBehaviour::SetMoneyMaterials(const Engine::Material* material) {
    for (Engine::Renderer* renderer : _particles) {
        if (renderer != nullptr) {
            renderer->SetMaterial(material);
        }
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
