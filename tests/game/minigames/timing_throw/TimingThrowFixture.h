#pragma once

#include "../framework/MiniGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/timing_throw/ThrowableRollBehaviour.h"
#include "game/minigames/timing_throw/TimingThrowBar.h"
#include "game/minigames/timing_throw/TimingThrowRollMiniGameManager.h"
#include "game/minigames/timing_throw/TimingThrowTemplate.h"

#include <vector>

namespace Testing {

// One timing-throw instance built from its template and activated the way
// the host does it, with its notifications recorded; taps go through the
// pointer queue onto the invisible button.
class TimingThrowFixture : public MiniGameFixture<TimingThrowMoney::TimingThrowRollMiniGameManager> {
protected:
    using Manager = TimingThrowMoney::TimingThrowRollMiniGameManager;

    void ResetKindStatics() override {
        Manager::ResetStatics();
        TimingThrowMoney::ThrowableRollBehaviour::ClearEvents();
    }

    // Builds and activates a fresh instance (the previous one, if any, is
    // destroyed first, as the host does on a restart).
    Manager& Start(int levelIndex = 0) { return MiniGameFixture::Start(TimingThrowMoney::MakePrefab({}), levelIndex); }

    TimingThrowMoney::TimingThrowBar& Bar() { return *Game->Bar(); }

    Engine::Vec2 BarOnScreen() {
        const Engine::Vec3 screen = Manager::Camera()->WorldToScreenPoint(Bar().GetTransform().Position());
        return Engine::Vec2(screen.x, screen.y);
    }

    // Waits for the bar, then taps when the indicator is in the green (or
    // well outside it).
    void Throw(bool hit) {
        ASSERT_TRUE(StepUntil([this, hit] {
            if (!Bar().WaitingForInput) {
                return false;
            }
            const float x = Bar().IndicatorX();
            return hit ? Bar().IsIndicatorInGreen() : x < Bar().GreenLeftX() - 0.5f;
        })) << "the bar never came up";
        Tap(BarOnScreen());
    }
    // Throws and waits for the roll's result.
    void ThrowAndSettle(bool hit) {
        const std::size_t before = Scores.size();
        Throw(hit);
        ASSERT_TRUE(StepUntil([this, before] { return Scores.size() > before; })) << "no result";
    }

    std::string Counter() const {
        auto* text = Root->GetComponentInChildren<Engine::TextMesh>(true);
        return text != nullptr ? text->Value() : std::string();
    }
    Engine::Animator* RollAnimator(int index) {
        auto* object = Root->Find("MoneyContainer/Roll" + std::to_string(index + 1));
        return object != nullptr ? object->GetComponent<Engine::Animator>() : nullptr;
    }
};

} // namespace Testing
