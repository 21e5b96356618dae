#pragma once

#include "engine/render/SceneKit.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace AutomatShoppingMiniGame {

// The meshes, materials and textures of the vending-machine scene, drawn in
// code; owned by the template's root, so they go with the mini-game.
class AutomatShoppingLooks : public Engine::SceneKit {
public:
    AutomatShoppingLooks();
    ~AutomatShoppingLooks() override;

    void Prepare();

    const Engine::Mesh& Floor() const { return *_floor; }
    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& Note() const { return *_note; }
    const Engine::Mesh& Gem() const { return *_gem; }
    const Engine::Mesh& Quad() const { return *_quad; }
    const Engine::Mesh& Ring() const { return *_ring; }

    const Engine::Material& FloorTiles() const { return *_floorTiles; }
    const Engine::Material& MachineRed() const { return *_machineRed; }
    const Engine::Material& Trim() const { return *_trim; }
    const Engine::Material& Glass() const { return *_glass; }
    const Engine::Material& Screen() const { return *_screen; }
    const Engine::Material& Slot() const { return *_slot; }
    const Engine::Material& Tag() const { return *_tag; }
    const Engine::Material& Pad() const { return *_pad; }
    const Engine::Material& GreenGem() const { return *_greenGem; }
    const Engine::Material& WhiteGem() const { return *_whiteGem; }
    const Engine::Material& Star() const { return *_star; }
    // The note face of a value (10, 20, 50 or 100).
    const Engine::Material& NoteFace(int value) const;

private:
    std::unique_ptr<Engine::Material> LitPaint(unsigned rgb, const char* name);

    bool _prepared = false;
    const Engine::Mesh* _floor = nullptr;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _note = nullptr;
    const Engine::Mesh* _gem = nullptr;
    const Engine::Mesh* _quad = nullptr;
    const Engine::Mesh* _ring = nullptr;
    std::vector<const Engine::Texture*> _textures;
    std::unique_ptr<Engine::Material> _floorTiles, _machineRed, _trim, _glass, _screen, _slot, _tag, _pad, _greenGem,
        _whiteGem, _star;
    Engine::Material* _faces[4] = {};
};

} // namespace AutomatShoppingMiniGame
