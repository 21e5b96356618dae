/*
 * Builds the whole merge board in code, without authored scene assets. MakePrefab passes the
 * loaded start board, with the built-in one as fallback, to a builder that calls BuildBoard on the
 * prefab's root. BuildBoard prepares the looks, then makes the camera, tiles, gem templates and
 * canvas, and last links them to the manager, since links are plain pointers to finished parts.
 * The animation clips find their targets by child name, so the names in BuildTile and GemTemplate
 * must match the clip paths.
 */
#include "game/meta/mergegems/MergeGemsTemplate.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/SceneKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/meta/mergegems/CameraMovement.h"
#include "game/meta/mergegems/MergebleGemsDataManager.h"
#include "game/meta/mergegems/MergebleObject.h"
#include "game/meta/mergegems/MergeGemGridTile.h"
#include "game/meta/mergegems/MergeGemsAutoplay.h"
#include "game/meta/mergegems/MergeGemsGrid.h"
#include "game/meta/mergegems/MergeGemsLevels.h"
#include "game/meta/mergegems/MergeGemsLooks.h"
#include "game/meta/mergegems/MergeGemsMiniGameManager.h"
#include "game/meta/mergegems/NoMoreMovesPopup.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/ui/ScreenWidgets.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MergeGems {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;
using Shape = MergeGemsLooks::Shape;
using Look = MergeGemsLooks::Look;
using Property = AnimationClip::Property;

// Tiles sit this far apart: at the camera's widest the whole board fits
// the width of a portrait phone.
constexpr float TileSpacing = 1.3f;
// In degrees. The camera's rotation and the tilt of the signboards both come from this value, so
// they change together.
constexpr float CameraPitch = 60.0f;
// The signboards lean back like the camera, so they face it.
const Vec3 FacingCamera(CameraPitch, 0.0f, 0.0f);

// Holds the popup content the manager hands to the screens by address.
class PopupContent : public Engine::Component {
public:
    Engine::Template Template;
};

// Packs a curve key: the Active tracks use x alone, 1 for shown and 0 for hidden, while scales and
// angles use x, y and z.
Vec4 V(float x, float y = 0.0f, float z = 0.0f) { return Vec4(x, y, z, 0.0f); }

// Returned as non-const so that the caller can add tracks and events before the controller shares
// it.
std::shared_ptr<AnimationClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    return clip;
}

// The tile's looks: its plain slab while part of the board, the grey slab
// while for sale, and a pop as it is bought (the slab turns at 25 %).
std::shared_ptr<const AnimatorController> TileController() {
    auto controller = std::make_shared<AnimatorController>();
    // The idle clips set the same three tracks as the buying clip. A change of state in mid-pop
    // therefore leaves neither a stretched tile nor two slabs showing.
    const auto shown = [](const char* name, bool open) {
        auto clip = Clip(name, 0.1f);
        // Paths start at the object that holds the animator, here the tile itself, and go through
        // the children BuildTile makes.
        clip->Animate("Visual/Slab", Property::Active, AnimationCurve::Constant(V(open ? 1.0f : 0.0f)));
        clip->Animate("Visual/SaleSlab", Property::Active, AnimationCurve::Constant(V(open ? 0.0f : 1.0f)));
        clip->Animate("Visual", Property::LocalScale, AnimationCurve::Constant(V(1, 1, 1)));
        return clip;
    };
    const auto bought = [](const char* name) {
        auto clip = Clip(name, 0.5f);
        // Two keys 0.001 apart turn the change into a step: at 0.124 the slab is still hidden and
        // at 0.125, a quarter of 0.5, it is shown. The sale slab uses the same times the other way
        // round, so one of them is always in view.
        clip->Animate("Visual/Slab", Property::Active, AnimationCurve({{0.0f, V(0)}, {0.124f, V(0)}, {0.125f, V(1)}}));
        clip->Animate("Visual/SaleSlab", Property::Active, AnimationCurve({{0.0f, V(1)}, {0.124f, V(1)}, {0.125f, V(0)}}));
        // The pop peaks at 0.15, just after the slabs change over, and is back at 1 when the clip
        // ends, so an idle state can follow without a jump.
        clip->Animate("Visual", Property::LocalScale,
                      AnimationCurve({{0.0f, V(1, 1, 1)}, {0.15f, V(1.18f, 1.5f, 1.18f)}, {0.5f, V(1, 1, 1)}},
                                     AnimationCurve::Interpolation::Smooth));
        return clip;
    };
    // The rewarded states move exactly like the plain ones and differ by name alone.
    controller->AddState({.Name = "Land_idle_on", .Clip = shown("Land_idle_on", true)});
    controller->AddState({.Name = "Land_idle_off", .Clip = shown("Land_idle_off", false)});
    controller->AddState({.Name = "Land_idle_off_rewarded", .Clip = shown("Land_idle_off_rewarded", false)});
    controller->AddState({.Name = "Land_buy", .Clip = bought("Land_buy")});
    controller->AddState({.Name = "Land_buy_rewarded", .Clip = bought("Land_buy_rewarded")});
    // A tile that has not been told its state shows the plain slab, which agrees with BuildTile
    // hiding the sale slab.
    controller->SetDefaultState("Land_idle_on");
    return controller;
}

