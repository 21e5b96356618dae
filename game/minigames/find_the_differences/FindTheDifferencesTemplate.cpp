/*
 * Assembles the mini-game's scene in code. MakePrefab loads the levels and wraps Build, which sets
 * up the looks, controller, camera, table, shredder and labels once on the root, while each level
 * becomes a template whose notes, marks and tap areas are made only when that template is built.
 * Objects are joined by raw pointers gathered in Links structures, which are handed over once they
 * are full. The level templates also point at the looks component, so the root that owns it must
 * outlive the levels built from them.
 */
#include "game/minigames/find_the_differences/FindTheDifferencesTemplate.h"

#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/find_the_differences/DiffereceToTap.h"
#include "game/minigames/find_the_differences/DifferenceToTapTrigger.h"
#include "game/minigames/find_the_differences/FindDifferenceLevel.h"
#include "game/minigames/find_the_differences/FindDifferencesController.h"
#include "game/minigames/find_the_differences/FindDifferencesMinigame.h"
#include "engine/animation/Animator.h"
#include "game/minigames/find_the_differences/FindTheDifferencesClips.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/find_the_differences/FindTheDifferencesAutoplay.h"
#include "game/minigames/find_the_differences/FindTheDifferencesLooks.h"
#include "game/minigames/find_the_differences/InputContainer.h"
#include "game/minigames/find_the_differences/TutorialController.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::FindTheDifferences {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Shape = FindTheDifferencesLooks::Shape;
using Levels = FindTheDifferencesLevels;

// The two notes, the real one above; the pile and the shredder below them.
const Vec3 RealNotePosition(0.0f, 0.06f, 1.75f);
// The face is 2.1 deep, so the real note spans z 0.7 to 2.8 and this one -1.8 to 0.3, which leaves
// a gap of 0.4 for the FAKE? tag.
const Vec3 FakeNotePosition(0.0f, 0.06f, -0.75f);
const Vec3 PilePosition(-1.35f, 0.0f, -3.05f);
const Vec3 ShredderPosition(1.35f, 0.0f, -3.05f);
constexpr float MarkSize = 0.3f;
// A Size difference prints at 0.3 * 1.75 = 0.525, about the side of its tap area (0.52).
constexpr float LargeMarkFactor = 1.75f;
constexpr int PileNotes = 4;

// Tilt is the turn about x in degrees: the tags use 90, the counter and title 66. The outline
// grows with the text, so a size of 0.55 gets one of 0.044.
Engine::TextMesh& Label(GameObject& parent, std::string_view name, std::string text, const Vec3& position, float size,
                        float tilt, const Color& outline = Color::FromHex(0x20302a)) {
    GameObject& object = SceneKit::Child(parent, name, position);
    object.GetTransform().SetLocalEulerAngles(Vec3(tilt, 0.0f, 0.0f));
    auto& label = object.AddComponent<Engine::TextMesh>();
    label.SetText(std::move(text));
    label.SetSize(size);
    label.SetOutline(size * 0.08f, outline);
    return label;
}

