#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace Utilities {

// The meshes, materials and textures of the game field, drawn in code and
// shared by every renderer of the field; owned by the field's root, so they
// go with it.
class GameFieldLooks : public Engine::Component {
public:
    enum class NoteLook { Face, Doodled, UvGenuine, UvFake };

    GameFieldLooks();
    ~GameFieldLooks() override;

    // Builds everything once; cheap to call again.
    void Prepare();

    // Gives the object a renderer of the mesh and material.
    void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material& material) const;
    void DressNote(Engine::GameObject& object, NoteLook look) const;

    const Engine::Mesh& TableMesh() const { return *_table; }
    const Engine::Mesh& NoteMesh() const { return *_note; }
    const Engine::Mesh& BoxMesh() const { return *_box; }
    const Engine::Mesh& CylinderMesh() const { return *_cylinder; }
    const Engine::Mesh& ConeMesh() const { return *_cone; }
    const Engine::Mesh& RingMesh() const { return *_ring; }
    const Engine::Mesh& DiscMesh() const { return *_disc; }

    const Engine::Material& Felt() const { return *_felt; }
    const Engine::Material& Metal() const { return *_metal; }
    const Engine::Material& DarkMetal() const { return *_darkMetal; }
    const Engine::Material& Gold() const { return *_gold; }
    const Engine::Material& Wood() const { return *_wood; }
    const Engine::Material& LampPurple() const { return *_lampPurple; }
    const Engine::Material& UvLight() const { return *_uvLight; }
    const Engine::Material& Lens() const { return *_lens; }
    const Engine::Material& StackPaper() const { return *_stackPaper; }

private:
    std::unique_ptr<Engine::Material> MakeLit(unsigned rgb, const char* name);

    bool _prepared = false;
    std::unique_ptr<Engine::Mesh> _table, _note, _box, _cylinder, _cone, _ring, _disc;
    std::vector<std::unique_ptr<Engine::Texture>> _textures;
    std::unique_ptr<Engine::Material> _felt, _metal, _darkMetal, _gold, _wood, _lampPurple, _uvLight, _lens, _stackPaper;
    std::unique_ptr<Engine::Material> _noteLooks[4];
};

} // namespace Utilities
