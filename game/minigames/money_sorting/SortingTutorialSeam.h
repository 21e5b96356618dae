#pragma once

namespace SortingMoneyMiniGame {

// Stands in for the tutorial hand until the game has one: it remembers
// what the mini-game asked of it, so the calls are in place and testable.
class SortingTutorialSeam {
public:
    void ShowTutorial(int phase, float delaySeconds) {
        LastPhase = phase;
        LastDelay = delaySeconds;
        ++ShowCount;
    }
    void Finish() { ++FinishCount; }

    int LastPhase = -1;
    float LastDelay = 0.0f;
    int ShowCount = 0;
    int FinishCount = 0;
};

} // namespace SortingMoneyMiniGame
