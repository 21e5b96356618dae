#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace MergeMoneyMiniGame {

// A goal wad lying in the suitcase: hidden until its stage's goal wad has
// flown in, then shown in its place.
class FakeDeckBehaviour : public Engine::Component {
public:
    void SetLinks(Engine::Renderer* holderMesh, Engine::GameObject* container);
    void SetFakeDeck(const Engine::Material* material);
    void ShowDeck();
    bool IsShown() const;

private:
    Engine::Renderer* _holderMesh = nullptr;
    Engine::GameObject* _container = nullptr;
};

} // namespace MergeMoneyMiniGame
