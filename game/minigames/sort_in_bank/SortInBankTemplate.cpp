/*
 * Builds the mini-game's object tree in code and wraps it in a prefab. MakePrefab takes the levels
 * from the default file or from the caller, and Prefab passes them to KindPrefab with a callback
 * that runs Build on the root. Build joins the manager and the controller, creates the camera,
 * wall, slots, item factory and tutorial, and gathers the pointers to them in one Links value that
 * the controller receives near the end. The animation clips find their objects by name, so the
 * names used in Build and the paths in the clips must agree.
 */
#include "game/minigames/sort_in_bank/SortInBankTemplate.h"

#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"
#include "game/minigames/sort_in_bank/ObjectToSort.h"
#include "game/minigames/sort_in_bank/ObjectToSortDrag.h"
#include "game/minigames/sort_in_bank/SortInBankAutoplay.h"
#include "game/minigames/sort_in_bank/SortInBankLooks.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDeposit.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDepositController.h"

#include <fmt/format.h>
#include <memory>

namespace SortInBankMiniGame {
namespace {

using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::MiniGames::KindStage;
using Shape = SortInBankLooks::Shape;
using Look = SortInBankLooks::Look;

constexpr float SlotSpacingX = 1.4f;
constexpr float GroupSpacingY = 1.7f;
constexpr float TopGroupY = 2.4f;
constexpr const char* SlotLayer = "DepositSlots";
constexpr Vec3 PanelScale(5.9f, 1.5f, 0.2f);
constexpr float PanelSeconds = 0.35f;
constexpr float WallStagger = 0.12f;    // between one group panel's clip and the next
constexpr float PanelEnterWidth = 0.05f; // a panel's width as it starts to open
constexpr float PanelExitSwell = 1.08f;

// The radius argument is really a uniform scale on a torus of radius 0.5, so 1.08 gives a ring of
// radius 0.54. That is how the white, lit and dark rings of a slot come to lie at slightly
// different widths.
GameObject& Ring(GameObject& parent, const char* name, float radius, Look look, SortInBankLooks& looks) {
    // The torus lies in the xz plane; stand it up to face the camera.
    return looks.Part(parent, name, Shape::Ring, look, Vec3(0.0f, 0.0f, 0.2f), Vec3(radius), Vec3(90.0f, 0.0f, 0.0f));
}

// A slot's rings as an item settles in it: the gold ring springs out and
// back; its event "Placed" marks the moment.
std::shared_ptr<Engine::AnimationClip> PlaceClip() {
    constexpr float Seconds = 0.4f;
    // Must equal the scale at which Build makes the "LitRing" part. The clip starts and ends on
    // it, so another value would make the ring jump as the clip begins. The peak of 1.3 comes at
    // 0.16 s of the 0.4 s.
    constexpr float Lit = 1.04f;
    auto clip = Engine::AnimationClip::Make("Place", Seconds);
    clip->Animate("LitRing", Engine::AnimationClip::Property::LocalScale,
                  Utilities::SceneClips::Curve(
                      {{0.0f, Vec3(Lit)}, {0.4f * Seconds, Vec3(1.3f)}, {Seconds, Vec3(Lit)}}));
    clip->AddEvent(0.5f, "Placed");
    return clip;
}

// The wall's group panels, top to bottom, one after another: on "Enter" each
// opens out sideways from a sliver to its width; on "Exit" each swells and
// settles, a ripple down the wall as the level is won.
std::shared_ptr<const Engine::AnimatorController> WallClips() {
    using Utilities::SceneClips;
    const Vec3 rest = PanelScale;
    // Long enough for the last panel to finish: it starts at 3 * 0.12 = 0.36 s, runs for 0.35 s
    // and ends at 0.71 s, exactly the clip's length.
    const float length = WallStagger * static_cast<float>(WallGroups - 1) + PanelSeconds;
    auto enter = Engine::AnimationClip::Make("Enter", length);
    auto exit = Engine::AnimationClip::Make("Exit", length);
    for (int g = 0; g < WallGroups; ++g) {
        const float start = WallStagger * static_cast<float>(g);
        const std::string path = fmt::format("GroupPanel{}", g);
        const Vec3 sliver(rest.x * PanelEnterWidth, rest.y, rest.z);
        // The second key repeats the first so that the panel holds its sliver until its turn;
        // without it, the lower panels would start widening at time 0. At 70 percent of its time
        // the panel overshoots to 1.04 of its width, then falls back to rest.
        enter->Animate(path, Engine::AnimationClip::Property::LocalScale,
                       SceneClips::Curve({{0.0f, sliver},
                                          {start, sliver},
                                          {start + 0.7f * PanelSeconds, Vec3(rest.x * 1.04f, rest.y, rest.z)},
                                          {start + PanelSeconds, rest}}));
        // The same hold-then-move pattern, but here the whole panel grows to 1.08 in all three
        // axes and both ends are the rest scale, so the wall looks unchanged afterwards.
        exit->Animate(path, Engine::AnimationClip::Property::LocalScale,
                      SceneClips::Curve({{0.0f, rest},
                                         {start, rest},
                                         {start + 0.4f * PanelSeconds, rest * PanelExitSwell},
                                         {start + PanelSeconds, rest}}));
    }
    return SceneClips::Controller({{"Enter", enter}, {"Exit", exit}});
}

// Makes an item in two layers: the body with its visible parts, and a child handle that carries
// the collider and the input components. The drag component therefore has to be told which item it
// moves. Each item starts at the level object's origin, and placing it in a slot is left to the
// caller. Items of one kind share a name, so the name does not identify a single item.
ObjectToSort& MakeItem(GameObject& level, int objectId, const SortInBankLooks& looks) {
    GameObject& item = SceneKit::Child(level, fmt::format("Item{}", objectId), Engine::Vectors::Zero);
    auto& body = item.AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, the item moves only where code puts it and does not fall off
    // the wall between drags.
    body.SetType(Engine::Rigidbody::BodyType::Kinematic);
    body.SetUseGravity(false);
    auto& sortable = item.AddComponent<ObjectToSort>();
    looks.DressItem(item, objectId);
    GameObject& handle = SceneKit::Child(item, "Handle", Engine::Vectors::Zero);
    handle.AddComponent<Engine::BoxCollider>().SetSize(Vec3(0.8f, 0.8f, 0.5f));
    handle.AddComponent<InputControllers::InputEventHandler>();
    handle.AddComponent<ObjectToSortDrag>().SetObjectToSort(&sortable);
    return sortable;
}

void Build(GameObject& root, const std::vector<SortInBankLevel>& levels,
           GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    auto& looks = root.AddComponent<SortInBankLooks>();
    looks.Prepare();
    auto& miniGame = root.AddComponent<SortItemsInSafeDeposit>();
    auto& controller = root.AddComponent<SortItemsInSafeDepositController>();
    // The manager and the controller refer to each other, so both components must exist before
    // either link is set.
    miniGame.SetController(&controller);
    controller.SetMiniGame(&miniGame);
    controller.SetLevelList(levels);

    SortItemsInSafeDepositController::Links links;
    // A press goes to the item under the finger, never to the slot's trigger around it.
    const int slotLayer = root.GetScene().Layers().Add(SlotLayer);
    // The target has the x and y of the camera itself, so the view runs straight along z and the
    // wall appears without tilt.
    auto& camera = KindStage::Camera(root, {.Name = "SortInBankCamera",
                                            .Position = Vec3(0.0f, 0.3f, -9.5f),
                                            .Target = Vec3(0.0f, 0.3f, 0.45f),
                                            .Background = Engine::Color::FromHex(0x2b3138),
                                            .EventMask = ~Engine::LayerRegistry::Mask(slotLayer)});
    links.MiniGameCamera = &camera;

    // Depths in the root's space, from the camera backwards: slots and held items at 0.45, rings
    // at 0.65, doors at 0.9, group panels at 1.2 and the back at 1.5. Shifting one of them can
    // hide another.
    GameObject& wall = SceneKit::Child(root, "Wall", Vec3(0.0f, 0.0f, 1.2f));
    links.EnterExitAnimator = &Utilities::SceneClips::Attach(wall, WallClips());
    looks.Part(wall, "Back", Shape::Box, Look::Wall, Vec3(0.0f, 0.3f, 0.3f), Vec3(6.4f, 8.6f, 0.4f));

    // One controller serves every slot; each slot has its own animator, so the rings still play
    // independently.
    const auto ringClips = Utilities::PileClips::Controller({{"Place", PlaceClip()}});
    for (int g = 0; g < WallGroups; ++g) {
        const float y = TopGroupY - GroupSpacingY * static_cast<float>(g);
        // Built as the sliver the "Enter" clip opens out from, so the first
        // frame of the level does not show the wall already open.
        looks.Part(wall, fmt::format("GroupPanel{}", g).c_str(), Shape::Box, Look::GroupPanel, Vec3(0.0f, y, 0.0f),
                   Vec3(PanelScale.x * PanelEnterWidth, PanelScale.y, PanelScale.z));
        for (int i = 0; i < SlotsPerGroup; ++i) {
            // Centres the four columns on x = 0: -2.1, -0.7, 0.7 and 2.1. The rows lie at y = 2.4,
            // 0.7, -1.0 and -2.7.
            const float x = SlotSpacingX * (static_cast<float>(i) - 1.5f);
            // The slots hang under the root rather than the wall and share the drag plane's z, so
            // a held item reaches a slot by moving in x and y alone.
            GameObject& slotObject = SceneKit::Child(root, fmt::format("Slot{}", g * SlotsPerGroup + i),
                                                     Vec3(x, y, ObjectToSortDrag::ZPosOnHold));
            looks.Part(slotObject, "Door", Shape::Box, Look::Door, Vec3(0.0f, 0.0f, 0.45f), Vec3(1.2f, 1.2f, 0.1f));
            Ring(slotObject, "Ring", 1.0f, Look::DarkRing, looks);
            GameObject& white = Ring(slotObject, "WhiteRing", 1.08f, Look::WhiteRing, looks);
            white.SetActive(false);
            GameObject& lit = Ring(slotObject, "LitRing", 1.04f, Look::LitRing, looks);
            lit.SetActive(false);
            slotObject.Layer = slotLayer;
            auto& trigger = slotObject.AddComponent<Engine::BoxCollider>();
            // At 1.1 wide, the trigger is larger than an item's 0.8 handle but smaller than the
            // 1.4 and 1.7 spacing, so neighbouring triggers do not overlap.
            trigger.SetSize(Vec3(1.1f, 1.1f, 1.0f));
            trigger.SetIsTrigger(true);
            auto& ringAnimator = slotObject.AddComponent<Engine::Animator>();
            ringAnimator.SetController(ringClips);
            auto& slot = slotObject.AddComponent<ObjectPlaceTrigger>();
            slot.SetLinks({.PlacedPosition = &slotObject,
                           .RingAnimator = &ringAnimator,
                           .WhiteRing = &white,
                           .LitRing = &lit});
            // Group and position follow the layout of SlotIds: g = 1, i = 2 is index 6 and the
            // object "Slot6".
            links.ObjectPlaceGroups[static_cast<std::size_t>(g)].objectPlaceTriggers[static_cast<std::size_t>(i)] = &slot;
        }
    }
    // The factory is kept after Build returns, so it captures a pointer to the looks component on
    // the root. That component must live as long as the factory can be called.
    const SortInBankLooks* itemLooks = &looks;
    links.MakeItem = [itemLooks](GameObject& level, int objectId) -> ObjectToSort& {
        return MakeItem(level, objectId, *itemLooks);
    };
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    // The hint phase fixes only the camera, the gesture and the loop type; no start or end point
    // for the hand is given here.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    links.EasyTutorialHandler = &tutorial;
    // Links is moved away here, so every pointer has to be filled in before this call.
    controller.SetLinks(std::move(links));

    using Autoplay = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;
    if (bots != Autoplay::Off) {
        // Nothing to lose in this mini-game: the bot sorts in both modes.
        root.AddComponent<SortInBankAutoplay>();
    }
}

Managers::MiniGameSystemManager::MiniGamePrefab Prefab(GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots,
                                                       std::vector<SortInBankLevel> list, std::string loadError) {
    // The callback captures the bot mode by value, because it can outlive this function's
    // parameters.
    return GameMechBehaviours::MiniGames::KindPrefab(
        Managers::MiniGameTypes::SortInBank, "SortInBank", std::move(list), std::move(loadError),
        [bots](GameObject& root, const std::vector<SortInBankLevel>& levels) { Build(root, levels, bots); });
}

} // namespace

// The level file is read as soon as the prefab is requested, not when a level starts. On failure
// the error text travels with an empty list instead of stopping the catalog here.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    auto loaded = SortInBankLevels::Load(SortInBankLevels::DefaultFile());
    if (!loaded) {
        return Prefab(options.Bots, {}, loaded.ErrorMessage());
    }
    return Prefab(options.Bots, std::move(loaded).Value(), {});
}

// Takes the list as given, without the checks of ParseEntry, so the caller must supply sortable
// walls.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options,
                                                           std::vector<SortInBankLevel> levels) {
    return Prefab(options.Bots, std::move(levels), {});
}

} // namespace SortInBankMiniGame
