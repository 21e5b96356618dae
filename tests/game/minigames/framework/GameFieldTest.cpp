/*
 * Plays the note-sorting field in the assembled game scene and checks dealing, looks, dragging,
 * the shredder, the stack and the tutorial. A test first calls Start, which deals the notes, then
 * usually WaitForEntrance, because no note can be played until the deck has entered. Pointer
 * events go straight to an item's input handler, and stepped frames let the notes and machines
 * move before anything is read. Results are gathered from events, from the tutorial counters and,
 * for the two machines, by sampling their parts on every stepped frame with Watch.
 */
#include "../../GameSceneFixture.h"

#include "engine/input/PointerEvent.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/framework/DeckEntranceClip.h"
#include "game/minigames/framework/GameFieldLooks.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/MagnifyingGlassBehaviour.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/MoneyStackBehaviour.h"
#include "game/minigames/framework/ShredderBehaviour.h"
#include "game/minigames/framework/UVLightBehaviour.h"

namespace {

using GameMechBehaviours::GameItems::MagnifyingGlassBehaviour;
using GameMechBehaviours::GameItems::MoneyBehaviour;
using GameMechBehaviours::GameItems::UVLightBehaviour;
using Managers::GameFieldManager;

// What a shredder or a stack did over some frames, read from its parts'
// transforms as they move.
struct Watched {
    float BodyShudder = 0.0f; // the body's widest swing from its rest
    float RollerTurn = 0.0f;  // degrees the front roller turned
    float LowestBundle = 1.0f; // the bundle's lowest height scale
    // The three flags latch: a part seen in one frame leaves its flag set, even if it is hidden
    // again before the watch ends. A short flash of a lamp therefore still counts.
    bool ShredsShown = false;
    bool CorrectLit = false;
    bool WrongLit = false;
};

// Start, Press, Drag and Release are the steps the tests are built from. The tutorial's output is
// caught here, so a test can compare which steps were shown, and in what order, without any
// tutorial screen.
class GameFieldTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The base SetUp has to come first. The handlers capture this and write to Shown and
        // Finished, and must be in place before Start, or the first tutorial step would be missed.
        Managers::GameHooks::SetTutorialHandlers([this](int step, float) { Shown.push_back(step); },
                                                 [this] { ++Finished; });
    }
    // The level order puts the field at index 0 and a mini-game at index 1, so a test can leave
    // the field by loading level 1. The field has 10 notes to deal from, whatever the length of
    // the list, and nothing is dealt as the level until the fetch completes.
    void Start(std::vector<MoneyTypes> notes) {
        Managers::GameConfig::SetLevelOrder({LevelIDs::Aa, LevelIDs::Ba});
        Assemble({Field(LevelIDs::Aa, std::move(notes)), MiniGame(LevelIDs::Ba, MiniGameTypes::MoneySorting, 0)}, 10);
        CompleteFetch();
    }
    // The index is the note's place in the field's list, not its turn in the deal. With three
    // types dealt, Note(2) plays first and Note(0) last.
    MoneyBehaviour& Note(int i) { return *GameField->GetLinks().MoneyBehaviours[static_cast<std::size_t>(i)]; }
    // Projects through the field's own camera and drops the depth, so a world position can be
    // given to a pointer event.
    Engine::Vec2 ScreenOf(Engine::Vec3 world) {
        const Engine::Vec3 s = GameFieldManager::GameFieldCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static Engine::PointerEvent At(Engine::Vec2 screen) {
        Engine::PointerEvent e;
        e.ScreenPosition = screen;
        return e;
    }
    // The handler is called directly, with no hit test in between. The item receives the press
    // wherever the screen position lies, so the position matters only for what the item computes
    // from it.
    void Press(Engine::Component& item, Engine::Vec2 screen) {
        Engine::ComponentHooks::PointerDown(*item.GetComponent<InputControllers::InputEventHandler>(), At(screen));
    }
    void Drag(Engine::Component& item, Engine::Vec2 screen) {
        Engine::ComponentHooks::PointerDrag(*item.GetComponent<InputControllers::InputEventHandler>(), At(screen));
    }
    void Release(Engine::Component& item, Engine::Vec2 screen) {
        Engine::ComponentHooks::PointerUp(*item.GetComponent<InputControllers::InputEventHandler>(), At(screen));
    }
    // Drags the note to world x on its drag plane and lets it settle there.
    void DragNoteTo(MoneyBehaviour& note, float x) {
        const Engine::Vec2 target = ScreenOf({x, note.PositionY(), 0.0f});
        Press(note, ScreenOf(note.GetTransform().Position()));
        Drag(note, target);
        // The note follows the pointer over several frames, so it needs this time to arrive. It is
        // still held afterwards: the caller has to Release it before its drop action is carried
        // out.
        StepSeconds(1.0);
    }
    // The extra 0.1 s carries the scene past the clip's last frame, so the top note is already
    // enabled when the test goes on.
    void WaitForEntrance() { StepSeconds(Utilities::DeckEntranceClip::Duration + 0.1); }
    // Steps frame by frame, following the item's parts.
    Watched Watch(Engine::GameObject& item, double seconds);

    // Step numbers in the order they were shown; a repeated step would appear twice.
    std::vector<int> Shown;
    int Finished = 0;
};

