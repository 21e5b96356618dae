/*
 * Assembles the field's object tree and wires its components together by pointer. The layers come
 * first, since camera masks and note fields both need their indices, and the shredder and stack
 * come before the notes, since each note links to them. Along the way the parts are collected in
 * one Links value, which goes to the manager at the end, just before the build is closed.
 */
#include "game/minigames/framework/GameFieldBuilder.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/GameFieldManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/AnimatorSeam.h"
#include "game/minigames/framework/DeckEntranceClip.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/MagnifyingGlassBehaviour.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/MoneyStackBehaviour.h"
#include "game/minigames/framework/ShredderBehaviour.h"
#include "game/minigames/framework/UVLightBehaviour.h"

#include <fmt/format.h>

namespace Utilities {
namespace {

using Engine::GameObject;
using Engine::Vec3;

// The position is set once the parent is known, so it counts from the parent and not from the
// world origin.
GameObject& Child(Engine::Scene& scene, GameObject& parent, const char* name, const Vec3& localPosition) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(localPosition);
    return object;
}

// A field starts switched off, so it shows only after something activates it and then only to a
// camera whose mask holds its layer. As a child of the mesh container it moves with the note.
GameObject& Field(Engine::Scene& scene, GameObject& mesh, const char* name, int layer) {
    GameObject& field = Child(scene, mesh, name, Engine::Vectors::Zero);
    field.Layer = layer;
    field.SetActive(false);
    return field;
}

} // namespace

