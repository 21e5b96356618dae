#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/render/ProceduralArt.h"
#include "game/minigames/framework/KindLooks.h"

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

enum class GameFieldShape { Table, Note, Box, Cylinder, Cone, Ring, Disc, Sphere, Count };
enum class GameFieldLook {
    Felt,
    Metal,
    DarkMetal,
    Gold,
    Wood,
    LampPurple,
    UvLight,
    Lens,
    StackPaper,
    GoodLight,
    BadLight,
    Count
};

// The meshes, materials and textures of the game field, drawn in code and
// shared by every renderer of the field; owned by the field's root, so they
// go with it.
class GameFieldLooks : public GameMechBehaviours::MiniGames::KindLooks<GameFieldShape, GameFieldLook> {
public:
    using Shape = GameFieldShape;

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

protected:
    void Fill() override;

private:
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
