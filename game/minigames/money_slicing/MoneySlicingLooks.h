#pragma once

#include "engine/render/SceneKit.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneySlicing {

// The slicing room's meshes, materials and textures, drawn in code; owned
// by its root, so they go with it. The line's material is changed at run
// time (its colour shows a seam on the line), so each room has its own.
class MoneySlicingLooks : public Engine::SceneKit {
public:
    enum class Paint { Table, Belt, Metal, DarkMetal, Blade, Wood, Seam, Ruined, Band, Line };

    MoneySlicingLooks();
    ~MoneySlicingLooks() override;

    void Prepare();

    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& Note() const { return *_note; }
    const Engine::Mesh& Cylinder() const { return *_cylinder; }
    const Engine::Mesh& Plane() const { return *_plane; }
    Engine::Material& Look(Paint paint) const { return *_materials[static_cast<std::size_t>(paint)]; }
    // The face of a note of that value, drawn on first use.
    const Engine::Material& NoteFace(int value);
    const Engine::Texture* NoteTexture(int value);

    void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material& material) const;

private:
    bool _prepared = false;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _note = nullptr;
    const Engine::Mesh* _cylinder = nullptr;
    const Engine::Mesh* _plane = nullptr;
    std::vector<Engine::Material*> _materials;
    std::map<int, std::unique_ptr<Engine::Texture>> _noteTextures;
    std::map<int, std::unique_ptr<Engine::Material>> _noteFaces;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