// A gem turns slowly on its tile; merging, it swells and shrinks away, and
// half-way its successor is made ("ObjectUpgrade").
std::shared_ptr<const AnimatorController> GemController() {
    auto controller = std::make_shared<AnimatorController>();
    auto idle = Clip("Idle", 6.0f);
    idle->Loop = true;
    // 360 degrees looks the same as 0, so the loop has no visible seam. The track turns "Stone",
    // which leaves the shadow still.
    idle->Animate("Stone", Property::LocalEulerAngles, AnimationCurve({{0.0f, V(0, 0, 0)}, {6.0f, V(0, 360, 0)}}));
    auto merge = Clip("MergeAnimation", 0.6f);
    // An empty path means the animator's own object, "Visual". The stone below it shrinks with it,
    // while the collider and the shadow belong to the gem's root and keep their size.
    merge->Animate("", Property::LocalScale,
                   AnimationCurve({{0.0f, V(1, 1, 1)}, {0.25f, V(1.45f, 1.45f, 1.45f)}, {0.45f, V(0.05f, 0.05f, 0.05f)},
                                   {0.6f, V(0, 0, 0)}},
                                  AnimationCurve::Interpolation::Smooth));
    merge->AddEvent(0.5f, "ObjectUpgrade");
    controller->AddState({.Name = "Idle", .Clip = idle});
    controller->AddState({.Name = "MergeAnimation", .Clip = merge});
    controller->SetDefaultState("Idle");
    return controller;
}

// Returns a recipe; the builder runs later, when a gem is made from it. It captures the looks by
// pointer, so they must outlive the template. Both hang under the same root, the template through
// the grid's links. The controller is shared by the gems of every tier.
Engine::Template GemTemplate(int tier, MergeGemsLooks* looks, std::shared_ptr<const AnimatorController> controller) {
    return Engine::Template{
        .Name = fmt::format("GemTier{}", tier + 1),
        .Build =
            [tier, looks, controller](GameObject& root) {
                const float size = MergeGemsLooks::GemSize(tier);
                auto& collider = root.AddComponent<Engine::BoxCollider>();
                // The centre is at half the height, so the box stands on the gem's base: tier
                // index 0 gives a height of 1.04 and a centre at 0.52. The width stays 0.9 for
                // every tier, below the tile spacing of 1.3, so gems on neighbouring tiles do not
                // overlap.
                collider.SetSize(Vec3(0.9f, size + 0.2f, 0.9f));
                collider.SetCenter(Vec3(0.0f, (size + 0.2f) * 0.5f, 0.0f));
                root.AddComponent<InputControllers::InputEventHandler>();
                root.AddComponent<MergebleObject>(TierFromValue(tier));
                looks->Part(root, "Shadow", Shape::Disc, Look::Shadow, Vec3(0.0f, 0.02f, 0.0f),
                            Vec3(size * 0.95f, 1.0f, size * 0.95f));
                GameObject& visual = SceneKit::Child(root, "Visual", Vec3(0.0f));
                visual.AddComponent<Engine::Animator>().SetController(controller);
                // Placed beside the animator, whose merge clip carries the "ObjectUpgrade" event.
                visual.AddComponent<Utilities::AnimEventTriggerDetector>();
                // The body is a sphere of radius 0.5 stretched to 1.1 times the size, so its
                // half-height is 0.55 times the size. The extra 0.05 lifts its lowest point just
                // off the tile: for size 0.84 the centre is at 0.512 and the half-height is 0.462.
                GameObject& stone = SceneKit::Child(visual, "Stone", Vec3(0.0f, size * 0.55f + 0.05f, 0.0f));
                SceneKit::Shape(stone, "Body", looks->GemMesh(tier), looks->GemMaterial(tier), Vec3(0.0f), Vec3(0.0f),
                                Vec3(size, size * 1.1f, size));
                // Tiers count from 0 here. The ring's radius is 0.42 times 1.25, or 0.525 of the
                // gem's size, just outside the stone's 0.5.
                if (tier >= 6) {
                    // From Tier7 on the stone sits in a gold setting.
                    looks->Part(stone, "Setting", Shape::Ring, Look::Gold, Vec3(0.0f), Vec3(size * 1.25f));
                }
            },
    };
}

