#pragma once

#include "engine/events/Subscription.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/SecondChanceOffer.h"
#include "game/minigames/framework/TimingBarLevels.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AnimatorController;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace GameMechBehaviours::MiniGames {

class FlickMatchBar;

// A stack of counterfeit money falls onto the table and a matchbox rises.
// Each match brings up the timing bar: a tap in the green strikes it and
// the stack burns (won); a miss breaks it and the next one rises with its
// own green width. With every match broken, a new box is offered for a
// rewarded video.
class ThrowMatchMiniGameManager : public MiniGameManager {
public:
    static constexpr const char* RewardedPlacement = "FlickMatchRewarded";
    static constexpr int HitScore = 50;

    // Editor links, set by the template.
    struct Links {
        Engine::Animator* MatchBoxAnimator = nullptr;
        Engine::Animator* MoneyStackAnimator = nullptr;
        FlickMatchBar* Bar = nullptr;
        Engine::Camera* Camera = nullptr;
        // The matches in the box, first to last; those past the level's
        // count stay hidden.
        std::vector<Engine::GameObject*> Matches;
        // The matchbox clips for 1, 2, ... matches (entry n - 1 for n).
        std::vector<std::shared_ptr<const Engine::AnimatorController>> MatchBoxControllers;
        // One width per match; activation takes them from the level of its
        // index when Levels is not empty.
        std::vector<int> BarPercentages;
        std::vector<GameMechBehaviours::MiniGames::TimingBarLevel> Levels;
    };

    ThrowMatchMiniGameManager() : MiniGameManager(MiniGameTypes::FlickMatch) {}

    void SetLinks(Links links) { _links = std::move(links); }

    Engine::Camera* MiniGameCamera() const override { return _links.Camera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return true; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    // The bar's answers to a tap.
    void CorrectTap();
    void FalseTap();

    int CurrentMatchCount() const { return _currentMatchCount; }
    int AllMatchCount() const { return _allMatchCount; }
    const std::vector<int>& BarPercentages() const { return _links.BarPercentages; }
    FlickMatchBar* Bar() const { return _links.Bar; }
    bool IsFinished() const { return _finished; }
    bool IsOfferOpen() const { return _offer.IsPending(); }

private:
    void OpenBar();
    // Phase 0 taps the bar's green zone, through the mini-game camera.
    void ShowTutorialHand();
    void FinishTutorialHand();
    void NextMatch();
    void OfferNewBox();
    void NewBox();
    void Finish(bool success);
    // The width of the match of that index; a level without widths logs
    // its error and plays half the bar.
    float PercentageOf(int matchIndex) const;

    Links _links;
    // On the manager's own object, taken at activation.
    Tutorial::EasyTutorialHandler* _easyTutorialHandler = nullptr;
    int _currentMatchCount = 0;
    int _allMatchCount = 0;
    SecondChanceOffer _offer;
    bool _finished = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames
