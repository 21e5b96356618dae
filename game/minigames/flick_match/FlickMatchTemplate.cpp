/*
 * Builds the match-striking scene in code and wraps it in a prefab together with its levels. Build
 * makes the stack of fake notes, the box of matches and the timing bar, gathers pointers to them
 * in the manager's Links and hands those over near the end. All motion of the stack and the
 * matches is written as clips, one state each, without triggers or transitions, so whoever drives
 * the animators picks states by name. Clip paths such as "Match1/Flame" must match the names the
 * build functions give their objects.
 */
#include "engine/render/SceneKit.h"
#include "game/minigames/flick_match/FlickMatchTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/TimingBarAutoplay.h"
#include "game/minigames/framework/TimingBarButton.h"
#include "game/minigames/framework/TimingBarLevels.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/minigames/flick_match/FlickMatchBar.h"
#include "game/minigames/flick_match/ThrowMatchMiniGameManager.h"
#include "game/minigames/flick_match/FlickMatchLooks.h"

#include <fmt/format.h>
#include <memory>

namespace GameMechBehaviours::MiniGames::FlickMatch {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Utilities::SceneClips;
using GameMechBehaviours::MiniGames::TimingBarLevel;
using GameMechBehaviours::MiniGames::TimingBarLevels;
using Look = FlickMatchLooks::Look;
using Shape = FlickMatchLooks::Shape;
using Interpolation = AnimationCurve::Interpolation;
using Property = AnimationClip::Property;
using Bots = CatalogOptions::Autoplay;

const Vec3 CameraPosition(0.0f, 5.0f, -4.2f);
// Also tilts the timing bar, so the bar lies square to the camera's view.
constexpr float CameraPitch = 40.0f;
const Vec3 StackPosition(-0.9f, 0.0f, 2.0f);
// Straight above StackPosition; keep x and z equal or the stack falls at a slant.
const Vec3 StackDropStart(-0.9f, 8.0f, 2.0f);
// Four bricks of 0.35 each. BuildStack uses those two numbers directly, so all three change
// together.
constexpr float StackHeight = 1.4f;
const Vec3 BoxPosition(1.3f, 0.0f, 0.4f);
// Low enough that the box's top, at -1.4 + 0.6 = -0.8, is under the table.
const Vec3 BoxHidden(1.3f, -1.4f, 0.4f);
const Vec3 BoxSize(1.0f, 0.6f, 1.5f);
// The striker strip on the box's left face, in the box's space.
constexpr float StrikerX = -0.62f;

constexpr auto Key = &SceneClips::Key;
// Curves hold vectors, so being active is written as 1 and inactive as 0.
Engine::Vec4 On(bool active) { return Engine::Vec4(active ? 1.0f : 0.0f); }

// Matches stand in a row along the box, their heads just under its lid.
Vec3 Lowered(int match) { return Vec3(-0.2f + 0.1f * static_cast<float>(match % 2), 0.0f, -0.5f + 0.25f * match); }
// Match 0 goes from (-0.2, 0, -0.5) to (-0.2, 1, -0.5); match 1 stands beside it at x -0.1, z
// -0.25.
Vec3 Raised(int match) { return Lowered(match) + Vec3(0.0f, 1.0f, 0.0f); }
// Counts from 1 while the index counts from 0: match 0 is "Match1". Objects, clip paths and state
// names all use it.
std::string MatchPath(int match) { return fmt::format("Match{}", match + 1); }
std::string FlamePath(int match) { return MatchPath(match) + "/Flame"; }

// Every match back in the box, unburnt; the first one raised when asked.
void ResetMatches(AnimationClip& clip, int matchCount, bool firstRaised) {
    // Position, turn, visibility and flame are each pinned for the whole clip, which undoes
    // whatever a strike left behind. Matches from matchCount on are not touched.
    for (int i = 0; i < matchCount; ++i) {
        const Vec3 place = (i == 0 && firstRaised) ? Raised(i) : Lowered(i);
        clip.Animate(MatchPath(i), Property::LocalPosition, AnimationCurve::Constant(Key(place)));
        clip.Animate(MatchPath(i), Property::LocalEulerAngles, AnimationCurve::Constant(Key(Vec3(0.0f))));
        clip.Animate(MatchPath(i), Property::Active, AnimationCurve::Constant(On(true)));
        clip.Animate(FlamePath(i), Property::Active, AnimationCurve::Constant(On(false)));
    }
}

// Makes three states for the box and three for each match, so a box of two matches has nine. The
// clips name just the first matchCount matches, which lets a level use fewer than the box holds.
std::shared_ptr<const AnimatorController> MatchBoxController(int matchCount) {
    auto controller = std::make_shared<AnimatorController>();
    auto down = AnimationClip::Make("Down", 0.1f);
    down->Animate("", Property::LocalPosition, AnimationCurve::Constant(Key(BoxHidden)));
    ResetMatches(*down, matchCount, false);
    controller->AddState(SceneClips::State(down));

    // The box climbs out of the table during the first 0.6 s, then its first match lifts until 1.0
    // s.
    auto rise = AnimationClip::Make("MatchBox_Rise", 1.0f);
    ResetMatches(*rise, matchCount, false);
    rise->Animate("", Property::LocalPosition, AnimationCurve::FromTo(0.6f, Key(BoxHidden), Key(BoxPosition), Interpolation::Smooth));
    // ResetMatches has already given this match a constant position; this later curve for the same
    // target is the one meant to count.
    rise->Animate(MatchPath(0), Property::LocalPosition,
                  AnimationCurve({{0.6f, Key(Lowered(0))}, {1.0f, Key(Raised(0))}}, Interpolation::Smooth));
    controller->AddState(SceneClips::State(rise));

    // Starts with the box already up, resets the matches and lifts the first one again, so a new
    // round need not replay the box's rise.
    auto idle = AnimationClip::Make("Match1_Idle", 0.3f);
    idle->Animate("", Property::LocalPosition, AnimationCurve::Constant(Key(BoxPosition)));
    ResetMatches(*idle, matchCount, false);
    idle->Animate(MatchPath(0), Property::LocalPosition,
                  AnimationCurve::FromTo(0.3f, Key(Lowered(0)), Key(Raised(0)), Interpolation::Smooth));
    controller->AddState(SceneClips::State(idle));

    // The stack's top in the box's space: where a lit match lands.
    const Vec3 stackTop = StackPosition - BoxPosition + Vec3(0.0f, StackHeight + 0.1f, 0.0f);
    // The matches are children of the box, so the landing point is in its space: (-0.9 - 1.3, 1.4
    // + 0.1, 2.0 - 0.4) = (-2.2, 1.5, 1.6). This holds while the box rests at BoxPosition.
    for (int i = 0; i < matchCount; ++i) {
        const std::string path = MatchPath(i);
        auto next = AnimationClip::Make(MatchPath(i) + "_Rise", 0.5f);
        // Moves this match alone, so the clip says nothing about sticks already burnt or broken.
        next->Animate(path, Property::LocalPosition,
                      AnimationCurve::FromTo(0.5f, Key(Lowered(i)), Key(Raised(i)), Interpolation::Smooth));
        controller->AddState(SceneClips::State(next));

        // Out of the box, along the striker, alight, and onto the stack.
        const Vec3 strikeFrom(StrikerX, 0.45f, 0.6f);
        // The stroke runs 1.2 along z; the strip is 1.35 long, so the match stays on it from end
        // to end.
        const Vec3 strikeTo(StrikerX, 0.45f, -0.6f);
        auto success = AnimationClip::Make(MatchPath(i) + "_Success", 1.4f);
        // Up to the strip by 0.3 s, along it until 0.55 s, then in an arc 1.2 above the stack and
        // down onto it at 1.4 s.
        success->Animate(path, Property::LocalPosition,
                         AnimationCurve({{0.0f, Key(Raised(i))},
                                         {0.3f, Key(strikeFrom)},
                                         {0.55f, Key(strikeTo)},
                                         {1.0f, Key(stackTop + Vec3(0.6f, 1.2f, 0.0f))},
                                         {1.4f, Key(stackTop)}},
                                        Interpolation::Smooth));
        // The tilt is the same at 0.3 and 0.55 s, so the stick keeps its angle during the stroke.
        success->Animate(path, Property::LocalEulerAngles,
                         AnimationCurve({{0.0f, Key(Vec3(0.0f))},
                                         {0.3f, Key(Vec3(-70.0f, 0.0f, 0.0f))},
                                         {0.55f, Key(Vec3(-70.0f, 0.0f, 0.0f))},
                                         {1.4f, Key(Vec3(0.0f, 0.0f, 80.0f))}}));
        // Lights just before the stroke ends at 0.55 s. Step makes it switch at once, since a
        // value between off and on has no meaning here.
        success->Animate(FlamePath(i), Property::Active, AnimationCurve({{0.0f, On(false)}, {0.5f, On(true)}},
                                                                         Interpolation::Step));
        controller->AddState(SceneClips::State(success));

        // The same stroke, but the stick snaps and falls beside the box.
        auto fail = AnimationClip::Make(MatchPath(i) + "_Fail", 1.0f);
        // Breaks at z 0, halfway along the stroke. The last two keys are equal, so the stick lies
        // still at the end. Each one falls 0.15 further along than the one before: match 0 at z
        // -0.3, match 2 at z -0.6.
        fail->Animate(path, Property::LocalPosition,
                      AnimationCurve({{0.0f, Key(Raised(i))},
                                      {0.3f, Key(strikeFrom)},
                                      {0.5f, Key(Vec3(StrikerX, 0.45f, 0.0f))},
                                      {0.85f, Key(Vec3(StrikerX - 0.6f, 0.06f, -0.3f - 0.15f * i))},
                                      {1.0f, Key(Vec3(StrikerX - 0.6f, 0.06f, -0.3f - 0.15f * i))}},
                                     Interpolation::Smooth));
        fail->Animate(path, Property::LocalEulerAngles,
                      AnimationCurve({{0.0f, Key(Vec3(0.0f))},
                                      {0.3f, Key(Vec3(-70.0f, 0.0f, 0.0f))},
                                      {0.5f, Key(Vec3(-70.0f, 0.0f, 0.0f))},
                                      {0.85f, Key(Vec3(-90.0f, 40.0f, 90.0f))}}));
        controller->AddState(SceneClips::State(fail));
    }
    return controller;
}

std::shared_ptr<const AnimatorController> StackController() {
    auto controller = std::make_shared<AnimatorController>();
    auto up = AnimationClip::Make("Up", 0.1f);
    up->Animate("", Property::LocalPosition, AnimationCurve::Constant(Key(StackDropStart)));
    // Of the three clips only this one puts the flame out; the fall leaves it as it was.
    up->Animate("Flame", Property::Active, AnimationCurve::Constant(On(false)));
    controller->AddState(SceneClips::State(up));
    auto fall = AnimationClip::Make("MoneyStack_Fall", 0.8f);
    // Lands at 0.5 s, bounces a quarter unit and is at rest by 0.8 s.
    fall->Animate("", Property::LocalPosition,
                  AnimationCurve({{0.0f, Key(StackDropStart)},
                                  {0.5f, Key(StackPosition)},
                                  {0.62f, Key(StackPosition + Vec3(0.0f, 0.25f, 0.0f))},
                                  {0.8f, Key(StackPosition)}}));
    // Flattest at 0.5 s, the moment of landing. The first key is full size, which also undoes the
    // flattening a burn leaves behind.
    fall->Animate("Bricks", Property::LocalScale,
                  AnimationCurve({{0.0f, Key(Vec3(1.0f))},
                                  {0.5f, Key(Vec3(1.08f, 0.85f, 1.08f))},
                                  {0.8f, Key(Vec3(1.0f))}},
                                 Interpolation::Smooth));
    controller->AddState(SceneClips::State(fall));
    auto burn = AnimationClip::Make("MoneyStack_Burn", 1.8f);
    burn->Animate("Flame", Property::Active, AnimationCurve::Constant(On(true)));
    // Flares up, wavers between wide and tall, and shrinks to 0.4 as the bricks finish sinking.
    burn->Animate("Flame", Property::LocalScale,
                  AnimationCurve({{0.0f, Key(Vec3(0.1f))},
                                  {0.4f, Key(Vec3(1.3f))},
                                  {0.7f, Key(Vec3(1.1f, 1.4f, 1.1f))},
                                  {1.0f, Key(Vec3(1.3f, 1.2f, 1.3f))},
                                  {1.4f, Key(Vec3(1.0f, 1.3f, 1.0f))},
                                  {1.8f, Key(Vec3(0.4f))}},
                                 Interpolation::Smooth));
    // The bricks sink from 1.4 to about 0.17 high. The flame is their sibling, not their child, so
    // it is not flattened along with them.
    burn->Animate("Bricks", Property::LocalScale,
                  AnimationCurve({{0.0f, Key(Vec3(1.0f))}, {1.8f, Key(Vec3(0.9f, 0.12f, 0.9f))}}, Interpolation::Smooth));
    controller->AddState(SceneClips::State(burn));
    return controller;
}

FlickMatchBar& BuildBar(GameObject& root, SceneKit& kit) {
    GameObject& barObject = SceneKit::Child(root, "FlickMatchBar", Vec3(0.0f, 0.35f, -1.0f), Vec3(CameraPitch, 0.0f, 0.0f));
    auto& bar = barObject.AddComponent<FlickMatchBar>();
    bar.BuildVisual(kit, 0.25f);
    // The tap the hand shows lands on the green zone.
    using Hand = Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    // The hand starts and ends at the same object, so it taps in place instead of moving.
    root.AddComponent<Tutorial::EasyTutorialHandler>().SetTutorialPhases(
        {Hand{.HandActionType = Managers::TutorialManager::HandActionType::Click,
              .FromObject = bar.GreenZone(),
              .ToObject = bar.GreenZone()}});
    return bar;
}

// Both parts are centred above the origin, so scaling the flame makes it grow upward from its
// foot.
GameObject& BuildFlame(GameObject& parent, FlickMatchLooks& looks, const Vec3& localPosition, float size) {
    GameObject& flame = SceneKit::Child(parent, "Flame", localPosition);
    looks.Part(flame, "Outer", Shape::Cone, Look::Flame, Vec3(0.0f, 0.5f * size, 0.0f), Vec3(0.7f * size, size, 0.7f * size));
    looks.Part(flame, "Core", Shape::Sphere, Look::Flame, Vec3(0.0f, 0.2f * size, 0.0f), Vec3(0.5f * size));
    return flame;
}

Engine::Animator& BuildStack(GameObject& root, FlickMatchLooks& looks) {
    GameObject& stack = SceneKit::Child(root, "MoneyStack", StackDropStart);
    GameObject& bricks = SceneKit::Child(stack, "Bricks", Vec3(0.0f));
    bricks.AddComponent<PlayObject>();
    // Centres at 0.175, 0.525, 0.875 and 1.225 bring the top to 1.4, which is StackHeight.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.175f + 0.35f * static_cast<float>(i);
        // Bricks alternate 0.04 sideways and turn by -6, 0, 6 and -6 degrees, so the pile looks
        // stacked by hand.
        looks.Part(bricks, "Brick", Shape::Box, Look::MoneyStack, Vec3(0.04f * static_cast<float>(i % 2), y, 0.0f),
                   Vec3(1.7f, 0.33f, 0.85f), Vec3(0.0f, 6.0f * static_cast<float>(i % 3) - 6.0f, 0.0f));
        looks.Part(bricks, "Band", Shape::Box, Look::Band, Vec3(0.0f, y, 0.0f), Vec3(0.3f, 0.35f, 0.88f));
    }
    GameObject& flame = BuildFlame(stack, looks, Vec3(0.0f, StackHeight, 0.0f), 1.6f);
    flame.SetActive(false);
    // Sits on the stack, not on the bricks: the empty path must move both bricks and flame.
    auto& animator = stack.AddComponent<Engine::Animator>();
    animator.SetController(StackController());
    return animator;
}