TEST_F(GameFieldTest, DealsTheTypesFromTheTopAndHidesTheRest) {
    Start({MoneyTypes::Fake, MoneyTypes::Ok, MoneyTypes::Doodled});
    // Three types are dealt, so notes 0 to 2 are in play and 3 to 9 must be hidden.
    for (int i = 3; i < 10; ++i) {
        EXPECT_FALSE(Note(i).Owner().ActiveSelf()) << i;
    }
    EXPECT_EQ(Note(2).MoneyType(), MoneyTypes::Fake) << "the first type goes to note n - 1";
    EXPECT_EQ(Note(1).MoneyType(), MoneyTypes::Ok);
    EXPECT_EQ(Note(0).MoneyType(), MoneyTypes::Doodled);
    EXPECT_FALSE(Note(2).Enabled()) << "no note plays before the deck has entered";
    WaitForEntrance();
    EXPECT_TRUE(Note(2).Enabled());
    EXPECT_FALSE(Note(1).Enabled());
    EXPECT_FALSE(Note(0).Enabled());
    EXPECT_EQ(GameField->ActiveMoney(), &Note(2));
}

TEST_F(GameFieldTest, LooksAreDressedByType) {
    Start({MoneyTypes::Fake, MoneyTypes::Doodled, MoneyTypes::Ok});
    // Reads the field's own active flag, so the answer doesn't depend on whether the note above it
    // is active.
    const auto shown = [](Engine::GameObject& note, const char* field) { return note.FindDeep(field)->ActiveSelf(); };
    Engine::GameObject& fake = Note(2).Owner();
    EXPECT_TRUE(shown(fake, "FakeUVField"));
    EXPECT_TRUE(shown(fake, "MagnifiedNormalField"));
    EXPECT_FALSE(shown(fake, "UVField"));
    EXPECT_EQ(Note(2).FakeUVMaterial(), "FakeA");
    Engine::GameObject& doodled = Note(1).Owner();
    EXPECT_TRUE(shown(doodled, "UVField"));
    EXPECT_TRUE(shown(doodled, "MagnifiedDoodleField"));
    EXPECT_FALSE(shown(doodled, "MagnifiedNormalField"));
    // The doodle comes from a pool when the level names none, so either look is right here.
    EXPECT_TRUE(Note(1).DoodleMaterial() == "DoodleA" || Note(1).DoodleMaterial() == "DoodleB");
    Engine::GameObject& ok = Note(0).Owner();
    EXPECT_TRUE(shown(ok, "UVField"));
    EXPECT_TRUE(shown(ok, "MagnifiedNormalField"));
}

