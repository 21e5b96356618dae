#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace SortInBankMiniGame {

// The meshes and materials of the vault, made in code; owned by the
// template's root, so they go with the mini-game.
class SortInBankLooks : public Engine::Component {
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
    std::unique_ptr<Engine::Mesh> _box, _ring, _coin, _gem;
    std::unique_ptr<Engine::Material> _wall, _panel, _door, _white, _lit, _dark, _gold, _silver, _blue, _cash, _ruby, _band;
};

} // namespace SortInBankMiniGame
