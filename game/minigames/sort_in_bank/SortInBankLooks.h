#pragma once

#include "engine/render/SceneKit.h"

#include <memory>

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace SortInBankMiniGame {

// The meshes and materials of the vault, made in code; owned by the
// template's root, so they go with the mini-game.
class SortInBankLooks : public Engine::SceneKit {
public:
    SortInBankLooks();
    ~SortInBankLooks() override;

    void Prepare();
    // Gives the object a renderer of the mesh and material.
    static void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material& material);
    // Adds the visible parts of an item of the kind (1..5) under parent.
    void DressItem(Engine::GameObject& parent, int objectId) const;

    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& Ring() const { return *_ring; }
    const Engine::Material& Wall() const { return *_wall; }
    const Engine::Material& GroupPanel() const { return *_panel; }
    const Engine::Material& Door() const { return *_door; }
    const Engine::Material& WhiteRing() const { return *_white; }
    const Engine::Material& LitRing() const { return *_lit; }
    const Engine::Material& DarkRing() const { return *_dark; }

private:
    bool _prepared = false;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _ring = nullptr;
    const Engine::Mesh* _coin = nullptr;
    const Engine::Mesh* _gem = nullptr;
    Engine::Material* _wall = nullptr;
    Engine::Material* _panel = nullptr;
    Engine::Material* _door = nullptr;
    Engine::Material* _white = nullptr;
    Engine::Material* _lit = nullptr;
    Engine::Material* _dark = nullptr;
    Engine::Material* _gold = nullptr;
    Engine::Material* _silver = nullptr;
    Engine::Material* _blue = nullptr;
    Engine::Material* _cash = nullptr;
    Engine::Material* _ruby = nullptr;
    Engine::Material* _band = nullptr;
};

} // namespace SortInBankMiniGame