TEST_F(GameFieldTest, NotesWearTheLooksAndValuesTheLevelNames) {
    using GameMechBehaviours::GameItems::NoteDetails;
    Start({MoneyTypes::Ok});
    // Deals again over the note from Start. Details are matched to types by position and run from
    // the top note down: the first entry, 50 with its own look, lands on Note(2), and the empty
    // third entry leaves Note(0) with a pooled look and the default value.
    GameField->SetMoneyTypes({MoneyTypes::Fake, MoneyTypes::Doodled, MoneyTypes::Fake},
                             {{.Value = 50, .Look = "FakeUVNoStrip"}, {.Value = 20, .Look = "DoodleHearts"}, {}});
    EXPECT_EQ(Note(2).FakeUVMaterial(), "FakeUVNoStrip");
    EXPECT_EQ(Note(2).Value(), 50);
    EXPECT_EQ(Note(1).DoodleMaterial(), "DoodleHearts");
    EXPECT_EQ(Note(1).Value(), 20);
    EXPECT_EQ(Note(0).FakeUVMaterial(), "FakeA") << "no look named: one from the pool";
    EXPECT_EQ(Note(0).Value(), NoteDetails::DefaultValue);
    const auto material = [](MoneyBehaviour& note, const char* field) {
        return note.Owner().FindDeep(field)->GetComponent<Engine::MeshRenderer>()->GetMaterial();
    };
    // Both notes are fakes, so a material shared by type alone would make these pointers equal.
    EXPECT_NE(material(Note(2), "FakeUVField"), material(Note(0), "FakeUVField")) << "each look is its own material";
    EXPECT_NE(material(Note(2), "Face"), material(Note(0), "Face")) << "each denomination its own face";
}

TEST_F(GameFieldTest, ADealKeepsOnlyTheLooksOnTheTable) {
    using GameMechBehaviours::GameItems::NoteDetails;
    Start({MoneyTypes::Ok});
    auto* looks = GameField->GetLinks().Looks;
    ASSERT_NE(looks, nullptr);
    const std::vector<MoneyTypes> types = {MoneyTypes::Fake, MoneyTypes::Doodled, MoneyTypes::Ok};
    // Each call replaces the whole deal and returns how many note materials are held afterwards.
    // The looks stay the same between calls, so the value is the one thing that changes.
    const auto deal = [&](int value) {
        GameField->SetMoneyTypes(types, {{.Value = value, .Look = "FakeUVBlurred"},
                                         {.Value = value, .Look = "DoodleSignature"},
                                         {.Value = value}});
        return looks->NoteMaterialCount();
    };
    const std::size_t fifties = deal(50);
    deal(200);
    deal(500);
    // If materials from earlier deals were kept, the count would have grown by those made for 200
    // and 500. Going back to 50 must give exactly the first count.
    EXPECT_EQ(deal(50), fifties) << "the 200s and 500s went with their deals";
    // Drawing after the release matters: a note still pointing at a dropped material would show up
    // in these frames.
    StepSeconds(0.1); // and the notes draw with what they wear
    EXPECT_EQ(Note(2).FakeUVMaterial(), "FakeUVBlurred");
}

// What the tools show is checked in pictures (ToolViewPictureTest); here
// only that the field's own camera leaves the hidden looks out.
TEST_F(GameFieldTest, TheFieldCameraLeavesTheHiddenLooksToTheTools) {
    Start({MoneyTypes::Fake});
    Engine::Scene& scene = GetScene();
    const int uv = scene.Layers().NameToLayer(Utilities::GameFieldBuilder::UVLayer);
    const int magnified = scene.Layers().NameToLayer(Utilities::GameFieldBuilder::MagnifiedLayer);
    // The layers are checked on the note's parts first. Without that, the camera checks below
    // could pass although the looks lie on some other layer the camera does see.
    EXPECT_EQ(Note(0).Owner().FindDeep("FakeUVField")->Layer, uv);
    EXPECT_EQ(Note(0).Owner().FindDeep("MagnifiedDoodleField")->Layer, magnified);
    const Engine::Camera* field = GameFieldManager::GameFieldCamera();
    EXPECT_FALSE(field->Sees(uv));
    EXPECT_FALSE(field->Sees(magnified));
    EXPECT_FALSE(GameField->Owner().FindDeep("PurplePlane")->ActiveSelf()) << "the lamp is off until pressed";
}