MergeGemGridTile& BuildTile(GameObject& board, int i, int j, MergeGemsLooks& looks,
                            const std::shared_ptr<const AnimatorController>& controller) {
    // The row i runs along z and the column j along x, with the centre tile at the origin. One
    // column further is 1.3 to the right; one row further is 1.3 towards the camera, so row 0 is
    // at the top of the screen.
    GameObject& tile = SceneKit::Child(board, "Tile",
                                       Vec3(static_cast<float>(j - MergeGemsGrid::CentreY) * TileSpacing,
                                            MergeGemGridTile::RestingHeight,
                                            static_cast<float>(MergeGemsGrid::CentreX - i) * TileSpacing));
    // Row first, then column: "Tile_5_6" is row 5, column 6, the same order as the grid's indices.
    tile.Name = fmt::format("Tile_{}_{}", i, j);
    auto& collider = tile.AddComponent<Engine::BoxCollider>();
    // Each box is 1.274 wide at a spacing of 1.3. That leaves a slit of just 0.026 between tiles,
    // so a finger dragged across the board hardly ever falls between two of them.
    collider.SetSize(Vec3(TileSpacing * 0.98f, 0.4f, TileSpacing * 0.98f));
    tile.AddComponent<InputControllers::InputEventHandler>();
    // It sits on the tile rather than on "Visual", because the clip paths begin with "Visual".
    tile.AddComponent<Engine::Animator>().SetController(controller);
    auto& component = tile.AddComponent<MergeGemGridTile>();

    GameObject& visual = SceneKit::Child(tile, "Visual", Vec3(0.0f));
    GameObject& slab = SceneKit::Child(visual, "Slab", Vec3(0.0f));
    looks.Part(slab, "Face", Shape::Slab, Look::Tile, Vec3(0.0f), Vec3(1.0f));
    // Half the slab's height and slightly wider, set lower by 0.12: it shows as a darker rim round
    // the foot and stays below the top face.
    looks.Part(slab, "Edge", Shape::Slab, Look::TileEdge, Vec3(0.0f, -0.12f, 0.0f), Vec3(1.04f, 0.5f, 1.04f));
    GameObject& sale = SceneKit::Child(visual, "SaleSlab", Vec3(0.0f));
    looks.Part(sale, "Face", Shape::Slab, Look::SaleTile, Vec3(0.0f), Vec3(1.0f));
    // Hidden until a sale state plays; otherwise both slabs would overlap before the animator's
    // first update.
    sale.SetActive(false);
    // 0.2 is half the slab's height of 0.4, so what stands at this anchor rests on the top face.
    GameObject& anchor = SceneKit::Child(tile, "MergebleObjectParent", Vec3(0.0f, 0.2f, 0.0f));

    // Above the preview gem, clear of even the largest one.
    GameObject& rewarded = SceneKit::Child(tile, "RewardedSignboard", Vec3(0.42f, 2.1f, -0.35f));
    // Set on the signboard itself, so the badge below it tilts along.
    rewarded.GetTransform().SetLocalEulerAngles(FacingCamera);
    looks.Part(rewarded, "Badge", Shape::Quad, Look::RewardedBadge, Vec3(0.0f), Vec3(0.7f));
    rewarded.SetActive(false);

    GameObject& money = SceneKit::Child(tile, "MoneySignboard", Vec3(0.0f, 0.75f, -0.1f));
    money.GetTransform().SetLocalEulerAngles(FacingCamera);
    looks.Part(money, "Plate", Shape::Quad, Look::CoinBadge, Vec3(0.0f), Vec3(1.15f, 0.5f, 1.0f));
    // The signboard is tilted like the camera, so its negative z points at the viewer. The small
    // offset keeps the text in front of the plate instead of in the same plane.
    GameObject& label = SceneKit::Child(money, "Price", Vec3(0.0f, 0.0f, -0.02f));
    auto& text = label.AddComponent<Engine::TextMesh>();
    text.SetSize(0.32f);
    text.SetOutline(0.03f, Engine::Color::FromHex(0x5a3a00));
    text.SetText("0");
    money.SetActive(false);

    // These are the tile's own children, so the pointers stay good for as long as the tile does.
    component.SetLinks({.MergebleObjectParent = &anchor,
                        .RewardedSignboard = &rewarded,
                        .MoneySignboard = &money,
                        .MoneySignboardText = &text});
    return component;
}