// A printed mark on a note, under a holder that carries its animator (so a
// pulse scales the mark about its own centre).
Engine::Animator& Mark(GameObject& note, std::string_view name, const NoteMark& mark, float factor,
                                 FindTheDifferencesLooks& looks) {
    // The 0.03 lift puts the mark above the paper, whose top is at 0.02 in the note's local space.
    GameObject& holder = SceneKit::Child(note, name, Levels::LocalPoint(mark.X, mark.Y) + Vec3(0.0f, 0.03f, 0.0f));
    const Engine::Material* paint = &looks.Plain(FindTheDifferencesLooks::MarkTint(mark.Color), false);
    // The size goes on the child shape and the holder keeps scale 1, because the pulse clip is
    // built around a rest scale of 1. Scaling the holder instead would be undone when the clip
    // plays.
    const float s = MarkSize * factor;
    switch (mark.Shape) {
    case MarkShape::Dot:
        SceneKit::Shape(holder, "Dot", looks.MeshOf(Shape::Cylinder), *paint, Vec3(0.0f), Vec3(0.0f),
                        Vec3(s, 0.01f, s));
        break;
    case MarkShape::Square:
        SceneKit::Shape(holder, "Square", looks.MeshOf(Shape::Box), *paint, Vec3(0.0f), Vec3(0.0f),
                        Vec3(s * 0.9f, 0.02f, s * 0.9f));
        break;
    case MarkShape::Ring:
        SceneKit::Shape(holder, "Ring", looks.MeshOf(Shape::Ring), *paint, Vec3(0.0f), Vec3(0.0f), Vec3(s, 0.12f, s));
        break;
    case MarkShape::Bar:
        SceneKit::Shape(holder, "Bar", looks.MeshOf(Shape::Box), *paint, Vec3(0.0f), Vec3(0.0f),
                        Vec3(s * 1.5f, 0.02f, s * 0.38f));
        break;
    case MarkShape::Bead:
        SceneKit::Shape(holder, "Bead", looks.MeshOf(Shape::Sphere), *paint, Vec3(0.0f), Vec3(0.0f),
                        Vec3(s * 0.8f, 0.12f, s * 0.8f));
        break;
    }
    // One controller is made on the first call and shared by the marks of all levels; each holder
    // gets its own Animator.
    static const auto markClips = FindTheDifferencesClips::Mark();
    return Utilities::SceneClips::Attach(holder, markClips);
}

// The level calls this once for each note with the same value, so the paper itself gives no clue
// and only the marks differ.
GameObject& Note(GameObject& level, std::string_view name, const Vec3& position, int value,
                 FindTheDifferencesLooks& looks) {
    GameObject& note = SceneKit::Child(level, name, position);
    // Offset right and down so that it shows past the note's edge. Its height works out at 0.025
    // to 0.035 above the table, just over the felt's top at 0.02.
    SceneKit::Shape(note, "Shadow", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x123d28), false),
                    Vec3(0.08f, -0.03f, -0.08f), Vec3(0.0f),
                    Vec3(FindTheDifferencesLooks::NoteWidth, 0.01f, FindTheDifferencesLooks::NoteDepth));
    SceneKit::Shape(note, "Face", looks.MeshOf(Shape::Note), *looks.NoteMaterial(value), Vec3(0.0f), Vec3(0.0f),
                    Vec3(1.0f));
    return note;
}

// Gives one note its tap target for a difference. It is called for both notes with the same
// difference, so either tap reaches the same DiffereceToTap.
DifferenceToTapTrigger& TapArea(GameObject& note, std::string_view name, const NoteMark& mark,
                                DiffereceToTap& difference) {
    GameObject& area = SceneKit::Child(note, name, Levels::LocalPoint(mark.X, mark.Y) + Vec3(0.0f, 0.08f, 0.0f));
    auto& collider = area.AddComponent<Engine::BoxCollider>();
    // Centred 0.08 above the note and 0.16 high, the box starts at the note's middle plane and
    // rises to 0.16, over the mark and well clear of the board that takes missed taps.
    collider.SetSize(Vec3(Levels::TapAreaSide, 0.16f, Levels::TapAreaSide));
    auto& trigger = area.AddComponent<DifferenceToTapTrigger>();
    trigger.SetLinks(&difference, &collider);
    return trigger;
}

// Makes the ring that goes around a spot. At a scale of 0.62 the mesh radius of 0.5 becomes 0.31,
// and the 0.07 lift keeps it above the flat marks.
GameObject& WhiteRing(GameObject& note, std::string_view name, const NoteMark& mark, FindTheDifferencesLooks& looks) {
    auto& ring = SceneKit::Shape(note, name, looks.MeshOf(Shape::ThinRing), looks.Plain(Engine::Colors::White, false),
                                 Levels::LocalPoint(mark.X, mark.Y) + Vec3(0.0f, 0.07f, 0.0f), Vec3(0.0f),
                                 Vec3(0.62f, 0.2f, 0.62f));
    // Starts hidden; the difference receives the ring through its links.
    ring.Owner().SetActive(false);
    return ring.Owner();
}