Engine::Animator& BuildMatchBox(GameObject& root, FlickMatchLooks& looks, std::vector<GameObject*>& matches) {
    GameObject& box = SceneKit::Child(root, "MatchBox", BoxHidden);
    looks.Part(box, "Box", Shape::Box, Look::MatchBox, Vec3(0.0f, BoxSize.y * 0.5f, 0.0f), BoxSize);
    // StrikerX is the line the match travels, 0.12 off the box. The strip itself is centred at
    // -0.52, just outside the face at -0.5.
    looks.Part(box, "Striker", Shape::Box, Look::Striker, Vec3(StrikerX + 0.1f, BoxSize.y * 0.5f, 0.0f),
               Vec3(0.02f, BoxSize.y * 0.7f, BoxSize.z * 0.9f));
    // Makes the full number of matches whatever the levels ask for, and lists them in index order.
    for (int i = 0; i < MaxMatches; ++i) {
        GameObject& match = SceneKit::Child(box, "Match", Lowered(i));
        // The clips look the matches up by this name, so it must come from MatchPath.
        match.Name = MatchPath(i);
        // The stick is centred on its origin. Lowered, its lower half is beneath the box and its
        // head inside; raised by one unit, it stands from 0.55 to 1.45.
        looks.Part(match, "Stick", Shape::Cylinder, Look::MatchStick, Vec3(0.0f), Vec3(0.08f, 0.9f, 0.08f));
        looks.Part(match, "Head", Shape::Sphere, Look::MatchHead, Vec3(0.0f, 0.47f, 0.0f), Vec3(0.16f, 0.2f, 0.16f));
        BuildFlame(match, looks, Vec3(0.0f, 0.5f, 0.0f), 0.35f).SetActive(false);
        matches.push_back(&match);
    }
    auto& animator = box.AddComponent<Engine::Animator>();
    // Starts with the controller for a full box; Build also makes one for each smaller count.
    animator.SetController(MatchBoxController(MaxMatches));
    return animator;
}

