#include "game/minigames/money_ironing/MoneyIroningTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/input/CameraRaycaster.h"
#include "engine/log/Log.h"
#include "engine/painting/PaintableSurface.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/DeckEntranceClip.h"
#include "game/minigames/framework/InputEventHandler.h"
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

constexpr Vec3 NoteSize{1.5f, 0.03f, 0.75f};
constexpr float BoardHeight = 0.12f;
// The iron's warm trace: smoothed paper, seen through.
constexpr Color IronPaint{1.0f, 0.93f, 0.7f, 0.55f};

class MoneyIroningArt : public Engine::Component {
public:
    void Draw(const Engine::Font* font) {
        _face = Engine::Art::BanknoteTexture({.Value = 100, .Seed = 3, .ValueFont = font}, 256, 128);
    }
    const Engine::Texture* Face() const { return _face.get(); }

private:
    std::unique_ptr<Engine::Texture> _face;
};

Engine::MeshRenderer& Draw(GameObject& object, Engine::Mesh mesh, Material material) {
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetOwnedMesh(std::make_unique<Engine::Mesh>(std::move(mesh)));
    renderer.SetOwnedMaterial(std::make_unique<Material>(std::move(material)));
    return renderer;
}

IronBehaviour& BuildIron(GameObject& root) {
    GameObject& iron = SceneKit::Child(root, "Iron", Vec3(2.05f, BoardHeight + 0.16f, -0.2f));
    iron.AddComponent<InputControllers::InputEventHandler>();
    iron.AddComponent<Engine::BoxCollider>().SetSize(Vec3(0.8f, 0.6f, 1.1f));
    GameObject& mesh = SceneKit::Child(iron, "MeshContainer", Vec3(0.0f));
    Draw(SceneKit::Child(mesh, "Sole", Vec3(0.0f, 0.0f, 0.0f)),
         Engine::Primitives::RoundedBox({.Size = Vec3(0.62f, 0.08f, 0.95f), .Radius = 0.03f}),
         {.Name = "Steel", .MainColor = Color::FromHex(0xd6dde3), .Rim = true});
    Draw(SceneKit::Child(mesh, "Body", Vec3(0.0f, 0.12f, -0.04f)),
         Engine::Primitives::RoundedBox({.Size = Vec3(0.56f, 0.18f, 0.82f), .Radius = 0.08f}),
         {.Name = "IronBody", .MainColor = Color::FromHex(0xe0433a)});
    Draw(SceneKit::Child(mesh, "Handle", Vec3(0.0f, 0.32f, -0.1f)),
         Engine::Primitives::RoundedBox({.Size = Vec3(0.16f, 0.1f, 0.62f), .Radius = 0.04f}),
         {.Name = "Handle", .MainColor = Color::FromHex(0x20302a)});
    GameObject& steamObject = SceneKit::Child(iron, "Steam", Vec3(0.0f, 0.1f, 0.3f));
    steamObject.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    auto& steam = steamObject.AddComponent<Engine::ParticleEmitter>();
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

IroningMoneyBehaviour& BuildNote(GameObject& slot, int index, const MoneyIroningArt& art) {
    GameObject& noteObject = SceneKit::Child(slot, "Money", Vec3(0.0f));
    noteObject.Name = fmt::format("Money{}", index);
    noteObject.AddComponent<InputControllers::InputEventHandler>();
    noteObject.AddComponent<Engine::BoxCollider>().SetSize(Vec3(NoteSize.x, 0.1f, NoteSize.z));
    auto& surface = noteObject.AddComponent<Engine::PaintableSurface>();
    surface.SetResolution(PaintWidth, PaintHeight);
    surface.SetSurfaceSize(Engine::Vec2(NoteSize.x, NoteSize.z));
    surface.Center = Vec3(0.0f, NoteSize.y * 0.5f, 0.0f);

    // Crumpled: greyed, tilted paper with dark creases.
    GameObject& wrinkled = SceneKit::Child(noteObject, "WrinkledMoney", Vec3(0.0f));
    GameObject& paper = SceneKit::Child(wrinkled, "Paper", Vec3(0.0f, 0.03f, 0.0f));
    paper.GetTransform().SetLocalEulerAngles(Vec3(3.0f, 4.0f, -4.0f));
    Draw(paper, Engine::Primitives::Box({.Size = NoteSize}),
         {.Name = "Crumpled", .MainColor = Color::FromHex(0xb8c4b4), .MainTexture = art.Face()});
    for (int crease = 0; crease < 3; ++crease) {
        GameObject& line =
            SceneKit::Child(wrinkled, "Crease", Vec3(-0.45f + 0.45f * static_cast<float>(crease), 0.075f, 0.0f));
        line.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 18.0f - 14.0f * static_cast<float>(crease), 0.0f));
        Draw(line, Engine::Primitives::Box({.Size = Vec3(0.02f, 0.005f, 0.7f)}),
             {.Name = "Crease", .Kind = Material::Shading::UnlitColor, .MainColor = Color::FromHex(0x4b5a48)});
    }
    GameObject& trace = SceneKit::Child(wrinkled, "IronTrace", Vec3(0.0f, 0.09f, 0.0f));
    Draw(trace, Engine::Primitives::Plane({.Size = Engine::Vec2(NoteSize.x, NoteSize.z)}),
         {.Name = "Trace", .Kind = Material::Shading::UnlitTexture, .BlendMode = Material::Blend::Transparent});
    trace.AddComponent<PaintTraceView>().SetSurface(&surface);

    GameObject& flat = SceneKit::Child(noteObject, "FlatMoney", Vec3(0.0f));
    Draw(flat, Engine::Primitives::Box({.Size = NoteSize}), {.Name = "Banknote", .MainTexture = art.Face()});
    flat.SetActive(false);

    auto& note = noteObject.AddComponent<IroningMoneyBehaviour>();
    note.wrinkledMoney = &wrinkled;
    note.flatMoney = &flat;
    note.SetPaintable(&surface);
    return note;
}

