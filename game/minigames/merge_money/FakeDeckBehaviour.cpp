/*
 * Dresses a substitute wad and switches its container on and off: giving it a material also hides
 * it, so ShowDeck has to follow SetFakeDeck, and a link that is null simply skips its part.
 */
#include "game/minigames/merge_money/FakeDeckBehaviour.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace MergeMoneyMiniGame {

void FakeDeckBehaviour::SetLinks(Engine::Renderer* holderMesh, Engine::GameObject* container) {
    _holderMesh = holderMesh;
    _container = container;
}

void FakeDeckBehaviour::SetFakeDeck(const Engine::Material* material) {
    if (_holderMesh != nullptr) {
        _holderMesh->SetMaterial(material);
    }
    if (_container != nullptr) {
        _container->SetActive(false);
    }
}

void FakeDeckBehaviour::ShowDeck() {
    if (_container != nullptr) {
        _container->SetActive(true);
    }
}

// Without a container the wad counts as not shown.
bool FakeDeckBehaviour::IsShown() const { return _container != nullptr && _container->ActiveSelf(); }

} // namespace MergeMoneyMiniGame
