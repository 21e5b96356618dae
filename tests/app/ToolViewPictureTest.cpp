#include "GameFieldFrames.h"

#include "engine/render/MeshRenderer.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/ToolView.h"

namespace {

using Engine::PixelBox;
using GameMechBehaviours::GameItems::ToolView;

// The game field's tools seen as the player sees them: what each tool adds
// to the picture is the frame with the tool's view against the same frame
// with the view turned off.
class ToolViewPictureTest : public Testing::GameFieldFrames {};

TEST_F(ToolViewPictureTest, TheLampShowsTheHiddenLookOnlyInsideItsLitSpotOnTheNote) {
    if (!StartField()) {
        GTEST_SKIP() << Errors();
    }
    Engine::GameObject& lamp = Find("UVLight");
    const PixelBox note = Box(_field->ActiveMoney()->Owner());
    const PixelBox lampBox = Box(lamp);
    // The lit spot lies under the finger.
    DragAndHold(CentreX(lampBox), CentreY(lampBox), CentreX(note), CentreY(note) + 10);
    auto& view = *lamp.GetComponent<ToolView>();
    ASSERT_TRUE(view.IsShowing());
    const PixelBox spot = Drawn(Find("Glow"));
    const auto lit = Capture();
    view.SetEnabled(false);
    const auto plain = Capture();
    view.SetEnabled(true);

    const auto changed = Changed(lit, plain);
    EXPECT_GT(Inside(changed, spot.Intersect(note)), spot.Intersect(note).Area() / 3)
        << "the note's ultraviolet look shows where the spot lies on the note";
    EXPECT_EQ(OutsideEllipse(changed, spot), 0) << "nothing changes outside the lit spot";
    EXPECT_LT(spot.Width, Width / 3) << "a spot, not the screen";
}

TEST_F(ToolViewPictureTest, TheGlassShowsTheNoteMagnifiedOnlyInsideItsLens) {
    if (!StartField()) {
        GTEST_SKIP() << Errors();
    }
    Engine::GameObject& glass = Find("MagnifyingGlass");
    const PixelBox note = Box(_field->ActiveMoney()->Owner());
    const PixelBox glassBox = Box(glass);
    // The glass is held above the finger: hold the finger below the note.
    DragAndHold(CentreX(glassBox), CentreY(glassBox), CentreX(note), note.Y + note.Height + 20);
    auto& view = *glass.GetComponent<ToolView>();
    ASSERT_TRUE(view.IsShowing());
    const PixelBox lens = Drawn(Find("Lens"));
    const auto magnified = Capture();
    view.SetEnabled(false);
    const auto plain = Capture();
    view.SetEnabled(true);

    const auto changed = Changed(magnified, plain);
    EXPECT_GT(Inside(changed, lens.Intersect(note)), lens.Intersect(note).Area() / 10)
        << "the lens shows the note, larger";
    EXPECT_EQ(OutsideEllipse(changed, lens), 0) << "nothing changes outside the lens";
}

TEST_F(ToolViewPictureTest, ADoodledNoteShowsItsScribblesInTheLensAndOnlyThere) {
    if (!StartField()) {
        GTEST_SKIP() << Errors();
    }
    Engine::GameObject& glass = Find("MagnifyingGlass");
    auto& money = *_field->ActiveMoney();
    const PixelBox note = Box(money.Owner());
    const PixelBox glassBox = Box(glass);
    DragAndHold(CentreX(glassBox), CentreY(glassBox), CentreX(note), note.Y + note.Height + 20);
    const PixelBox lens = Drawn(Find("Lens"));
    // Dealt again in place, within one frame, so nothing else moves.
    money.SetData(GameMechBehaviours::GameItems::MoneyTypes::Ok);
    const auto genuine = Capture();
    money.SetData(GameMechBehaviours::GameItems::MoneyTypes::Doodled);
    const auto doodled = Capture();

    const auto changed = Changed(genuine, doodled);
    EXPECT_GT(Inside(changed, lens), 150) << "the scribbles show in the lens";
    EXPECT_EQ(OutsideEllipse(changed, lens), 0) << "and nowhere else";
}

} // namespace