void Build(GameObject& root, const std::vector<TimingBarLevel>& levels, Bots bots) {
    Engine::Scene& scene = root.GetScene();
    // Paired with EndBuild on the last line, so nothing in between may return early.
    scene.BeginBuild();
    auto& manager = root.AddComponent<ThrowMatchMiniGameManager>();
    auto& looks = root.AddComponent<FlickMatchLooks>();
    looks.Prepare();
    ThrowMatchMiniGameManager::Links links;
    links.Levels = levels;
    // Starts with the percentages for level index 0.
    links.BarPercentages = TimingBarLevels::ForIndex(levels, 0).BarPercentages;

    auto& camera = KindStage::Camera(root, {.Name = "FlickMatchCamera",
                                            .Position = CameraPosition,
                                            .EulerAngles = Vec3(CameraPitch, 0.0f, 0.0f),
                                            .Background = Engine::Color::FromHex(0x2f5d4a)});
    GameObject& cameraObject = camera.Owner();
    links.Camera = &camera;
    KindStage::Light(
        root, {.Position = Vec3(0.0f, 8.0f, -4.0f), .EulerAngles = Vec3(50.0f, -25.0f, 0.0f), .Intensity = 0.8f});

    // Made before the bar exists, so SetBar joins the two further down.
    auto& invisButton = TimingBarButton::AddTo(cameraObject, "ThrowMatchInvisButton");

    looks.Part(root, "Table", Shape::Plane, Look::Table, Vec3(0.0f, 0.0f, 3.0f), Vec3(16.0f, 1.0f, 22.0f));
    looks.Part(root, "Wall", Shape::Box, Look::Wall, Vec3(0.0f, 4.0f, 7.0f), Vec3(16.0f, 8.0f, 0.2f));
    links.MoneyStackAnimator = &BuildStack(root, looks);
    links.MatchBoxAnimator = &BuildMatchBox(root, looks, links.Matches);
    // The controller for a number of matches is at that number minus one: three matches use index
    // 2.
    for (int count = 1; count <= MaxMatches; ++count) {
        links.MatchBoxControllers.push_back(MatchBoxController(count));
    }
    FlickMatchBar& bar = BuildBar(root, looks);
    links.Bar = &bar;
    invisButton.SetBar(&bar);

    // Moved from here on, so links must be complete by now and must not be used below.
    manager.SetLinks(std::move(links));
    // Needs the finished bar and camera. It is called for any bots setting, so the setting is
    // passed along too.
    TimingBarAutoplay::AddTo(root, bar, camera, bots);
    scene.EndBuild();
}

} // namespace

std::filesystem::path LevelFile() { return Utilities::LevelFile::AssetPath("flick_match.json"); }

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    // Copied so that the callback holds its own value and no reference to options, which may be
    // gone when it runs.
    const Bots bots = options.Bots;
    // Asks for levels of 1 to MaxMatches matches, because Build makes just that many matches and
    // controllers. The built-in level is handed over along with the load result.
    return LoadedKindPrefab(Managers::MiniGameTypes::FlickMatch, "FlickMatch",
                            TimingBarLevels::Load(LevelFile(), {.Fewest = 1, .Most = MaxMatches}),
                            TimingBarLevels::BuiltInLevel(),
                            [bots](GameObject& root, const std::vector<TimingBarLevel>& levels) { Build(root, levels, bots); });
}

} // namespace GameMechBehaviours::MiniGames::FlickMatch
