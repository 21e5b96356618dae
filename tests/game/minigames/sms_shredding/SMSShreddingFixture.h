#pragma once

#include "../framework/MiniGameFixture.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/minigames/sms_shredding/SMSMiniGameInvisButton.h"
#include "game/minigames/sms_shredding/SMSMiniGameManager.h"
#include "game/minigames/sms_shredding/SMSMiniGameTemplate.h"
#include "game/minigames/sms_shredding/SMSMoneyBehaviour.h"
#include "game/minigames/sms_shredding/SMSShredderData.h"

#include <cmath>
#include <vector>

namespace Testing {

// One shredding mini-game on a headless scene with physics and pointer
// routing, built from the real template and activated the way the host
// does it. Taps go through the pointer queue to the full-screen button.
class SMSShreddingFixture : public MiniGameFixture<SMSMiniGame::SMSMiniGameManager> {
protected:
    using Manager = SMSMiniGame::SMSMiniGameManager;
    using Money = GameMechBehaviours::GameItems::SMSMoneyBehaviour;
    using Levels = std::vector<SMSMiniGame::SMSMiniGameLevels>;

    void ResetKindStatics() override {
        Money::ClearEvents();
        SMSMiniGame::SMSMiniGameInvisButton::Clicked.Clear();
    }

    Manager& Start(Levels levels, int index = 0) {
        Build(SMSMiniGame::MakePrefab({})).SetMiniGameLevels(std::move(levels));
        Game->ActivateMiniGame(index);
        return *Game;
    }

    Money* Current() const { return Game->CurrentMoney(); }
    float CurrentX() const { return Current()->GetTransform().Position().x; }
    bool WaitForSliding() {
        // There can be a moment without a current note, hence the null check; CurrentX has none
        // and needs a note.
        return StepUntil([this] { return Current() != nullptr && Current()->WaitingForInput; });
    }
    Engine::Vec2 ScreenCentre() const { return Game->MiniGameCamera()->PixelSize() * 0.5f; }

    // Waits for the note to slide into the middle of the mouth (or well
    // past its edge), then taps the screen.
    void TapWhen(Money::ThrowScenarios scenario) {
        ASSERT_TRUE(WaitForSliding());
        const bool found = StepUntil([&] {
            const float x = std::fabs(CurrentX());
            return scenario == Money::ThrowScenarios::In ? x < 0.3f : x > 1.9f;
        });
        ASSERT_TRUE(found);
        Tap(ScreenCentre());
    }
    // Plays one note to its end: the counter or the index has moved on.
    void PlayNote(Money::ThrowScenarios scenario) {
        const int index = Game->MoneyIndex();
        TapWhen(scenario);
        ASSERT_TRUE(StepUntil([&] { return Game->MoneyIndex() > index || !Finished.empty(); }));
    }
};

} // namespace Testing