// Only describes a level: nothing is created until Build is called on a root.
Engine::Template LevelTemplate(const DifferencesLevel& data, int levelIndex, FindTheDifferencesLooks* looks) {
    // The level data is captured by copy because the caller's list may be gone when this runs. The
    // looks are captured as a pointer, so that component must still be alive then.
    return {.Name = fmt::format("FindDifferenceLevel{}", levelIndex), .Build = [data, looks](GameObject& root) {
                auto& level = root.AddComponent<FindDifferenceLevel>();
                GameObject& real = Note(root, "RealMoney", RealNotePosition, data.NoteValue, *looks);
                GameObject& fake = Note(root, "FakeMoney", FakeNotePosition, data.NoteValue, *looks);
                level.realMoney = &real;
                level.fakeMoney = &fake;
                // Ornaments go on both notes with the same look and size, and their animators are
                // not linked to any difference, so they never give a find away.
                for (std::size_t i = 0; i < data.Ornaments.size(); ++i) {
                    Mark(real, fmt::format("Ornament{}", i), data.Ornaments[i], 1.0f, *looks);
                    Mark(fake, fmt::format("Ornament{}", i), data.Ornaments[i], 1.0f, *looks);
                }

                GameObject& tutorialObject = SceneKit::Child(root, "TutorialController", Vec3(0.0f));
                auto& handler = tutorialObject.AddComponent<Tutorial::EasyTutorialHandler>();
                level.tutorialController = &tutorialObject.AddComponent<TutorialController>();
                std::vector<Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms> phases;

                GameObject& differences = SceneKit::Child(root, "Differences", Vec3(0.0f));
                // The index i runs through the object names, links.index, differeceToTaps and the
                // tutorial phases, so all of them follow the order of the level file.
                for (std::size_t i = 0; i < data.Differences.size(); ++i) {
                    const DifferenceSpot& spot = data.Differences[i];
                    GameObject& object = SceneKit::Child(differences, fmt::format("Difference{}", i), Vec3(0.0f));
                    auto& difference = object.AddComponent<DiffereceToTap>();
                    DiffereceToTap::Links links;
                    links.index = static_cast<int>(i);
                    // The mark on each note; the side without one keeps an
                    // empty holder so both notes flash alike.
                    const NoteMark fakeMark = Levels::FakeMark(spot);
                    // Missing prints on the real note only and Extra on the fake only; the other
                    // kinds print on both. findAnimators therefore holds one entry for Missing and
                    // Extra and two for Colour, Shape and Size, so code that walks it must not
                    // count on a pair.
                    const bool onReal = spot.Kind != DifferenceKind::Extra;
                    const bool onFake = spot.Kind != DifferenceKind::Missing;
                    // For Size the two marks share shape and colour, and this factor is the whole
                    // difference.
                    const float fakeFactor = spot.Kind == DifferenceKind::Size ? LargeMarkFactor : 1.0f;
                    if (onReal) {
                        links.findAnimators.push_back(&Mark(real, fmt::format("Mark{}", i), spot.Mark, 1.0f, *looks));
                    }
                    if (onFake) {
                        links.findAnimators.push_back(
                            &Mark(fake, fmt::format("Mark{}", i), fakeMark, fakeFactor, *looks));
                    }
                    // Tap areas and rings are made on both notes whatever the kind, so a spot can
                    // be tapped even where its note has no mark. Unlike findAnimators, these lists
                    // always hold the real note's entry first and the fake's second.
                    links.diffToTapTriggers.push_back(&TapArea(real, fmt::format("TapArea{}", i), spot.Mark, difference));
                    DifferenceToTapTrigger& fakeArea = TapArea(fake, fmt::format("TapArea{}", i), spot.Mark, difference);
                    links.diffToTapTriggers.push_back(&fakeArea);
                    links.whiteRings.push_back(&WhiteRing(real, fmt::format("WhiteRing{}", i), spot.Mark, *looks));
                    links.whiteRings.push_back(&WhiteRing(fake, fmt::format("WhiteRing{}", i), spot.Mark, *looks));
                    // The links are moved away here, so every entry must be added above this line.
                    difference.SetLinks(std::move(links));
                    level.differeceToTaps.push_back(&difference);
                    // The hand starts and ends on the same tap area, a click in place, and it
                    // points at the fake note.
                    phases.push_back({.HandActionType = Managers::TutorialManager::HandActionType::Click,
                                      .FromObject = &fakeArea.Owner(),
                                      .ToObject = &fakeArea.Owner(),
                                      .LoopType = Managers::TutorialManager::LoopType::Normal,
                                      .Time = 0.6f});
                }
                // Handed over after the loop, when there is one phase for each difference.
                handler.SetTutorialPhases(std::move(phases));

                // The money pile the real note lands on.
                GameObject& pile = SceneKit::Child(root, "MoneyBulk", PilePosition);
                SceneKit::Shape(pile, "Tray", looks->MeshOf(Shape::RoundedBox), looks->Plain(Color::FromHex(0xb7831a)),
                                Vec3(0.0f, 0.05f, 0.0f), Vec3(0.0f), Vec3(1.9f, 0.1f, 1.05f));
                // Three bundles at heights 0.12, 0.165 and 0.21. Each note is 0.04 thick, so the
                // step of 0.045 leaves a thin gap between them. At 0.4 scale a note is 1.72 by
                // 0.84 and fits the 1.9 by 1.05 tray.
                for (int n = 0; n < 3; ++n) {
                    SceneKit::Shape(pile, fmt::format("Bundle{}", n), looks->MeshOf(Shape::Note),
                                    *looks->NoteMaterial(data.NoteValue),
                                    Vec3(0.0f, 0.12f + 0.045f * static_cast<float>(n), 0.0f), Vec3(0.0f),
                                    Vec3(0.4f, 1.0f, 0.4f));
                }
                // Four more notes continue the stack from 0.26 to 0.395, but start inactive, so
                // the pile looks three notes high at first.
                for (int n = 0; n < PileNotes; ++n) {
                    SceneKit::Shape(pile, fmt::format("PileNote{}", n), looks->MeshOf(Shape::Note),
                                    *looks->NoteMaterial(data.NoteValue),
                                    Vec3(0.0f, 0.26f + 0.045f * static_cast<float>(n), 0.0f), Vec3(0.0f),
                                    Vec3(0.4f, 1.0f, 0.4f))
                        .Owner()
                        .SetActive(false);
                }
                // Shared by the piles of all levels, as the clip depends on nothing in the level
                // data.
                static const auto pileClips =
                    Utilities::PileClips::Controller({{"AddMoney", Utilities::PileClips::GrowClip()}});
                level.moneyBulkAnimator = &Utilities::SceneClips::Attach(pile, pileClips);
            }};
}