void Build(GameObject& root, const Engine::Result<MoneyIroningLevels>& levels,
           GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    Engine::Context& context = root.GetScene().Ctx();
    auto& art = root.AddComponent<MoneyIroningArt>();
    const Engine::Font* font = nullptr;
    if (auto* render = context.GetSystem<Engine::RenderSystem>()) {
        font = &render->Fonts().Get(Engine::FontLibrary::Style::Bold);
    }
    art.Draw(font);

    auto& manager = root.AddComponent<IroningMoneyMiniGameManager>();
    IroningMoneyMiniGameManager::Links links;
    if (levels) {
        links.IroningMoneyLevelsList = levels.Value().Levels;
        links.ScoreAmount = levels.Value().ScoreAmount;
    } else {
        context.GetLog().Error(levels.ErrorMessage());
    }

    GameObject& cameraObject = SceneKit::Child(root, "MoneyIroningCamera", Vec3(0.0f, 8.6f, -5.4f));
    cameraObject.GetTransform().LookAt(Vec3(0.0f, 0.0f, 0.1f));
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.FieldOfView = 50.0f;
    camera.Background = Color::FromHex(0x2a6f8f);
    cameraObject.AddComponent<Engine::CameraRaycaster>();
    links.MoneyIroningCamera = &camera;

    Draw(SceneKit::Child(root, "Floor", Vec3(0.0f, -0.3f, 0.0f)),
         Engine::Primitives::Box({.Size = Vec3(7.0f, 0.2f, 8.0f)}),
         {.Name = "Floor", .MainColor = Color::FromHex(0x9a5b2c)});
    GameObject& board = SceneKit::Child(root, "IroningBoard", Vec3(0.0f, 0.0f, 0.0f));
    Draw(board, Engine::Primitives::RoundedBox({.Size = Vec3(3.4f, 0.16f, 1.5f), .Radius = 0.07f}),
         {.Name = "BoardCover", .MainColor = Color::FromHex(0xdbe8f0)});
    Draw(SceneKit::Child(board, "Nose", Vec3(-1.85f, 0.0f, 0.0f)),
         Engine::Primitives::Cylinder({.Radius = 0.75f, .Height = 0.16f}),
         {.Name = "BoardCover", .MainColor = Color::FromHex(0xdbe8f0)});
    links.MoneyIroningPoint = &SceneKit::Child(root, "MoneyIroningPoint", Vec3(0.0f, BoardHeight, 0.0f));

    GameObject& container = SceneKit::Child(root, "StackContainer", Vec3(0.0f, 0.0f, 2.5f));
    links.StackContainerAnimator = &container.AddComponent<Engine::Animator>();
    links.StackContainerAnimator->SetController(
        Utilities::PileClips::Controller({{"LevelCompleted", Utilities::PileClips::LevelCompleted()}}));
    GameObject& pileObject = SceneKit::Child(container, "MoneyStack", Vec3(0.0f));
    Draw(SceneKit::Child(pileObject, "Tray", Vec3(0.0f, 0.05f, 0.0f)),
         Engine::Primitives::RoundedBox({.Size = Vec3(1.8f, 0.1f, 1.0f), .Radius = 0.04f}),
         {.Name = "Tray", .MainColor = Color::FromHex(0x5e3415)});
    Draw(SceneKit::Child(pileObject, "Notes", Vec3(0.0f, 0.22f, 0.0f)),
         Engine::Primitives::Box({.Size = Vec3(1.5f, 0.25f, 0.75f)}), {.Name = "PileNotes", .MainTexture = art.Face()});
    GameObject& landing = SceneKit::Child(pileObject, "AnimationStartPoint", Vec3(0.0f, 0.38f, 0.0f));
    auto& pile = pileObject.AddComponent<IroningMoneyStackBehaviour>();
    auto& pileAnimator = pileObject.AddComponent<Engine::Animator>();
    pileAnimator.SetController(Utilities::PileClips::Controller(
        {{"AddMoney", Utilities::PileClips::AddMoney()}, {"LevelCompleted", Utilities::PileClips::LevelCompleted()}}));
    pile.SetLinks(&pileAnimator, &landing);
    links.MoneyStackBehaviour = &pile;

    GameObject& deck = SceneKit::Child(root, "MoneyDeck", Vec3(0.0f, 0.0f, -2.4f));
    auto& detector = deck.AddComponent<Utilities::AnimEventTriggerDetector>();
    deck.AddComponent<Utilities::DeckEntranceClip>().SetDetector(&detector);
    links.MoneyEnteranceAnimEventTriggerDetector = &detector;
    for (int i = 0; i < DeckNoteCount; ++i) {
        GameObject& slot = SceneKit::Child(deck, "Slot", Vec3(0.0f, 0.04f + 0.05f * static_cast<float>(i), 0.0f));
        slot.Name = fmt::format("Slot{}", i);
        links.MoneyBehaviours.push_back(&BuildNote(slot, i, art));
    }
    IronBehaviour& iron = BuildIron(root);
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                     .FromObject = &iron.Owner(),
                                     .ToObject = links.MoneyIroningPoint,
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    links.TutorialHandler = &tutorial;
    manager.SetLinks(std::move(links));

    using Autoplay = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;
    if (bots != Autoplay::Off) {
        root.AddComponent<MoneyIroningAutoplay>().SetMode(bots == Autoplay::Fail ? MoneyIroningAutoplay::Mode::Fail
                                                                                 : MoneyIroningAutoplay::Mode::Win);
    }
}

} // namespace

Engine::Template MakeTemplate(Engine::Result<MoneyIroningLevels> levels,
                              GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    return Engine::Template{"MoneyIroning",
                            [levels = std::move(levels), bots](GameObject& root) { Build(root, levels, bots); }};
}

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    return {Managers::MiniGameTypes::MoneyIroning,
            MakeTemplate(MoneyIroningLevels::Load(MoneyIroningLevels::DefaultFile(), DeckNoteCount), options.Bots)};
}

} // namespace IroningMoneyMiniGame
