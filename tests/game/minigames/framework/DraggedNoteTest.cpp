#include "HeadlessFixture.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/DraggedNote.h"

#include <glm/geometric.hpp>

namespace {

using Engine::Vec3;
using GameMechBehaviours::GameItems::DraggedNote;

// A note that only moves: what a kind's note behaviour does each frame.
class MovingNote : public Engine::Component {
public:
    DraggedNote Note;
    Vec3 Velocity{0.0f};

protected:
    void Awake() override { Note.Rest(GetTransform()); }
    void Update() override { Note.Follow(Ctx(), GetTransform(), Velocity); }
};

// A note dealt on a slot, and a pile's landing point across the table.
class DraggedNoteTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Engine::GameObject& slot = GetScene().CreateObject("Slot");
        slot.GetTransform().SetPosition(Vec3(0.0f, 0.1f, -2.0f));
        _noteObject = &GetScene().CreateObject("Money", &slot);
        _note = &_noteObject->AddComponent<MovingNote>();
        _landing = &GetScene().CreateObject("AnimationStartPoint");
        _landing->GetTransform().SetPosition(Vec3(1.5f, 0.5f, 2.0f));
        _landing->GetTransform().SetEulerAngles(Vec3(0.0f, 30.0f, 0.0f));
        StepFrames(1);
    }
    void Fly() { _note->Note.FlyTo(Ctx(), *_noteObject, *_landing, [this] { ++_landed; }); }
    float DistanceTo(const Vec3& point) const { return glm::distance(_noteObject->GetTransform().Position(), point); }

    Engine::GameObject* _noteObject = nullptr;
    MovingNote* _note = nullptr;
    Engine::GameObject* _landing = nullptr;
    int _landed = 0;
};

// Sorting's piles land while a note flies to one: the note follows its
// landing point down and lands where the point is now, once.
TEST_F(DraggedNoteTest, AFlyingNoteLandsWhereThePointMovedToOnce) {
    Fly();
    EXPECT_TRUE(_note->Note.IsFlying());
    StepFrames(4);
    const Vec3 moved(1.5f, 0.1f, 2.0f);
    _landing->GetTransform().SetPosition(moved);
    ASSERT_TRUE(StepUntil([this] { return _landed > 0; }, 120));
    EXPECT_LT(DistanceTo(moved), DraggedNote::ArrivalDistance);
    EXPECT_FALSE(_noteObject->ActiveSelf()) << "a landed note is put away";
    EXPECT_NEAR(_noteObject->GetTransform().EulerAngles().y, 30.0f, 0.5f) << "turned to the landing point";
    _noteObject->SetActive(true);
    StepFrames(30);
    EXPECT_EQ(_landed, 1);
}

// Dropped back on the table, a note forgets a pending arrival step.
TEST_F(DraggedNoteTest, GoingBackDropsThePendingArrival) {
    _note->Note.MoveToPosition(Vec3(1.0f, 0.1f, 0.0f), [this] { ++_landed; });
    StepFrames(2);
    _note->Note.GoBack(_note->Note.InitialMoneyPosition());
    StepFrames(120);
    EXPECT_EQ(_landed, 0);
    EXPECT_LT(DistanceTo(Vec3(0.0f, 0.1f, -2.0f)), 0.01f);
    EXPECT_TRUE(_noteObject->ActiveSelf());
}

// Dealt again mid-flight (a restart), a note is back on its slot, still,
// takes input again, and its old flight never lands.
TEST_F(DraggedNoteTest, DealingAgainEndsAFlight) {
    Fly();
    StepFrames(5);
    _note->Note.Deal(_noteObject->GetTransform(), _note->Velocity);
    EXPECT_FALSE(_note->Note.IsFlying());
    EXPECT_LT(DistanceTo(Vec3(0.0f, 0.1f, -2.0f)), 1e-5f);
    StepFrames(120);
    EXPECT_EQ(_landed, 0);
    EXPECT_LT(DistanceTo(Vec3(0.0f, 0.1f, -2.0f)), 0.01f);
    EXPECT_FLOAT_EQ(_note->Note.PositionY(), 0.1f + DraggedNote::POSITION_Y_OFFSET);
}

} // namespace