TEST_F(GameFieldTest, MoneyMovedEveryFrameWithTheRestingValue) {
    Start({MoneyTypes::Ok});
    WaitForEntrance();
    std::vector<float> moved;
    // The handle is declared after the vector, so it is destroyed first, while the vector its
    // callback writes to still exists.
    auto sub = MoneyBehaviour::MoneyMoved.Subscribe([&](float t) { moved.push_back(t); });
    StepFrames(10);
    // One event per frame is expected even though nothing touches the note: 10 frames, 10 values,
    // and each of them about 0 because the note rests at its start.
    ASSERT_EQ(moved.size(), 10u);
    for (float t : moved) {
        EXPECT_NEAR(t, 0.0f, 1e-4f);
    }
}

TEST_F(GameFieldTest, ReleasedBetweenTheBordersTheNoteFliesBack) {
    Start({MoneyTypes::Ok});
    WaitForEntrance();
    MoneyBehaviour& note = Note(0);
    // Well short of the stack's border, towards it.
    const float between = 0.6f * note.DropMoneyRightBorder();
    // Makes sure the drag is a real one. At more than 0.1 from the start, the return can be told
    // apart from a note that never moved, given the 0.05 tolerance below.
    ASSERT_GT(between, 0.1f);
    DragNoteTo(note, between);
    EXPECT_NEAR(note.GetTransform().Position().x, between, 0.05f);
    EXPECT_EQ(note.CurrentDropAction(), MoneyBehaviour::DropAction::Back);
    // Releasing at the note's current place adds no further movement, so the drop action just
    // checked is the one that is carried out.
    Release(note, ScreenOf(note.GetTransform().Position()));
    StepSeconds(1.0);
    EXPECT_NEAR(glm::distance(note.GetTransform().Position(), note.InitialMoneyPosition()), 0.0f, 0.05f);
    EXPECT_TRUE(note.Enabled()) << "it can be dragged again";
    EXPECT_EQ(Count("Scored"), 0);
}

Watched GameFieldTest::Watch(Engine::GameObject& item, double seconds) {
    Watched watched;
    // The shredder and the stack have different parts. One that isn't found is skipped, and its
    // reading keeps its starting value, so a test should read just the fields its machine can
    // change.
    Engine::GameObject* body = item.FindDeep("Body");
    Engine::GameObject* roller = item.FindDeep("RollerFront");
    Engine::GameObject* bundle = item.FindDeep("Notes");
    float lastTurn = roller != nullptr ? roller->GetTransform().LocalEulerAngles().x : 0.0f;
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
        StepSeconds(1.0 / 60.0);
        if (body != nullptr) {
            // The body rests at x = 0, so the absolute local x is already its distance from rest.
            watched.BodyShudder = std::max(watched.BodyShudder, std::abs(body->GetTransform().LocalPosition().x));
        }
        if (roller != nullptr) {
            // Euler angles wrap; add up the turn frame by frame.
            const float turn = roller->GetTransform().LocalEulerAngles().x;
            float step = std::abs(turn - lastTurn);
            // Takes the shorter way round. From 350 to 10 degrees the plain difference is 340, and
            // min(340, 20) adds the true 20. This holds as long as the roller turns less than 180
            // degrees in a frame.
            watched.RollerTurn += std::min(step, 360.0f - step);
            lastTurn = turn;
        }
        if (bundle != nullptr) {
            watched.LowestBundle = std::min(watched.LowestBundle, bundle->GetTransform().LocalScale().y);
        }
        // Checks the whole hierarchy, unlike a part's own flag: a lit lamp under a hidden parent
        // doesn't count as shown.
        auto shown = [&item](const char* name) {
            Engine::GameObject* part = item.FindDeep(name);
            return part != nullptr && part->ActiveInHierarchy();
        };
        watched.ShredsShown |= shown("Shreds");
        watched.CorrectLit |= shown("CorrectLight");
        watched.WrongLit |= shown("WrongLight");
    }
    return watched;
}

