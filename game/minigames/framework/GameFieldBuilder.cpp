/*
 * Creates the whole game field in code under one root: table, camera, shredder, stack, the two
 * tools and the deck of notes. The order matters, because later parts take pointers to earlier
 * ones: the tools' views need the camera, and each note needs the shredder, the stack and the
 * looks. Two extra layers separate what the tools show from what the field camera draws. The
 * returned links point at the built objects and do not own them.
 */
#include "game/minigames/framework/GameFieldBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/DeckEntranceClip.h"
#include "game/minigames/framework/GameFieldClips.h"
#include "game/minigames/framework/GameFieldLooks.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/MagnifyingGlassBehaviour.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/MoneyStackBehaviour.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/framework/ShredderBehaviour.h"
#include "game/minigames/framework/ToolView.h"
#include "game/minigames/framework/UVLightBehaviour.h"

#include <cstdint>
#include <fmt/format.h>

namespace Utilities {
namespace {

using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::MiniGames::KindStage;
using Shape = GameFieldLooks::Shape;
using Look = GameFieldLook;

// The held lamp's height above its rest, where its lit spot lies below it,
// just above a full deck, and the notes' faces the tools look at.
constexpr float HeldLampLift = GameMechBehaviours::GameItems::UVLightBehaviour::POSITION_Y_OFFSET;
// Slots lie 0.02 apart, so the twelfth is at 0.22, still below the spot. A much taller deck would
// rise through it.
constexpr float LitSpotHeight = 0.25f;
constexpr float NoteFaceHeight = 0.05f;
// Shared by the rim, the lens and the lens's view, which must agree: the meshes are scaled to
// twice this, 1.4 across.
constexpr float LensRadius = 0.7f;

GameObject& Field(GameObject& mesh, const char* name, int layer, GameFieldLooks& looks,
                  GameFieldLooks::NoteLook look) {
    // Just above the face, so the look seen through a tool covers it.
    GameObject& field = SceneKit::Child(mesh, name, Vec3(0.0f, 0.012f, 0.0f));
    // The layer is what hides this look from the field camera and lets one tool's view film it. It
    // hangs under the note's mesh, so it moves with the note.
    field.Layer = layer;
    looks.DressNote(field, look);
    field.SetActive(false);
    return field;
}

// A visible part of an item: a child that only carries a renderer.
void Pickable(GameObject& object, const Vec3& size, const Vec3& center = Vec3(0.0f)) {
    // The box goes on the item's own object, next to its input handler, and not on the visible
    // shapes below it.
    auto& collider = object.AddComponent<Engine::BoxCollider>();
    collider.SetSize(size);
    collider.SetCenter(center);
}

// A green and a red light that the feedback clips flash at a decision.
Engine::Animator& Feedback(GameObject& owner, const Vec3& at, const GameFieldLooks& looks) {
    GameObject& feedback = SceneKit::Child(owner, "Feedback", at);
    // The materials are listed by address, since a pair would otherwise copy them.
    for (const auto& [name, material] : {std::pair{"CorrectLight", &looks.MaterialOf(Look::GoodLight)},
                                         std::pair{"WrongLight", &looks.MaterialOf(Look::BadLight)}}) {
        GameObject& light = SceneKit::Child(feedback, name, Engine::Vectors::Zero);
        SceneKit::Shape(light, "Lamp", looks.MeshOf(Shape::Sphere), *material, Engine::Vectors::Zero, Vec3(0.0f),
                        Vec3(0.35f));
        // Both lights share one point and start hidden, so neither shows before a clip turns it
        // on.
        light.SetActive(false);
    }
    return SceneClips::Attach(feedback, GameFieldClips::Feedback());
}

} // namespace

GameFieldParts GameFieldBuilder::Build(Engine::Scene& scene, Engine::GameObject* parent, int fieldSize) {
    // Closed by EndBuild at the bottom; a return added in between would leave the build open.
    scene.BeginBuild();
    // The same two indices go into the field camera's masks, the tools' masks and the notes'
    // hidden looks. They must match, or a look would show on the table or be missing from its
    // tool.
    const int uvLayer = scene.Layers().Add(UVLayer);
    const int magnifiedLayer = scene.Layers().Add(MagnifiedLayer);

    GameObject& root = scene.CreateObject("GameField", parent);
    GameFieldParts links{.Root = &root};
    auto& looks = root.AddComponent<GameFieldLooks>();
    // Comes before the first mesh or material is asked for below.
    looks.Prepare();
    SceneKit::Shape(root, "Table", looks.MeshOf(Shape::Table), looks.MaterialOf(Look::Felt), Vec3(0.0f, -0.05f, 1.0f),
                    Vec3(0.0f), Vec3(1.0f));

    // What the tools' own cameras film is neither drawn nor pressed here.
    const std::uint32_t fieldLayers =
        ~(Engine::LayerRegistry::Mask(uvLayer) | Engine::LayerRegistry::Mask(magnifiedLayer));
    // Close over the table, so the note and its flaws are large: the tools
    // wait above the note, the shredder and the stack below it on either
    // side, still left and right where a drag of the note ends.
    auto& camera = KindStage::Camera(root, {.Name = "GameFieldCamera",
                                            .Position = Vec3(0.0f, 8.6f, -3.9f),
                                            .Target = Vec3(0.0f, 0.0f, 1.2f),
                                            .CullingMask = fieldLayers,
                                            .EventMask = fieldLayers});
    links.GameFieldCamera = &camera;

    // Mirrors the stack, which stands at x 1.35 and the same depth, so the two sides are equally
    // far from the deck.
    GameObject& shredderObject = SceneKit::Child(root, "Shredder", Vec3(-1.35f, 0.0f, -2.0f));
    // With a unit box the top is at -0.3 + 0.45 = 0.15, so the slot plate, centred at 0.16, shows
    // just above it.
    SceneKit::Shape(shredderObject, "Body", looks.MeshOf(Shape::Box), looks.MaterialOf(Look::DarkMetal),
                    Vec3(0.0f, -0.3f, 0.0f), Vec3(0.0f), Vec3(2.4f, 0.9f, 1.6f));
    SceneKit::Shape(shredderObject, "Slot", looks.MeshOf(Shape::Box), looks.MaterialOf(Look::Metal),
                    Vec3(0.0f, 0.16f, 0.0f), Vec3(0.0f), Vec3(2.0f, 0.05f, 0.25f));
    // The cutting rollers in the slot, each a drum with ridges so its turn shows.
    GameObject& rollers = SceneKit::Child(shredderObject, "Rollers", Vec3(0.0f, 0.2f, 0.0f));
    for (const auto& [name, z] : {std::pair{"RollerFront", -0.07f}, std::pair{"RollerBack", 0.07f}}) {
        GameObject& roller = SceneKit::Child(rollers, name, Vec3(0.0f, 0.0f, z));
        // The scale applies before the turn: the 1.9 stretches the cylinder along its own axis,
        // and the 90 degrees about z then lay that axis along the slot.
        SceneKit::Shape(roller, "Drum", looks.MeshOf(Shape::Cylinder), looks.MaterialOf(Look::Metal),
                        Engine::Vectors::Zero, Vec3(0.0f, 0.0f, 90.0f), Vec3(0.12f, 1.9f, 0.12f));
        for (int ridge = 0; ridge < 3; ++ridge) {
            GameObject& arm = SceneKit::Child(roller, "Ridge", Engine::Vectors::Zero);
            // Each ridge hangs from an arm turned 0, 120 or 240 degrees about the roller's axis.
            // The tooth's offset of 0.065 then puts it just outside the drum's radius of 0.06, and
            // turning the roller carries all three round.
            arm.GetTransform().SetLocalEulerAngles(Vec3(120.0f * static_cast<float>(ridge), 0.0f, 0.0f));
            SceneKit::Shape(arm, "Tooth", looks.MeshOf(Shape::Box), looks.MaterialOf(Look::Gold),
                            Vec3(0.0f, 0.065f, 0.0f), Vec3(0.0f), Vec3(1.9f, 0.03f, 0.03f));
        }
    }
    // What comes out of the front while it runs: strips of paper spilling
    // onto the table towards the player.
    GameObject& shreds = SceneKit::Child(shredderObject, "Shreds", Vec3(0.0f, 0.02f, -0.8f));
    // The nine strips run from x -0.8 to 0.8. Their lengths repeat 0.5, 0.8, 0.65 and their angles
    // -8, 0, 8 degrees, which looks loose yet is the same on every build.
    for (int strip = 0; strip < 9; ++strip) {
        const float x = -0.8f + 0.2f * static_cast<float>(strip);
        const float length = 0.5f + 0.15f * static_cast<float>((strip * 5) % 3);
        // Centred half a length forward, so every strip starts at the same line, the front face of
        // the body, whatever its length.
        SceneKit::Shape(shreds, "Strip", looks.MeshOf(Shape::Box), looks.MaterialOf(Look::StackPaper),
                        Vec3(x, 0.0f, -length * 0.5f), Vec3(0.0f, 8.0f * static_cast<float>(strip % 3 - 1), 0.0f),
                        Vec3(0.09f, 0.015f, length));
    }
    shreds.SetActive(false);
    GameObject& shredStart = SceneKit::Child(shredderObject, "AnimationStartPoint", Vec3(0.0f, 0.6f, 0.0f));
    // Lies below the body, whose bottom is at -0.75, straight under the start point above the
    // slot.
    GameObject& shredEnd = SceneKit::Child(shredderObject, "AnimationEndPoint", Vec3(0.0f, -1.0f, 0.0f));
    auto& shredderAnimator = SceneClips::Attach(shredderObject, GameFieldClips::Shredder());
    auto& shredderFeedbackAnimator = Feedback(shredderObject, Vec3(0.95f, 0.2f, -0.55f), looks);
    auto& shredder = shredderObject.AddComponent<GameMechBehaviours::Environment::ShredderBehaviour>();
    shredder.SetLinks(&shredderAnimator, &shredderFeedbackAnimator, &shredStart, &shredEnd);
    links.Shredder = &shredder;

    GameObject& stackObject = SceneKit::Child(root, "MoneyStack", Vec3(1.35f, 0.0f, -2.0f));
    // The bundle, under one object its clips squash.
    GameObject& bundle = SceneKit::Child(stackObject, "Notes", Engine::Vectors::Zero);
    // Six layers 0.04 apart reach from 0 to 0.2. The band below, 0.26 high around 0.1, covers them
    // from -0.03 to 0.23.
    for (int layerIndex = 0; layerIndex < 6; ++layerIndex) {
        SceneKit::Shape(bundle, "Bundle", looks.MeshOf(Shape::Note), looks.MaterialOf(Look::StackPaper),
                        Vec3(0.0f, 0.04f * static_cast<float>(layerIndex), 0.0f), Vec3(0.0f), Vec3(1.0f));
    }
    SceneKit::Shape(bundle, "Band", looks.MeshOf(Shape::Box), looks.MaterialOf(Look::Gold), Vec3(0.0f, 0.1f, 0.0f),
                    Vec3(0.0f), Vec3(0.3f, 0.26f, 1.04f));
    GameObject& stackStart = SceneKit::Child(stackObject, "AnimationStartPoint", Vec3(0.0f, 0.3f, 0.0f));
    auto& stackAnimator = SceneClips::Attach(stackObject, GameFieldClips::MoneyStack());
    auto& stackFeedbackAnimator = Feedback(stackObject, Vec3(-0.85f, 0.35f, -0.6f), looks);
    auto& stack = stackObject.AddComponent<GameMechBehaviours::Environment::MoneyStackBehaviour>();
    stack.SetLinks(&stackAnimator, &stackFeedbackAnimator, &stackStart);
    links.MoneyStack = &stack;

    GameObject& lampObject = SceneKit::Child(root, "UVLight", Vec3(-0.55f, 0.0f, 1.9f));
    lampObject.AddComponent<InputControllers::InputEventHandler>();
    // Holds only the lamp's visible body. The lit spot hangs from the lamp object itself, so
    // moving or turning this container leaves the spot alone.
    GameObject& lampMesh = SceneKit::Child(lampObject, "MeshContainer", Engine::Vectors::Zero);
    // Scaled upright and then laid along z by the turn: the handle covers z -1.0 to 0.2, and the
    // head's near end, at about 0.13, overlaps it so no gap shows.
    SceneKit::Shape(lampMesh, "Handle", looks.MeshOf(Shape::Cylinder), looks.MaterialOf(Look::LampPurple),
                    Vec3(0.0f, 0.2f, -0.4f), Vec3(0.0f), Vec3(0.35f, 1.2f, 0.35f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    SceneKit::Shape(lampMesh, "Head", looks.MeshOf(Shape::Cylinder), looks.MaterialOf(Look::DarkMetal),
                    Vec3(0.0f, 0.2f, 0.35f), Vec3(0.0f), Vec3(0.7f, 0.45f, 0.7f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    Pickable(lampObject, Vec3(0.9f, 0.8f, 1.8f), Vec3(0.0f, 0.2f, 0.0f));
    // The lit spot under the finger while the lamp is held, just above the
    // deck: it shows the notes' ultraviolet look within it, glow around it.
    GameObject& purplePlane = SceneKit::Child(lampObject, "PurplePlane", Vec3(0.65f, -HeldLampLift, -1.0f));
    // The plane hangs as far below the lamp as the held lamp is lifted, so the two cancel and the
    // glow ends up at LitSpotHeight above the table. Its width of 1.6 has to stay twice the
    // DiscRadius given to the view below.
    GameObject& glow = SceneKit::Shape(purplePlane, "Glow", looks.MeshOf(Shape::Disc), looks.MaterialOf(Look::UvLight),
                                       Vec3(0.0f, LitSpotHeight, 0.0f), Vec3(0.0f), Vec3(1.6f, 0.01f, 1.6f))
                           .Owner();
    purplePlane.SetActive(false);
    // The mask holds only the ultraviolet layer, so the view films the notes' ultraviolet looks
    // and fills the rest with the light's own colour. No ShowWhile is needed as for the glass,
    // because the disc sits under the plane that starts hidden.
    lampObject.AddComponent<GameMechBehaviours::GameItems::ToolView>().Configure(
        {.Disc = glow.GetComponent<Engine::MeshRenderer>(),
         .DiscRadius = 0.8f,
         .SurfaceHeight = NoteFaceHeight,
         .CullingMask = Engine::LayerRegistry::Mask(uvLayer),
         .Background = looks.MaterialOf(Look::UvLight).MainColor},
        &camera);
    auto& lamp = lampObject.AddComponent<GameMechBehaviours::GameItems::UVLightBehaviour>();
    lamp.SetLinks({.MeshContainer = &lampMesh, .PurplePlane = &purplePlane, .SmoothDampTime = 0.1f});

    GameObject& glassObject = SceneKit::Child(root, "MagnifyingGlass", Vec3(1.05f, 0.0f, 1.9f));
    glassObject.AddComponent<InputControllers::InputEventHandler>();
    GameObject& glassMesh = SceneKit::Child(glassObject, "MeshContainer", Engine::Vectors::Zero);
    // A wide lens on a thin rim, so the magnified note can be read in it.
    SceneKit::Shape(glassMesh, "Rim", looks.MeshOf(Shape::Ring), looks.MaterialOf(Look::Gold), Vec3(0.0f, 0.15f, 0.3f),
                    Vec3(0.0f), Vec3(LensRadius * 2.0f, 1.0f, LensRadius * 2.0f));
    // Same place and scale as the rim, so the lens fills it exactly.
    GameObject& lens =
        SceneKit::Shape(glassMesh, "Lens", looks.MeshOf(Shape::Disc), looks.MaterialOf(Look::Lens),
                        Vec3(0.0f, 0.15f, 0.3f), Vec3(0.0f), Vec3(LensRadius * 2.0f, 1.0f, LensRadius * 2.0f))
            .Owner();
    SceneKit::Shape(glassMesh, "Handle", looks.MeshOf(Shape::Cylinder), looks.MaterialOf(Look::Wood),
                    Vec3(0.0f, 0.15f, -0.6f), Vec3(0.0f), Vec3(0.18f, 0.8f, 0.18f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    // Covers the rim and the handle, z -1.2 to 1.0 around the glass. Across the table it spans x
    // 0.15 to 1.95 and the lamp's box -1.0 to -0.1, so a press never falls on both resting tools.
    Pickable(glassObject, Vec3(1.8f, 0.4f, 2.2f), Vec3(0.0f, 0.15f, -0.1f));
    // Added before the view, whose ShowWhile keeps a reference to it. Both sit on the same object,
    // and the behaviour must exist for as long as the view asks it.
    auto& glass = glassObject.AddComponent<GameMechBehaviours::GameItems::MagnifyingGlassBehaviour>();
    glass.SetLinks({.MeshContainer = &glassMesh, .SmoothDampTime = 0.1f});
    // The lens shows the note behind it twice as large, doodles and all,
    // while the glass is held.
    glassObject.AddComponent<GameMechBehaviours::GameItems::ToolView>().Configure(
        {.Disc = lens.GetComponent<Engine::MeshRenderer>(),
         .DiscRadius = LensRadius,
         .SurfaceHeight = NoteFaceHeight,
         .Magnification = 2.0f,
         .CullingMask = Engine::LayerRegistry::Mask(magnifiedLayer),
         .Background = looks.MaterialOf(Look::Lens).MainColor,
         .ShowWhile = [&glass] { return glass.IsHeld(); }},
        &camera);

    GameObject& deck = SceneKit::Child(root, "MoneyDeck", Engine::Vectors::Zero);
    // Handed both to the entrance clip, which feeds it the event, and to the caller through the
    // links.
    auto& detector = deck.AddComponent<AnimEventTriggerDetector>();
    deck.AddComponent<DeckEntranceClip>().SetDetector(&detector);
    links.MoneyEntranceDetector = &detector;
    links.Looks = &looks;
    // A size of zero builds an empty deck and leaves the list of notes empty.
    for (int i = 0; i < fieldSize; ++i) {
        // Note 0 lies at the bottom of the deck; the last enabled is on top.
        GameObject& slot = SceneKit::Child(deck, "Slot", Vec3(0.0f, 0.02f * static_cast<float>(i), 0.0f));
        // The name must keep its "Slot" prefix, by which DeckEntranceClip finds what to scale. The
        // slot is separate from the note so that the entrance can scale it without touching the
        // note's own transform.
        slot.Name = fmt::format("Slot{}", i);
        GameObject& noteObject = SceneKit::Child(slot, "Money", Engine::Vectors::Zero);
        noteObject.Name = fmt::format("Money{}", i);
        noteObject.AddComponent<InputControllers::InputEventHandler>();
        auto& noteAnimator = SceneClips::Attach(noteObject, GameFieldClips::Banknote());
        GameObject& mesh = SceneKit::Child(noteObject, "MeshContainer", Engine::Vectors::Zero);
        GameObject& face = SceneKit::Child(mesh, "Face", Engine::Vectors::Zero);
        looks.DressNote(face, GameFieldLooks::NoteLook::Face);
        // The boxes are thicker than the 0.02 between slots, so neighbours overlap. Note 0 reaches
        // up to 0.03 and note 1 to 0.05, so the upper note is still the first one met from above.
        Pickable(noteObject, Vec3(2.0f, 0.06f, 1.0f));
        auto& note = noteObject.AddComponent<GameMechBehaviours::GameItems::MoneyBehaviour>();
        // The plain face needs a magnified copy too, because the lens films only its own layer and
        // would show nothing for a genuine note. All four fields start hidden, and the behaviour
        // gets them by pointer.
        note.SetLinks({
            .MagnifiedDoodleField =
                &Field(mesh, "MagnifiedDoodleField", magnifiedLayer, looks, GameFieldLooks::NoteLook::Doodled),
            .MagnifiedNormalField =
                &Field(mesh, "MagnifiedNormalField", magnifiedLayer, looks, GameFieldLooks::NoteLook::Face),
            .UVField = &Field(mesh, "UVField", uvLayer, looks, GameFieldLooks::NoteLook::UvGenuine),
            .FakeUVField = &Field(mesh, "FakeUVField", uvLayer, looks, GameFieldLooks::NoteLook::UvFake),
            .Face = &face,
            .MeshContainer = &mesh,
            .Looks = &looks,
            .Animator = &noteAnimator,
            .Shredder = &shredder,
            .MoneyStack = &stack,
        });
        // Added in deck order, so index i in the list is the note in slot i, the bottom one first.
        links.MoneyBehaviours.push_back(&note);
    }
    scene.EndBuild();
    return links;
}

} // namespace Utilities
