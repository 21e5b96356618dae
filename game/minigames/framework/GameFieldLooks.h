#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/SceneKit.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Texture;
class Font;
namespace Art {
class BanknoteCache;
}
} // namespace Engine

namespace Utilities {

// The meshes, materials and textures of the game field, drawn in code and
// shared by every renderer of the field; owned by the field's root, so they
// go with it.
class GameFieldLooks : public Engine::SceneKit {
public:
    enum class NoteLook { Face, Doodled, UvGenuine, UvFake };

    // A note's look as painted: the face, its texture size and the key it
    // is kept under.
    struct NoteFace {
        NoteLook Look = NoteLook::Face;
        Engine::Art::BanknoteFace Face;
        int Width = 0;
        int Height = 0;
        std::string Key;
    };

    GameFieldLooks();
    ~GameFieldLooks() override;

    // The face the notes' numerals are set in.
    static constexpr Engine::FontLibrary::Style NumeralStyle = Engine::FontLibrary::Style::Bold;

    static NoteFace FaceOf(NoteLook look, int value, std::string_view variant, const Engine::Font* numerals);
    // The looks every note is built and hidden with, kept for good in the
    // render system's banknote cache: what Prepare paints first, so the
    // start-up can paint them ahead.
    static std::vector<NoteFace> LastingFaces(const Engine::Font* numerals);

    // Builds everything once; cheap to call again.
    void Prepare();

    // Gives the object a renderer of the mesh and material.
    void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material& material) const;
    void DressNote(Engine::GameObject& object, NoteLook look);
    // One of a note's looks for its denomination and, for the doodled look
    // and the counterfeit's ultraviolet look, the named variant (a name of
    // BanknoteLooks; empty or unknown: the first). Drawn on first use and
    // kept while a deal uses it; the looks of a 100 without a variant, which
    // every note is built and hidden with, are kept for good.
    const Engine::Material& NoteMaterial(NoteLook look, int value, std::string_view variant = {});
    // Around dealing a level's notes: what the last deal drew and this one
    // did not ask for again is dropped, so a long run keeps only the looks
    // on the table.
    void BeginDeal() { ++_deal; }
    void EndDeal();
    std::size_t NoteMaterialCount() const { return _noteLooks.size(); }

    const Engine::Mesh& TableMesh() const { return *_table; }
    const Engine::Mesh& NoteMesh() const { return *_note; }
    const Engine::Mesh& BoxMesh() const { return *_box; }
    const Engine::Mesh& CylinderMesh() const { return *_cylinder; }
    const Engine::Mesh& ConeMesh() const { return *_cone; }
    const Engine::Mesh& RingMesh() const { return *_ring; }
    const Engine::Mesh& DiscMesh() const { return *_disc; }
    const Engine::Mesh& SphereMesh() const { return *_sphere; }

    const Engine::Material& Felt() const { return *_felt; }
    const Engine::Material& Metal() const { return *_metal; }
    const Engine::Material& DarkMetal() const { return *_darkMetal; }
    const Engine::Material& Gold() const { return *_gold; }
    const Engine::Material& Wood() const { return *_wood; }
    const Engine::Material& LampPurple() const { return *_lampPurple; }
    const Engine::Material& UvLight() const { return *_uvLight; }
    const Engine::Material& Lens() const { return *_lens; }
    const Engine::Material& StackPaper() const { return *_stackPaper; }
    // The feedback lights of a right and a wrong decision; they glow.
    const Engine::Material& GoodLight() const { return *_goodLight; }
    const Engine::Material& BadLight() const { return *_badLight; }

private:
    std::unique_ptr<Engine::Material> MakeLit(unsigned rgb, const char* name);

    bool _prepared = false;
    const Engine::Mesh* _table = nullptr;
    const Engine::Mesh* _note = nullptr;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _cylinder = nullptr;
    const Engine::Mesh* _cone = nullptr;
    const Engine::Mesh* _ring = nullptr;
    const Engine::Mesh* _disc = nullptr;
    const Engine::Mesh* _sphere = nullptr;
    Engine::Material* _felt = nullptr;
    Engine::Material* _metal = nullptr;
    Engine::Material* _darkMetal = nullptr;
    Engine::Material* _gold = nullptr;
    Engine::Material* _wood = nullptr;
    Engine::Material* _lampPurple = nullptr;
    Engine::Material* _uvLight = nullptr;
    Engine::Material* _lens = nullptr;
    Engine::Material* _stackPaper = nullptr;
    Engine::Material* _goodLight = nullptr;
    Engine::Material* _badLight = nullptr;
    const Engine::Font* _numerals = nullptr;
    Engine::Art::BanknoteCache* _banknotes = nullptr;
    struct NoteEntry {
        std::unique_ptr<Engine::Texture> Texture;
        std::unique_ptr<Engine::Material> Material;
        int LastDeal = 0;
        bool Kept = false;
    };
    std::map<std::string, NoteEntry> _noteLooks;
    int _deal = 0;
};

} // namespace Utilities