TEST_F(GameFieldTest, DealtNotesDropOntoTheDeck) {
    Start({MoneyTypes::Ok, MoneyTypes::Fake});
    // The drop moves this inner container, not the note itself, so the height is read from its
    // local position.
    Engine::GameObject& mesh = *Note(0).Owner().FindDeep("MeshContainer");
    StepSeconds(1.0 / 60.0);
    const float start = mesh.GetTransform().LocalPosition().y;
    EXPECT_GT(start, 0.1f) << "a dealt note starts above the deck";
    StepSeconds(0.5);
    EXPECT_NEAR(mesh.GetTransform().LocalPosition().y, 0.0f, 0.001f) << "and lies on it";
}

TEST_F(GameFieldTest, BeyondTheLeftBorderTheNoteIsShredded) {
    Start({MoneyTypes::Fake, MoneyTypes::Ok});
    WaitForEntrance();
    // Two types are dealt, so the fake, named first, is Note(1) and plays first; Note(0) is the
    // one that must take over.
    MoneyBehaviour& note = Note(1);
    ASSERT_EQ(note.MoneyType(), MoneyTypes::Fake);
    std::vector<MoneyTypes> shredded;
    auto sub = MoneyBehaviour::MoneyShredded.Subscribe([&](MoneyTypes t) { shredded.push_back(t); });
    // Just past the border, nowhere near the shredder itself.
    DragNoteTo(note, note.DropMoneyLeftBorder() - 0.1f);
    EXPECT_EQ(note.CurrentDropAction(), MoneyBehaviour::DropAction::ToShredder);
    Release(note, ScreenOf(note.GetTransform().Position()));
    Engine::GameObject& shredder = GameFieldManager::Shredder()->Owner();
    // Watching has to start right after the release, since the shudder, strips and light come and
    // go within this second.
    const Watched watched = Watch(shredder, 1.0);
    EXPECT_EQ(shredded, std::vector<MoneyTypes>{MoneyTypes::Fake});
    EXPECT_FALSE(note.Enabled());
    EXPECT_GT(watched.BodyShudder, 0.02f) << "the shredder runs";
    EXPECT_GT(watched.RollerTurn, 90.0f) << "its rollers turn";
    EXPECT_TRUE(watched.ShredsShown) << "paper strips come out";
    EXPECT_TRUE(watched.CorrectLit) << "a bad note shredded is a right decision";
    EXPECT_FALSE(watched.WrongLit);
    EXPECT_TRUE(Note(0).Enabled()) << "the next note plays";
    // The note is disabled at once but its object stays active until it has gone in, so the hidden
    // state is checked later than Enabled.
    StepSeconds(2.0);
    EXPECT_FALSE(note.Owner().ActiveSelf()) << "gone into the shredder";
    // A second Watch starts with fresh readings. The flags of the first stay set and could not
    // show that the machine has stopped.
    const Watched after = Watch(shredder, 0.2);
    EXPECT_LT(after.BodyShudder, 0.001f) << "and the shredder stops";
    EXPECT_FALSE(after.ShredsShown || after.CorrectLit);
}

