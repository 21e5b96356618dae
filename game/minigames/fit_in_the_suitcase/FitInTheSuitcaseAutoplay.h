#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/KindBot.h"

namespace FitInTheSuitcaseMiniGame {

class ObjectToFit;

// Packs the suitcase as a player would, by pointer input only: it presses
// on the next item waiting outside, drags it over its slot, lets go once
// the slot has noticed it and waits for it to settle. Playing to lose
// (Mode::Fail; the mini-game cannot be lost) it first drops each item over
// another item's slot, where it slides back before it goes in; a
// human-like finger does that now and then.
class FitInTheSuitcaseAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int DragFrames = 16;
    static constexpr int HoldLimitFrames = 60;
    static constexpr int MissHoldFrames = 6;
    static constexpr int SettleFrames = 6;


protected:
    void Update() override;

private:
    enum class Step { Wait, Drag };
    ObjectToFit* NextItem() const;

    Step _step = Step::Wait;
    Utilities::BotDrag _drag{DragFrames};
    bool _missing = false;
    // Items already dropped wrong once, by index.
    unsigned _missed = 0;
    // Items whose slot was weighed, and those misjudged (a bit per item).
    unsigned _judged = 0;
    unsigned _misjudged = 0;
    int _itemIndex = -1;
    ObjectToFit* _item = nullptr;
};

} // namespace FitInTheSuitcaseMiniGame