// Builds the shredder and fills the shredding part of the caller's links. It belongs to the root
// rather than to a level, so one shredder serves them all.
void BuildShredder(GameObject& root, FindTheDifferencesLooks& looks, FindDifferencesController::Links& links) {
    GameObject& shredder = SceneKit::Child(root, "Shredder", ShredderPosition);
    SceneKit::Shape(shredder, "Body", looks.MeshOf(Shape::RoundedBox), looks.Plain(Color::FromHex(0x4a5560)),
                    Vec3(0.0f, 0.45f, 0.0f), Vec3(0.0f), Vec3(1.9f, 0.9f, 1.05f));
    SceneKit::Shape(shredder, "Slot", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x111418), false),
                    Vec3(0.0f, 0.91f, 0.05f), Vec3(0.0f), Vec3(1.6f, 0.02f, 0.16f));
    SceneKit::Shape(shredder, "Lamp", looks.MeshOf(Shape::Cylinder), looks.Plain(Color::FromHex(0xe0433a), false),
                    Vec3(0.7f, 0.92f, -0.35f), Vec3(0.0f), Vec3(0.14f, 0.02f, 0.14f));
    // The note's place in the mouth: the note is parented here and sinks.
    GameObject& mouth = SceneKit::Child(shredder, "ShredMouth", Vec3(0.0f, 1.0f, 0.05f));
    // Tips the mouth steeply, and a note parented to it takes on the same slant.
    mouth.GetTransform().SetLocalEulerAngles(Vec3(70.0f, 0.0f, 0.0f));
    // The count and the names must match the clip, which finds the strips as Strip0 to Strip5.
    // They spread over x from -0.55 to 0.55, with every second one 0.1 further forward. They carry
    // the 100 face in every level.
    for (int b = 0; b < FindTheDifferencesClips::Strips; ++b) {
        auto& strip = SceneKit::Shape(
            shredder, fmt::format("Strip{}", b), looks.MeshOf(Shape::Box), *looks.NoteMaterial(100),
            Vec3(-0.55f + 0.22f * static_cast<float>(b), 0.03f, -0.75f - 0.1f * static_cast<float>(b % 2)), Vec3(0.0f),
            Vec3(0.1f, 0.02f, 0.45f));
        // Hidden until the clip switches the strips on one by one.
        strip.Owner().SetActive(false);
    }
    // Reads the resting place back from the mouth itself, so the clip starts there even if the
    // mouth is moved above.
    const Vec3 mouthAt = mouth.GetTransform().LocalPosition();
    // Made anew for each shredder rather than kept in a static like the mark clips, because its
    // curves depend on the mouth's position.
    links.shredAnimator =
        &Utilities::SceneClips::Attach(shredder, FindTheDifferencesClips::Shredder(mouthAt.y, mouthAt.z));
    links.moneyToShredParent = &mouth;
    links.moneyToShredPos = &mouth.GetTransform();
    // At this scale the 4.3 wide note measures about 1.55, which fits the 1.6 wide slot.
    links.shredPosScale = Vec3(0.36f, 1.0f, 0.36f);
    // A waypoint between the fake note and the mouth, raised to 1.0 so that a path through it
    // clears the table.
    GameObject& middle = SceneKit::Child(root, "MoneyToShredMiddle", Vec3(1.0f, 1.0f, -1.9f));
    middle.GetTransform().SetLocalEulerAngles(Vec3(30.0f, 0.0f, -8.0f));
    links.moneyToShredMiddleTrans = &middle.GetTransform();
}