void BuildBoard(GameObject& root, const GridDictionary& startBoard, const CatalogOptions& options) {
    auto& game = root.AddComponent<MergeGemsMiniGameManager>();
    // The start board is set while building, so that the manager finds this component on
    // activation and does not add one without it.
    root.AddComponent<MergebleGemsDataManager>().SetDefaultGrid(startBoard);
    auto& looks = root.AddComponent<MergeGemsLooks>();
    // Has to come before the first tile or gem template, since they take meshes and materials from
    // it.
    looks.Prepare();

    // The camera looks down on the centre tile, leaning back by its pitch.
    const Vec3 centre(0.0f, MergeGemGridTile::RestingHeight, 0.0f);
    // It starts at half of the largest size; the grid receives the mover through its links.
    auto& camera = KindStage::Camera(root, {.Name = "MergeGemsCamera",
                                            .EulerAngles = Vec3(CameraPitch, 0.0f, 0.0f),
                                            .OrthographicSize = CameraMovement::LargestSize * 0.5f,
                                            .NearClip = 1.0f,
                                            .FarClip = 80.0f,
                                            .Depth = 1.0f,
                                            .Background = Engine::Color::FromHex(0x0b2418)});
    GameObject& cameraObject = camera.Owner();
    // Steps 30 units back along the view direction, which at a pitch of 60 is about 26 up and 15
    // towards the viewer. The projection is orthographic, so the distance does not change the
    // scale; it must only keep the board between the clip planes at 1 and 80. The last -1.2 moves
    // the view down the board, so the centre tile appears above the middle of the screen.
    cameraObject.GetTransform().SetLocalPosition(
        centre - 30.0f * (cameraObject.GetTransform().LocalRotation() * Vec3(0.0f, 0.0f, 1.0f)) +
        Vec3(0.0f, 0.0f, -1.2f));
    auto& cameraMover = cameraObject.AddComponent<CameraMovement>();
    KindStage::Light(root, {.Position = Vec3(0.0f, 10.0f, 0.0f), .EulerAngles = Vec3(55.0f, -30.0f, 0.0f)});

    GameObject& board = SceneKit::Child(root, "MergeGemsGrid", Vec3(0.0f));
    // The felt lies below the slabs and is 31.2 by 52 units, far larger than the board, so its
    // edges stay out of sight.
    looks.Part(board, "Table", Shape::Plate, Look::Felt, Vec3(0.0f, MergeGemGridTile::RestingHeight - 0.45f, -0.65f),
               Vec3(TileSpacing * 24.0f, 0.3f, TileSpacing * 40.0f));
    // One controller serves all the tiles; each tile has an animator of its own to play it.
    const auto tileController = TileController();
    MergeGemsGrid::Links gridLinks;
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            // The indices are those the tile was placed and named by, so a grid position and its
            // tile always agree.
            gridLinks.Grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                &BuildTile(board, i, j, looks, tileController);
        }
    }
    const auto gemController = GemController();
    for (int tier = 0; tier < TierCount; ++tier) {
        // Pushed in order from 0, which makes the index in the list equal to the tier.
        gridLinks.TierPrefabs.push_back(GemTemplate(tier, &looks, gemController));
    }
    gridLinks.CameraMover = &cameraMover;
    auto& grid = board.AddComponent<MergeGemsGrid>();
    // The links are moved, so gridLinks must not be read after this.
    grid.SetLinks(std::move(gridLinks));

    // The counter and the two buttons sit at the bottom, clear of the top bar.
    using UI::Widgets::Place;
    const auto& palette = UI::Widgets::Palette();
    GameObject& canvasObject = SceneKit::Child(root, "MergeGemsCanvas", Vec3(0.0f));
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SortOrder = 1;
    canvas.MatchWidthOrHeight = 0.0f;
    GameObject& counter = UI::Widgets::Node(canvasObject, "MoveCount",
                                            {.Anchor = Vec2(0.5f, 0.0f), .Position = Vec2(0.0f, 420.0f), .Size = Vec2(360.0f, 210.0f)});
    UI::Widgets::AddImage(counter, palette.BarShade, 40.0f);
    GameObject& counterLabel = UI::Widgets::FullNode(counter, "MoveCountText");
    // The same two-line form as WriteMoveCount produces; it stands until the first activation
    // writes the real numbers.
    Engine::Text& moves = UI::Widgets::AddLabel(counterLabel, "MOVE\n0/0", 78.0f, palette.Art.LightGold, 6.0f);
    UI::Widgets::ButtonParts more = UI::Widgets::MakeButton(
        canvasObject, "MoreObjectButton",
        {.Anchor = Vec2(0.5f, 0.0f), .Position = Vec2(-250.0f, 190.0f), .Size = Vec2(440.0f, 160.0f)}, palette.Art.Green,
        "+3 GEMS", 70.0f);
    // The two button centres are 500 apart and each button is 440 wide, which leaves 60 between
    // them.
    UI::Widgets::ButtonParts skip = UI::Widgets::MakeButton(
        canvasObject, "SkipButton",
        {.Anchor = Vec2(0.5f, 0.0f), .Position = Vec2(250.0f, 190.0f), .Size = Vec2(440.0f, 160.0f)}, palette.Art.DarkGreen,
        "DONE", 70.0f);

    // The popup's look lives on the root, so the address the manager hands
    // to the screens stays good for the whole visit.
    auto& popupLook = root.AddComponent<PopupContent>();
    // Filled in place, because the links below take the address of this member; a local template
    // would be gone when the function returns.
    popupLook.Template = NoMoreMovesPopup();
    // Done last, when every part it points to exists. They all belong to this root, so they live
    // and go together with the manager.
    game.SetLinks({.Camera = &camera,
                   .Canvas = &canvasObject,
                   .MoveCountText = &moves,
                   .NoMoreMovesPopup = &popupLook.Template,
                   .MoreObjectButton = more.Button,
                   .SkipButton = skip.Button,
                   .Grid = &grid,
                   .Tutorial = &root.AddComponent<Tutorial::EasyTutorialHandler>()});

    // Comes after the manager has its links. With autoplay off, no bot component is added at all.
    if (options.Bots != CatalogOptions::Autoplay::Off) {
        root.AddComponent<MergeGemsAutoplay>().SetLinks(&game, options.Bots);
    }
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    // The load result goes in as it is, error included, next to the built-in board, so the choice
    // between them is made in one place.
    return LoadedKindPrefab(Managers::MiniGameTypes::MergeGems, "MergeGems",
                            MergeGemsLevels::Load(MergeGemsLevels::DefaultFile()), MergeGemsLevels::Fallback(),
                            [options](GameObject& root, const GridDictionary& startBoard) {
                                // The options are captured by value, because the builder can run
                                // long after the caller's reference has gone.
                                BuildBoard(root, startBoard, options);
                            });
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
