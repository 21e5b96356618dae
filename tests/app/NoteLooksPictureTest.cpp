#include "GameFieldFrames.h"

#include "engine/render/PngWriter.h"
#include "game/core/TutorialManager.h"
#include "game/minigames/framework/BanknoteLooks.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/ToolView.h"

#include <cstdlib>
#include <string>

namespace {

using Engine::PixelBox;
using GameMechBehaviours::GameItems::MoneyTypes;
using GameMechBehaviours::GameItems::NoteDetails;

// The looks of doodled and counterfeit notes as a player checks them: the
// note under a held tool is dealt each look in turn, in place, and the
// frames are compared. NOTE_LOOKS_PNG=folder writes the frames to look at.
class NoteLooksPictureTest : public Testing::GameFieldFrames {
protected:
    // Holds the tool, then moves the finger until its disc is centred on
    // the active note, as a player aims it.
    PixelBox Hold(const char* tool, const char* disc) {
        const PixelBox note = Box(_field->ActiveMoney()->Owner());
        const PixelBox toolBox = Box(Find(tool));
        int x = CentreX(note);
        int y = CentreY(note);
        DragAndHold(CentreX(toolBox), CentreY(toolBox), x, y);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const PixelBox seen = Drawn(Find(disc));
            x += CentreX(note) - CentreX(seen);
            y += CentreY(note) - CentreY(seen);
            Move(x, y);
            Step(30);
        }
        // The field's tutorial hand would cover the disc; a player past the
        // tutorial sees none.
        Managers::TutorialManager::HideHand();
        EXPECT_TRUE(Find(tool).GetComponent<GameMechBehaviours::GameItems::ToolView>()->IsShowing()) << tool;
        return Drawn(Find(disc));
    }
    Picture Dealt(MoneyTypes type, const std::string& look, const std::string& name, int value = 100) {
        _field->ActiveMoney()->SetData(type, NoteDetails{.Value = value, .Look = look});
        Picture picture = Capture();
        if (const char* folder = std::getenv("NOTE_LOOKS_PNG")) {
            (void)Engine::WritePng(std::string(folder) + "/" + name + ".png", picture.Rgba, picture.Width, picture.Height);
        }
        return picture;
    }

    std::vector<Picture> DealEach(MoneyTypes type, const std::vector<std::string>& looks, const std::string& prefix) {
        std::vector<Picture> pictures;
        for (const std::string& look : looks) {
            pictures.push_back(Dealt(type, look, prefix + look));
        }
        return pictures;
    }

    // Every look differs from the genuine note and from every other look
    // by a clear patch inside the disc, and changes nothing outside it.
    void ExpectDistinctInside(const PixelBox& disc, const Picture& genuine, const std::vector<std::string>& names,
                              const std::vector<Picture>& looks) {
        const int clear = disc.Area() / 40;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const auto changed = Changed(genuine, looks[i]);
            EXPECT_GT(Inside(changed, disc), clear) << names[i] << " shows in the disc";
            EXPECT_EQ(OutsideEllipse(changed, disc), 0) << names[i] << " shows nowhere else";
            for (std::size_t j = i + 1; j < looks.size(); ++j) {
                EXPECT_GT(Inside(Changed(looks[i], looks[j]), disc), clear) << names[i] << " against " << names[j];
            }
        }
    }
};

TEST_F(NoteLooksPictureTest, EachCounterfeitShowsItsOwnFlawUnderTheLampAndLooksGenuineToTheEye) {
    if (!StartField()) {
        GTEST_SKIP() << Errors();
    }
    const Picture bare = Dealt(MoneyTypes::Ok, "", "bare-genuine");
    const Picture bareFake = Dealt(MoneyTypes::Fake, "FakeUVNoStrip", "bare-fake");
    EXPECT_TRUE(Changed(bare, bareFake).empty()) << "without the lamp a counterfeit looks genuine";

    const PixelBox spot = Hold("UVLight", "Glow");
    const Picture genuine = Dealt(MoneyTypes::Ok, "", "uv-genuine");
    const auto names = Utilities::BanknoteLooks::FlawNames();
    ASSERT_GE(names.size(), 5u);
    ExpectDistinctInside(spot, genuine, names, DealEach(MoneyTypes::Fake, names, "uv-"));
}

TEST_F(NoteLooksPictureTest, EachDoodleShowsItsOwnScribblesInTheLens) {
    if (!StartField()) {
        GTEST_SKIP() << Errors();
    }
    const PixelBox lens = Hold("MagnifyingGlass", "Lens");
    const Picture genuine = Dealt(MoneyTypes::Ok, "", "glass-genuine");
    const auto names = Utilities::BanknoteLooks::DoodleNames();
    ASSERT_GE(names.size(), 4u);
    ExpectDistinctInside(lens, genuine, names, DealEach(MoneyTypes::Doodled, names, "glass-"));
    // A counterfeit is a UV-lamp matter: through the glass it reads genuine.
    EXPECT_TRUE(Changed(genuine, Dealt(MoneyTypes::Fake, "FakeUVMisprint", "glass-fake")).empty());
}

TEST_F(NoteLooksPictureTest, TheDenominationIsPrintedOnTheNote) {
    if (!StartField()) {
        GTEST_SKIP() << Errors();
    }
    const PixelBox note = Box(_field->ActiveMoney()->Owner());
    const Picture hundred = Dealt(MoneyTypes::Ok, "", "value-100", 100);
    const Picture fifty = Dealt(MoneyTypes::Ok, "", "value-50", 50);
    const auto changed = Changed(hundred, fifty);
    EXPECT_GT(Inside(changed, note), 100) << "the numerals change";
    EXPECT_EQ(changed.size(), static_cast<std::size_t>(Inside(changed, note))) << "and nothing but the note";
}

} // namespace