// Runs on an empty root. The looks come first, because every mesh and material below is taken from
// them, and the controller gets its links near the end, once the parts they point to exist.
void Build(GameObject& root, const std::vector<DifferencesLevel>& list,
           CatalogOptions::Autoplay bots) {
    root.Name = "FindTheDifferences";
    // Set before the camera is made, since the camera's target is turned into world space through
    // this transform.
    root.GetTransform().SetPosition(Vec3(WorldOffsetX, 0.0f, 0.0f));
    auto& looks = root.AddComponent<FindTheDifferencesLooks>();
    // Must run before the first MeshOf call, which relies on the meshes being there.
    looks.Prepare();
    auto& minigame = root.AddComponent<FindDifferencesMinigame>();
    GameObject& controllerObject = SceneKit::Child(root, "Controller", Vec3(0.0f));
    auto& controller = controllerObject.AddComponent<FindDifferencesController>();
    minigame.SetController(&controller);
    FindDifferencesController::Links links;
    links.minigame = &minigame;
    // Stores templates, not objects, so a long level list costs little here.
    for (std::size_t i = 0; i < list.size(); ++i) {
        links.levels.push_back(LevelTemplate(list[i], static_cast<int>(i), &looks));
    }

    // Aimed a little above the middle: the game panel covers the top of the
    // screen, so the notes sit below it.
    auto& camera = KindStage::Camera(root, {.Name = "FindDifferencesCamera",
                                            .Position = Vec3(0.0f, 10.6f, -3.0f),
                                            .Target = root.GetTransform().TransformPoint(Vec3(0.0f, 0.0f, 1.0f)),
                                            .FieldOfView = 50.0f,
                                            .Depth = 1.0f,
                                            .Background = Color::FromHex(0x24483a)});
    // Kept in the links so that the controller works with this camera and not some other one in
    // the scene.
    links.minigameCamera = &camera;
    KindStage::Light(root, {.Position = Vec3(0.0f, 8.0f, -3.0f), .EulerAngles = Vec3(60.0f, 20.0f, 0.0f)});

    SceneKit::Shape(root, "Table", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x9a5b2c)),
                    Vec3(0.0f, -0.15f, 0.0f), Vec3(0.0f), Vec3(7.5f, 0.3f, 12.0f));
    SceneKit::Shape(root, "Felt", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x1d6b45)),
                    Vec3(0.0f, 0.01f, 0.5f), Vec3(0.0f), Vec3(5.2f, 0.02f, 5.4f));
    // Taps that find no difference land on this board under the notes.
    GameObject& board = SceneKit::Child(root, "InputContainer", Vec3(0.0f, 0.02f, 0.0f));
    // As wide and deep as the table, with its top at 0.04. The notes' tap areas start at 0.06, so
    // seen from above they lie in front of it.
    board.AddComponent<Engine::BoxCollider>().SetSize(Vec3(7.5f, 0.04f, 12.0f));
    board.AddComponent<InputContainer>().SetController(&controller);

    // The 0/0 is only a starting text; the controller holds the label through its links.
    links.remainTextMesh = &Label(root, "RemainText", "0/0", Vec3(0.0f, 0.3f, 3.3f), 0.55f, 66.0f);
    Label(root, "Title", "Find the differences!", Vec3(0.0f, 0.3f, -4.35f), 0.42f, 66.0f);
    Label(root, "RealTag", "REAL", Vec3(-1.75f, 0.1f, 2.98f), 0.26f, 90.0f, Color::FromHex(0x0f3a22));
    // Sits in the gap between the notes, at z 0.45, just above the fake note's upper edge at 0.3.
    Label(root, "FakeTag", "FAKE?", Vec3(-1.75f, 0.1f, 0.45f), 0.26f, 90.0f, Color::FromHex(0x0f3a22));

    BuildShredder(root, looks, links);
    // The landing point is 0.45 above the pile's base, just over the highest pile note at 0.395.
    GameObject& bulk = SceneKit::Child(root, "MoneyToBulk", PilePosition + Vec3(0.0f, 0.45f, 0.0f));
    links.moneyToBulkTrans = &bulk.GetTransform();
    // The same scale as the notes in the pile, so a note that lands matches the stack.
    links.bulkPosScale = Vec3(0.4f, 1.0f, 0.4f);
    // The waypoint on the way from the real note to the pile, placed to the left as the shredder's
    // is to the right.
    GameObject& bulkMiddle = SceneKit::Child(root, "MoneyToBulkMiddle", Vec3(-1.0f, 1.0f, -1.6f));
    bulkMiddle.GetTransform().SetLocalEulerAngles(Vec3(-20.0f, 0.0f, 8.0f));
    links.moneyToBulkMiddlePos = &bulkMiddle.GetTransform();
    // Moves the links away, so anything the controller needs must be filled in before this line.
    controller.SetLinks(std::move(links));

    GameMechBehaviours::MiniGames::KindBot::AddTo<FindTheDifferencesAutoplay>(root, bots);
}

} // namespace

// Reads the default level file at the moment of the call and leaves a failed load to the overload
// below, which takes the Result as it is.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    return MakePrefab(options, FindTheDifferencesLevels::Load(FindTheDifferencesLevels::DefaultFile()));
}

// Takes levels from any source, already loaded or failed, and passes the built-in fallback level
// along with them.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options,
                                                           Engine::Result<std::vector<DifferencesLevel>> levels) {
    // Copied out so that the builder below holds its own value and no reference to options, which
    // may be gone when the prefab is built.
    const CatalogOptions::Autoplay bots = options.Bots;
    return LoadedKindPrefab(Managers::MiniGameTypes::FindTheDifferences, "FindTheDifferences", std::move(levels),
                            Levels::Fallback(),
                            [bots](GameObject& root, const std::vector<DifferencesLevel>& list) { Build(root, list, bots); });
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