Managers::GameFieldManager& GameFieldBuilder::Build(Engine::Scene& scene, Engine::GameObject* parent, int fieldSize) {
    // Must be matched by EndBuild at the bottom; an early return added in between would have to
    // close the build too.
    scene.BeginBuild();
    const int uvLayer = scene.Layers().Add(UVLayer);
    const int magnifiedLayer = scene.Layers().Add(MagnifiedLayer);

    GameObject& root = scene.CreateObject("GameField", parent);
    auto& manager = root.AddComponent<Managers::GameFieldManager>();
    Managers::GameFieldManager::Links links;

    // Nine units up and six back, aimed at the field's middle when the root sits at the origin,
    // which tilts the view about 56 degrees below the horizontal.
    GameObject& cameraObject = Child(scene, root, "GameFieldCamera", Vec3(0.0f, 9.0f, -6.0f));
    cameraObject.GetTransform().LookAt(Vec3(0.0f, 0.0f, 0.0f));
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // Clears just the two special layers from a full mask. With one bit per layer and indices 8
    // and 9, for instance, the joined mask is 0x300 and its complement keeps all the other bits.
    camera.CullingMask = ~(Engine::LayerRegistry::Mask(uvLayer) | Engine::LayerRegistry::Mask(magnifiedLayer));
    links.GameFieldCamera = &camera;

    GameObject& shredderObject = Child(scene, root, "Shredder", Vec3(-3.0f, 0.0f, 0.0f));
    auto& shredderAnimator = shredderObject.AddComponent<AnimatorSeam>();
    GameObject& shredderFeedback = Child(scene, shredderObject, "Feedback", Engine::Vectors::Zero);
    auto& shredderFeedbackAnimator = shredderFeedback.AddComponent<AnimatorSeam>();
    // Both points are children of the shredder and move with it; the end lies 1.6 units straight
    // below the start.
    GameObject& shredStart = Child(scene, shredderObject, "AnimationStartPoint", Vec3(0.0f, 0.6f, 0.0f));
    GameObject& shredEnd = Child(scene, shredderObject, "AnimationEndPoint", Vec3(0.0f, -1.0f, 0.0f));
    auto& shredder = shredderObject.AddComponent<GameMechBehaviours::Environment::ShredderBehaviour>();
    shredder.SetLinks(&shredderAnimator, &shredderFeedbackAnimator, &shredStart, &shredEnd);
    links.Shredder = &shredder;

    GameObject& stackObject = Child(scene, root, "MoneyStack", Vec3(3.0f, 0.0f, 0.0f));
    auto& stackAnimator = stackObject.AddComponent<AnimatorSeam>();
    GameObject& stackFeedback = Child(scene, stackObject, "Feedback", Engine::Vectors::Zero);
    auto& stackFeedbackAnimator = stackFeedback.AddComponent<AnimatorSeam>();
    GameObject& stackStart = Child(scene, stackObject, "AnimationStartPoint", Vec3(0.0f, 0.3f, 0.0f));
    auto& stack = stackObject.AddComponent<GameMechBehaviours::Environment::MoneyStackBehaviour>();
    stack.SetLinks(&stackAnimator, &stackFeedbackAnimator, &stackStart);
    links.MoneyStack = &stack;

    // The input handler has to sit on the same object as the tool, because GameFieldAutoplay looks
    // it up there and sends nothing when it is absent.
    GameObject& lampObject = Child(scene, root, "UVLight", Vec3(-1.5f, 0.0f, -2.0f));
    lampObject.AddComponent<InputControllers::InputEventHandler>();
    GameObject& lampMesh = Child(scene, lampObject, "MeshContainer", Engine::Vectors::Zero);
    GameObject& purplePlane = Child(scene, lampObject, "PurplePlane", Vec3(0.65f, -1.2f, -1.0f));
    purplePlane.SetActive(false);
    // As a child of the inactive plane, this camera is off until the plane is switched on.
    // Unrotated, the lamp at (-1.5, 0, -2) puts the plane at (-0.85, -1.2, -3) in the root's space
    // and the camera three units above it, at y 1.8.
    GameObject& lampCameraObject = Child(scene, purplePlane, "UVLampCamera", Vec3(0.0f, 3.0f, 0.0f));
    lampCameraObject.GetTransform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    auto& lampCamera = lampCameraObject.AddComponent<Engine::Camera>();
    lampCamera.CullingMask = Engine::LayerRegistry::Mask(uvLayer);
    // Clearing depth alone keeps the picture already drawn, so the ultraviolet looks are laid over
    // the field and don't replace it.
    lampCamera.Clear = Engine::Camera::ClearMode::DepthOnly;
    lampCamera.Depth = 1.0f;
    auto& lamp = lampObject.AddComponent<GameMechBehaviours::GameItems::UVLightBehaviour>();
    lamp.SetLinks({.MeshContainer = &lampMesh, .PurplePlane = &purplePlane, .SmoothDampTime = 0.1f});

    GameObject& glassObject = Child(scene, root, "MagnifyingGlass", Vec3(1.5f, 0.0f, -2.0f));
    glassObject.AddComponent<InputControllers::InputEventHandler>();
    GameObject& glassMesh = Child(scene, glassObject, "MeshContainer", Engine::Vectors::Zero);
    // Unlike the lamp's camera, it hangs on the mesh container, which isn't switched off here, so
    // it is active from the start.
    GameObject& lensObject = Child(scene, glassMesh, "LensCamera", Vec3(0.1f, 3.0f, -1.0f));
    lensObject.GetTransform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    auto& lens = lensObject.AddComponent<Engine::Camera>();
    lens.CullingMask = Engine::LayerRegistry::Mask(magnifiedLayer);
    // The narrow angle is what magnifies: from 3 units away it spans only about 1.06 units (2 * 3
    // * tan 10°), which then fill the view.
    lens.FieldOfView = 20.0f;
    lens.Clear = Engine::Camera::ClearMode::DepthOnly;
    lens.Depth = 2.0f;
    auto& glass = glassObject.AddComponent<GameMechBehaviours::GameItems::MagnifyingGlassBehaviour>();
    glass.SetLinks({.MeshContainer = &glassMesh, .SmoothDampTime = 0.1f});

    GameObject& deck = Child(scene, root, "MoneyDeck", Engine::Vectors::Zero);
    // One detector serves both ends: the clip raises its event and the manager receives the same
    // object through the links. Left unset on the clip, the entrance would end without any event.
    auto& detector = deck.AddComponent<AnimEventTriggerDetector>();
    deck.AddComponent<DeckEntranceClip>().SetDetector(&detector);
    links.MoneyEntranceDetector = &detector;
    // The 0.02 step equals the thickness of the note mesh in GameFieldLooks, so notes lie flush:
    // note 2 sits at 0.04. A fieldSize of zero or less gives an empty deck.
    for (int i = 0; i < fieldSize; ++i) {
        // Note 0 lies at the bottom of the deck; the last enabled is on top.
        GameObject& slot = Child(scene, deck, "Slot", Vec3(0.0f, 0.02f * static_cast<float>(i), 0.0f));
        slot.Name = fmt::format("Slot{}", i);
        GameObject& noteObject = Child(scene, slot, "Money", Engine::Vectors::Zero);
        noteObject.Name = fmt::format("Money{}", i);
        noteObject.AddComponent<InputControllers::InputEventHandler>();
        auto& noteAnimator = noteObject.AddComponent<AnimatorSeam>();
        GameObject& mesh = Child(scene, noteObject, "MeshContainer", Engine::Vectors::Zero);
        auto& note = noteObject.AddComponent<GameMechBehaviours::GameItems::MoneyBehaviour>();
        // Initializers run in written order, so the four fields are created under the mesh in this
        // order too. Their addresses outlast the statement because the scene owns the objects.
        note.SetLinks({
            .MagnifiedDoodleField = &Field(scene, mesh, "MagnifiedDoodleField", magnifiedLayer),
            .MagnifiedNormalField = &Field(scene, mesh, "MagnifiedNormalField", magnifiedLayer),
            .UVField = &Field(scene, mesh, "UVField", uvLayer),
            .FakeUVField = &Field(scene, mesh, "FakeUVField", uvLayer),
            .MeshContainer = &mesh,
            .Animator = &noteAnimator,
            .Shredder = &shredder,
            .MoneyStack = &stack,
        });
        // The list runs from the bottom of the deck to the top, with entry i being the note in
        // slot i.
        links.MoneyBehaviours.push_back(&note);
    }
    // Handed over only now that the list of notes is complete; links is moved from and must not be
    // read afterwards.
    manager.SetLinks(std::move(links));
    scene.EndBuild();
    return manager;
}

} // namespace Utilities
