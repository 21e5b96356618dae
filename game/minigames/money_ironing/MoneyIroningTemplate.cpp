/*
 * Builds the whole scene of the ironing game in code: board, pile, deck of notes, iron, camera and
 * tutorial. Build() creates the objects and gathers pointers to them in one Links value, which
 * goes to the manager once it is complete. The art kit comes first, because every shape takes its
 * mesh and material from it and the notes need its banknote face. Both public functions go through
 * Prefab(), which defers the building to a callback.
 */
#include "game/minigames/money_ironing/MoneyIroningTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/log/Log.h"
#include "engine/painting/PaintableSurface.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/NoteTable.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/money_ironing/IronBehaviour.h"
#include "game/minigames/money_ironing/IroningMoneyBehaviour.h"
#include "game/minigames/money_ironing/IroningMoneyMiniGameManager.h"
#include "game/minigames/money_ironing/IroningMoneyStackBehaviour.h"
#include "game/minigames/money_ironing/MoneyIroningAutoplay.h"
#include "game/minigames/money_ironing/PaintTraceView.h"

#include <fmt/format.h>
#include <memory>

namespace IroningMoneyMiniGame {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Material;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::GameItems::IronBehaviour;
using GameMechBehaviours::GameItems::IroningMoneyBehaviour;
using GameMechBehaviours::MiniGames::KindStage;

// The size is shared by the paper, the paint surface and the trace, so the iron's marks line up
// with the note. The autoplay's sweep uses the same 1.5 by 0.75 as plain numbers and must be
// changed along with it.
constexpr Vec3 NoteSize{1.5f, 0.03f, 0.75f};
// The board is 0.16 thick and centred on zero, so its top is at 0.08; notes rest a little above
// it.
constexpr float BoardHeight = 0.12f;
// The iron's warm trace: smoothed paper, seen through.
constexpr Color IronPaint{1.0f, 0.93f, 0.7f, 0.55f};

// The kit of the scene's meshes, materials and the note's face, which the
// looks point at as long as the mini-game lives.
class MoneyIroningArt : public SceneKit {
public:
    void Draw(const Engine::Font* font) {
        // Must run before the first BuildNote(), as Face() is null until then. The 256 by 128
        // picture has the note's 2:1 shape, so it isn't stretched.
        _face = &Keep(Engine::Art::BanknoteTexture({.Value = 100, .Seed = 3, .ValueFont = font}, 256, 128));
    }
    const Engine::Texture* Face() const { return _face; }
    Engine::MeshRenderer& Shape(GameObject& parent, std::string_view name, Engine::Mesh mesh, Material material,
                                const Vec3& position, const Vec3& eulerAngles = Vec3(0.0f)) {
        // The kit keeps the mesh and the material, since the renderer only points at them.
        return SceneKit::Shape(parent, name, Keep(std::move(mesh)), Paint(std::move(material)), position, eulerAngles);
    }

private:
    const Engine::Texture* _face = nullptr;
};

IronBehaviour& BuildIron(GameObject& root, MoneyIroningArt& art) {
    // Rests to the right of the board: the board ends at x = 1.7, and the sole, 0.62 wide, starts
    // at 2.05 - 0.31 = 1.74.
    GameObject& iron = SceneKit::Child(root, "Iron", Vec3(2.05f, BoardHeight + 0.16f, -0.2f));
    iron.AddComponent<InputControllers::InputEventHandler>();
    // Wider and longer than the sole, so a press slightly beside the iron still picks it up.
    iron.AddComponent<Engine::BoxCollider>().SetSize(Vec3(0.8f, 0.6f, 1.1f));
    GameObject& mesh = SceneKit::Child(iron, "MeshContainer", Vec3(0.0f));
    art.Shape(mesh, "Sole", Engine::Primitives::RoundedBox({.Size = Vec3(0.62f, 0.08f, 0.95f), .Radius = 0.03f}),
              {.Name = "Steel", .MainColor = Color::FromHex(0xd6dde3), .Rim = true}, Vec3(0.0f, 0.0f, 0.0f));
    art.Shape(mesh, "Body", Engine::Primitives::RoundedBox({.Size = Vec3(0.56f, 0.18f, 0.82f), .Radius = 0.08f}),
              {.Name = "IronBody", .MainColor = Color::FromHex(0xe0433a)}, Vec3(0.0f, 0.12f, -0.04f));
    art.Shape(mesh, "Handle", Engine::Primitives::RoundedBox({.Size = Vec3(0.16f, 0.1f, 0.62f), .Radius = 0.04f}),
              {.Name = "Handle", .MainColor = Color::FromHex(0x20302a)}, Vec3(0.0f, 0.32f, -0.1f));
    GameObject& steamObject = SceneKit::Child(iron, "Steam", Vec3(0.0f, 0.1f, 0.3f));
    // Turns the emitter's local Z axis to point straight up.
    steamObject.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    auto& steam = steamObject.AddComponent<Engine::ParticleEmitter>();
    // The steam stays off until it is played. In world space, puffs already released stay behind
    // as the iron moves. At 24 a second and at most 0.8 seconds of life, about 19 are alive at
    // once, well under the limit of 64.
    steam.SetSettings({.PlayOnAwake = false, .RateOverTime = 24.0f, .LifetimeMin = 0.5f, .LifetimeMax = 0.8f,
                       .StartSpeedMin = 0.6f, .StartSpeedMax = 1.0f, .ConeAngle = 20.0f, .StartSize = 0.12f,
                       .StartColor = Color{1.0f, 1.0f, 1.0f, 0.7f}, .EndSizeMultiplier = 3.0f, .ColorOverLifetime = true,
                       .EndColor = Color{1.0f, 1.0f, 1.0f, 0.0f}, .Space = Engine::ParticleEmitter::SimulationSpace::World,
                       .MaxParticles = 64});
    steamObject.AddComponent<Engine::ParticleRenderer>();
    auto& behaviour = iron.AddComponent<IronBehaviour>();
    behaviour.SetLinks({.SmoothDampTime = 0.05f, .MeshContainer = &mesh, .SteamEffect = &steam, .PaintColor = IronPaint});
    return behaviour;
}

IroningMoneyBehaviour& BuildNote(GameObject& deck, int index, MoneyIroningArt& art) {
    // Each note gets 0.05 more than the one before: index 0 has 0.04, index 2 has 0.14. The
    // manager takes the highest dealt index first, so the deck is used from the top.
    GameObject& noteObject = Utilities::NoteTable::DeckNote(deck, index, 0.04f + 0.05f * static_cast<float>(index),
                                                            Engine::Vec2(NoteSize.x, NoteSize.z));
    auto& surface = noteObject.AddComponent<Engine::PaintableSurface>();
    surface.SetResolution(PaintWidth, PaintHeight);
    surface.SetSurfaceSize(Engine::Vec2(NoteSize.x, NoteSize.z));
    // Half the thickness up, which puts the paint on the note's upper face rather than through its
    // middle.
    surface.Center = Vec3(0.0f, NoteSize.y * 0.5f, 0.0f);

    // Crumpled: greyed, tilted paper with dark creases.
    GameObject& wrinkled = SceneKit::Child(noteObject, "WrinkledMoney", Vec3(0.0f));
    art.Shape(wrinkled, "Paper", Engine::Primitives::Box({.Size = NoteSize}),
              {.Name = "Crumpled", .MainColor = Color::FromHex(0xb8c4b4), .MainTexture = art.Face()},
              Vec3(0.0f, 0.03f, 0.0f), Vec3(3.0f, 4.0f, -4.0f));
    for (int crease = 0; crease < 3; ++crease) {
        // The three creases stand at x = -0.45, 0 and 0.45, turned by 18, 4 and -10 degrees, so
        // they don't look like a regular pattern.
        art.Shape(wrinkled, "Crease", Engine::Primitives::Box({.Size = Vec3(0.02f, 0.005f, 0.7f)}),
                  {.Name = "Crease", .Kind = Material::Shading::UnlitColor, .MainColor = Color::FromHex(0x4b5a48)},
                  Vec3(-0.45f + 0.45f * static_cast<float>(crease), 0.075f, 0.0f),
                  Vec3(0.0f, 18.0f - 14.0f * static_cast<float>(crease), 0.0f));
    }
    // Lies at 0.09, just over the creases, whose tops are at 0.0775. As a child of the crumpled
    // look it disappears together with it when the note turns flat.
    GameObject& trace =
        art.Shape(wrinkled, "IronTrace", Engine::Primitives::Plane({.Size = Engine::Vec2(NoteSize.x, NoteSize.z)}),
                  {.Name = "Trace", .Kind = Material::Shading::UnlitTexture, .BlendMode = Material::Blend::Transparent},
                  Vec3(0.0f, 0.09f, 0.0f))
            .Owner();
    // The view shows the same surface the iron paints, so the trace on screen is what the texel
    // count is taken from.
    trace.AddComponent<PaintTraceView>().SetSurface(&surface);

    GameObject& flat = art.Shape(noteObject, "FlatMoney", Engine::Primitives::Box({.Size = NoteSize}),
                                 {.Name = "Banknote", .MainTexture = art.Face()}, Vec3(0.0f))
                           .Owner();
    // Exactly one of the two looks is meant to show; the manager swaps them when the note is
    // ironed flat.
    flat.SetActive(false);

    auto& note = noteObject.AddComponent<IroningMoneyBehaviour>();
    note.wrinkledMoney = &wrinkled;
    note.flatMoney = &flat;
    note.SetPaintable(&surface);
    return note;
}

void Build(GameObject& root, const MoneyIroningLevels& levels, GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    // The kit is a component of the root, so meshes and materials live as long as the objects that
    // point at them.
    auto& art = root.AddComponent<MoneyIroningArt>();
    art.Draw(Utilities::NoteTable::ValueFont(root));

    auto& manager = root.AddComponent<IroningMoneyMiniGameManager>();
    IroningMoneyMiniGameManager::Links links;
    links.IroningMoneyLevelsList = levels.Levels;
    links.ScoreAmount = levels.ScoreAmount;

    auto& camera = KindStage::Camera(root, {.Name = "MoneyIroningCamera",
                                            .Position = Vec3(0.0f, 8.6f, -5.4f),
                                            .Target = Vec3(0.0f, 0.0f, 0.1f),
                                            .FieldOfView = 50.0f,
                                            .Background = Color::FromHex(0x2a6f8f)});
    links.MoneyIroningCamera = &camera;

    art.Shape(root, "Floor", Engine::Primitives::Box({.Size = Vec3(7.0f, 0.2f, 8.0f)}),
              {.Name = "Floor", .MainColor = Color::FromHex(0x9a5b2c)}, Vec3(0.0f, -0.3f, 0.0f));
    GameObject& board =
        art.Shape(root, "IroningBoard", Engine::Primitives::RoundedBox({.Size = Vec3(3.4f, 0.16f, 1.5f), .Radius = 0.07f}),
                  {.Name = "BoardCover", .MainColor = Color::FromHex(0xdbe8f0)}, Vec3(0.0f, 0.0f, 0.0f))
            .Owner();
    // Rounds off the left end: centred at -1.85 with a radius of 0.75, it reaches x = -2.6.
    art.Shape(board, "Nose", Engine::Primitives::Cylinder({.Radius = 0.75f, .Height = 0.16f}),
              {.Name = "BoardCover", .MainColor = Color::FromHex(0xdbe8f0)}, Vec3(-1.85f, 0.0f, 0.0f));
    // An empty object marking where notes lie on the board; the tutorial hand also uses it as its
    // goal.
    links.MoneyIroningPoint = &SceneKit::Child(root, "MoneyIroningPoint", Vec3(0.0f, BoardHeight, 0.0f));

    // The container has an animator of its own, apart from the pile's below. The manager fires
    // LevelCompleted on this one at the end of the level.
    links.StackContainerAnimator = &Utilities::NoteTable::StackContainer(root, Vec3(0.0f, 0.0f, 2.5f));
    GameObject& pileObject = SceneKit::Child(links.StackContainerAnimator->Owner(), "MoneyStack", Vec3(0.0f));
    Utilities::NoteTable::PileLooks(art, pileObject, {.NotesFace = art.Face()});
    GameObject& landing = SceneKit::Child(pileObject, "AnimationStartPoint", Vec3(0.0f, 0.38f, 0.0f));
    auto& pile = pileObject.AddComponent<IroningMoneyStackBehaviour>();
    auto& pileAnimator = pileObject.AddComponent<Engine::Animator>();
    // These names must match the trigger strings in IroningMoneyStackBehaviour, or the clips will
    // not play.
    pileAnimator.SetController(Utilities::PileClips::Controller(
        {{"AddMoney", Utilities::PileClips::AddMoney()}, {"LevelCompleted", Utilities::PileClips::LevelCompleted()}}));
    pile.SetLinks(&pileAnimator, &landing);
    links.MoneyStackBehaviour = &pile;

    GameObject& deck = Utilities::NoteTable::Deck(root, Vec3(0.0f, 0.0f, -2.4f));
    // The manager sends out the first note only when this detector reports MoneyEntranceCompleted,
    // so without it the level would never begin.
    links.MoneyEnteranceAnimEventTriggerDetector = &Utilities::NoteTable::DeckEntrance(deck);
    for (int i = 0; i < DeckNoteCount; ++i) {
        // The order matters: the position in this list is the note's index in the deck, and the
        // manager counts down through it.
        links.MoneyBehaviours.push_back(&BuildNote(deck, i, art));
    }
    IronBehaviour& iron = BuildIron(root, art);
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    // The single phase drags from the iron to the board point, so both must exist before this
    // call.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                     .FromObject = &iron.Owner(),
                                     .ToObject = links.MoneyIroningPoint,
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    links.TutorialHandler = &tutorial;
    // The links are moved away here, so anything that still needs them has to come earlier.
    manager.SetLinks(std::move(links));

    GameMechBehaviours::MiniGames::KindBot::AddTo<MoneyIroningAutoplay>(root, bots);
}

Managers::MiniGameSystemManager::MiniGamePrefab Prefab(Engine::Result<MoneyIroningLevels> levels,
                                                       GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    // The callback keeps its own copy of bots, because it may run after this function has
    // returned.
    return GameMechBehaviours::MiniGames::KindPrefab(
        Managers::MiniGameTypes::MoneyIroning, "MoneyIroning", std::move(levels),
        [bots](GameObject& root, const MoneyIroningLevels& built) { Build(root, built, bots); });
}

} // namespace

Engine::Template MakeTemplate(Engine::Result<MoneyIroningLevels> levels,
                              GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    return Prefab(std::move(levels), bots).Template;
}

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    // The loader gets the same DeckNoteCount that Build() uses for the deck, so a level that
    // passes the check always has enough notes.
    return Prefab(MoneyIroningLevels::Load(MoneyIroningLevels::DefaultFile(), DeckNoteCount), options.Bots);
}

} // namespace IroningMoneyMiniGame