TEST_F(GameFieldTest, BeyondTheRightBorderTheNoteGoesOntoTheStack) {
    Start({MoneyTypes::Doodled});
    WaitForEntrance();
    MoneyBehaviour& note = Note(0);
    std::vector<MoneyTypes> placed;
    auto sub = MoneyBehaviour::MoneyPlacedToStack.Subscribe([&](MoneyTypes t) { placed.push_back(t); });
    DragNoteTo(note, note.DropMoneyRightBorder() + 0.2f);
    Release(note, ScreenOf(note.GetTransform().Position()));
    const Watched watched = Watch(GameFieldManager::MoneyStack()->Owner(), 1.0);
    EXPECT_TRUE(watched.WrongLit) << "a doodled note kept is a wrong decision";
    EXPECT_FALSE(watched.CorrectLit);
    // The lowest scale over the whole watch catches the squash, while the next check reads the
    // scale after the full second, when the spring has settled.
    EXPECT_LT(watched.LowestBundle, 0.85f) << "the bundle squashes as the note lands";
    EXPECT_NEAR(GameFieldManager::MoneyStack()->Owner().FindDeep("Notes")->GetTransform().LocalScale().y, 1.0f, 0.01f)
        << "and springs back";
    EXPECT_EQ(placed, std::vector<MoneyTypes>{MoneyTypes::Doodled});
    EXPECT_FALSE(note.Owner().ActiveSelf());
    // A wrong decision costs 10 points, and with no points earned before it the score goes below
    // zero instead of stopping there.
    EXPECT_EQ(Managers::LevelManager::Session().PlayScore(), -10);
}

TEST_F(GameFieldTest, DisabledNotesIgnoreThePointer) {
    Start({MoneyTypes::Ok, MoneyTypes::Ok});
    WaitForEntrance();
    // The first of the two notes dealt is Note(1), so Note(0) is still waiting its turn.
    MoneyBehaviour& waiting = Note(0);
    ASSERT_FALSE(waiting.Enabled());
    const Engine::Vec3 before = waiting.TargetMovementPosition();
    Press(waiting, ScreenOf(waiting.GetTransform().Position()));
    Drag(waiting, ScreenOf({2.5f, 1.0f, 0.0f}));
    // Compared exactly, without a tolerance: an ignored drag must not write the target at all.
    EXPECT_EQ(waiting.TargetMovementPosition(), before);
    EXPECT_TRUE(Haptics().Played().empty());
}

TEST_F(GameFieldTest, TutorialChainFollowsTheToolsAndTheNote) {
    Start({MoneyTypes::Fake});
    WaitForEntrance();
    EXPECT_EQ(Shown, std::vector<int>{0});
    auto* lamp = GameField->Owner().GetComponentInChildren<UVLightBehaviour>();
    auto* glass = GameField->Owner().GetComponentInChildren<MagnifyingGlassBehaviour>();
    // Using the tools out of order must not advance the chain.
    Press(*glass, {10.0f, 10.0f});
    EXPECT_EQ(Shown, std::vector<int>{0}) << "step 0 waits for the lamp";
    Press(*lamp, {10.0f, 10.0f});
    EXPECT_TRUE(GameField->Owner().FindDeep("PurplePlane")->ActiveSelf());
    Release(*lamp, {10.0f, 10.0f});
    Press(*glass, {10.0f, 10.0f});
    Release(*glass, {10.0f, 10.0f});
    EXPECT_EQ(Shown, (std::vector<int>{0, 1, 2})) << "a fake note goes to the shredder";
    EXPECT_EQ(Finished, 2);
    // The event is raised by hand in place of a drag to the shredder, which is enough to finish
    // the last step and bring the count from 2 to 3.
    MoneyBehaviour::MoneyShredded.Raise(MoneyTypes::Fake);
    EXPECT_EQ(Finished, 3);
}

TEST_F(GameFieldTest, AMiniGameLevelHidesTheFieldAndSkipsTheTutorial) {
    Start({MoneyTypes::Ok});
    // Start may already have shown a field step, so the list is emptied to leave only what loading
    // the mini-game level adds.
    Shown.clear();
    Managers::LevelManager::Instance()->LoadLevel(1);
    EXPECT_FALSE(GameField->Owner().ActiveSelf());
    EXPECT_TRUE(Shown.empty());
}

} // namespace
