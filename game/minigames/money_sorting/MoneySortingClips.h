#pragma once

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace SortingMoneyMiniGame {

// The animators of the sorting table, one state per trigger:
//   a note's "Idle"            it lies still on the deck;
//   a pile's "AddMoney"        its notes squash and spring back as one lands;
//   the piles' "LevelCompleted" the whole row of piles swells twice.
class MoneySortingClips {
public:
    static constexpr float AddMoneySeconds = 0.3f;
    static constexpr float AddMoneySquash = 0.7f; // the notes' height at the squash
    static constexpr float CompletedSeconds = 0.8f;
    static constexpr float CompletedSwell = 1.1f;

    MoneySortingClips() = delete;
    static std::shared_ptr<const Engine::AnimatorController> Note();
    static std::shared_ptr<const Engine::AnimatorController> Pile();
    static std::shared_ptr<const Engine::AnimatorController> Container();
};

} // namespace SortingMoneyMiniGame
