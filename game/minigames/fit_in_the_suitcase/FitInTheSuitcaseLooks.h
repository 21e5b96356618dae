#pragma once

#include "engine/render/SceneKit.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace FitInTheSuitcaseMiniGame {

// The suitcase room's meshes, materials and the banknote face, made in
// code; owned by the template's root, so they go with the mini-game.
class FitInTheSuitcaseLooks : public Engine::SceneKit {
public:
    enum class Paint {
        Table, Shell, Trim, Lining, Slot, Ghost, Gold, NoteGreen, Band, Leather, Card, Pink, Steel, Dial, Strap, Diamond,
        DarkGold,
    };

    FitInTheSuitcaseLooks();
    ~FitInTheSuitcaseLooks() override;

    void Prepare();

    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& RoundedBox() const { return *_roundedBox; }
    const Engine::Mesh& Cylinder() const { return *_cylinder; }
    const Engine::Mesh& Sphere() const { return *_sphere; }
    const Engine::Mesh& Plane() const { return *_plane; }
    const Engine::Material& Look(Paint paint) const { return *_materials[static_cast<std::size_t>(paint)]; }

    void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material& material) const;
    // Adds the visible parts of item 0..8 under parent, lying flat around
    // its origin within about 1.0 x 0.8. With a paint every part wears it:
    // the dark shape of the slot and the pale ghost are made that way.
    void DressItem(Engine::GameObject& parent, int item, const Engine::Material* paint = nullptr) const;

private:
    bool _prepared = false;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _roundedBox = nullptr;
    const Engine::Mesh* _cylinder = nullptr;
    const Engine::Mesh* _sphere = nullptr;
    const Engine::Mesh* _gem = nullptr;
    const Engine::Mesh* _ring = nullptr;
    const Engine::Mesh* _plane = nullptr;
    std::vector<Engine::Material*> _materials;
    const Engine::Texture* _noteTexture = nullptr;
    Engine::Material* _noteFace = nullptr;
};

} // namespace FitInTheSuitcaseMiniGame
