#include "HeadlessFixture.h"

#include "app/StartUpPainting.h"
#include "engine/platform/Background.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/GameFieldLooks.h"
#include "game/minigames/framework/MoneyTypes.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using Utilities::GameFieldLooks;

// The note faces painted on a worker at start-up must be the very ones the
// game field asks for (nothing painted twice) and look exactly as if the
// field had painted them itself; the screens' art as if painted in place.
class StartUpPaintingTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        _render = &Ctx().AddSystem<Engine::RenderSystem>(Ctx(), std::make_unique<Engine::NullRenderBackend>());
    }
    Engine::RenderSystem* _render = nullptr;
};

TEST_F(StartUpPaintingTest, WhatTheWorkerPaintsIsWhatTheGameAsksForAndMatchesWhatItPaintsInPlace) {
    App::StartUpPainting painting = Engine::Platform::RunInBackground([] { return App::StartUpPainting::Paint(); }).get();
    ASSERT_EQ(painting.FaceCount(), GameFieldLooks::LastingFaces(nullptr).size());
    const UI::ScreenArt screenArt = std::move(painting).HandOver(_render->Fonts(), _render->Banknotes());
    const std::size_t handedOver = _render->Banknotes().Size();
    ASSERT_EQ(handedOver, GameFieldLooks::LastingFaces(nullptr).size());

    auto& looks = GetScene().CreateObject("Field").AddComponent<GameFieldLooks>();
    looks.Prepare();
    // A face kept under another key (another font, size or look) would
    // have been painted again here.
    EXPECT_EQ(_render->Banknotes().Size(), handedOver);

    Engine::FontLibrary inPlaceFonts(Ctx().GetLog());
    const Engine::Font& inPlaceNumerals = inPlaceFonts.Get(GameFieldLooks::NumeralStyle);
    for (const GameFieldLooks::NoteFace& note : GameFieldLooks::LastingFaces(&inPlaceNumerals)) {
        SCOPED_TRACE(note.Key);
        const Engine::Texture* dealt =
            looks.NoteMaterial(note.Look, GameMechBehaviours::GameItems::NoteDetails::DefaultValue).MainTexture;
        ASSERT_NE(dealt, nullptr);
        const auto inPlace = Engine::Art::BanknoteTexture(note.Face, note.Width, note.Height);
        ASSERT_EQ(dealt->Width(), inPlace->Width());
        ASSERT_EQ(dealt->Height(), inPlace->Height());
        EXPECT_TRUE(dealt->Pixels() == inPlace->Pixels());
    }

    // The screens' art too, picture for picture.
    const auto pictures = [](const UI::ScreenArt& art) {
        return std::array{art.Coin.get(),        art.Banknote.get(), art.Star.get(),     art.Cross.get(),
                          art.Video.get(),       art.Check.get(),    art.Restart.get(),  art.VibrationOn.get(),
                          art.VibrationOff.get(), art.SoundOn.get(),  art.SoundOff.get(), art.Hand.get(),
                          art.TakeGlow.get(),    art.ShredGlow.get(), art.Key.get()};
    };
    const UI::ScreenArt inPlaceArt = UI::ScreenArt::Paint();
    const auto fromWorker = pictures(screenArt);
    const auto fromPlace = pictures(inPlaceArt);
    for (std::size_t i = 0; i < fromWorker.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(fromWorker[i], nullptr);
        ASSERT_NE(fromPlace[i], nullptr);
        EXPECT_TRUE(fromWorker[i]->Pixels() == fromPlace[i]->Pixels());
    }
}

} // namespace
