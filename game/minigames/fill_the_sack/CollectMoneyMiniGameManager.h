#pragma once

#include "game/minigames/fill_the_sack/CollectMoneyLevelData.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/SecondChanceOffer.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace FillTheSack {

class MoneyPour;
class MoneySack;

// Fill the sack: a pipe pours notes, the player slides the sack under the
// stream. Five sixths caught by the end of the pour win; otherwise the sack
// shows its failure and a rewarded video may buy the level again.
class CollectMoneyMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    static constexpr const char* RewardedPlacement = "CollectMoney";
    static constexpr float TutorialDelay = 2.0f;
    static constexpr float EndDelay = 1.0f;
    static constexpr float FinishDelay = 3.0f;

    struct Links {
        Engine::Camera* MainCamera = nullptr;
        Engine::Animator* PipeAnimator = nullptr;
        MoneySack* Sack = nullptr;
        MoneyPour* Pour = nullptr;
        // Phase 0 slides the bucket to one side and back.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* EasyTutorialHandler = nullptr;
        std::vector<CollectMoneyLevelData> LevelData;
    };

    CollectMoneyMiniGameManager() : MiniGameManager(MiniGameTypes::FillTheSack) {}
    ~CollectMoneyMiniGameManager() override;

    void SetLinks(Links links) { _links = std::move(links); }
    static CollectMoneyMiniGameManager* Instance() { return _instance; }

    Engine::Camera* MiniGameCamera() const override { return _links.MainCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    // The first touch: the pipe's pour state plays, once.
    void StartGame();
    // The pour state has played: the level is decided.
    void OnAnimationEnd();
    void OpenUpRewardedUI();

    int LevelIndex() const { return _levelIndex; }
    const CollectMoneyLevelData& Level() const;
    bool IsGameStarted() const { return _gameStarted; }
    bool IsRewardedUIOpened() const { return _rewardedUIOpened; }
    bool IsFinished() const { return _finished; }
    MoneySack* Sack() const { return _links.Sack; }

private:
    void Finish(bool success);

    static inline CollectMoneyMiniGameManager* _instance = nullptr;

    Links _links;
    int _levelIndex = 0;
    bool _rewardedUIOpened = false;
    bool _gameStarted = false;
    bool _pourEnded = false;
    bool _finished = false;
    GameMechBehaviours::MiniGames::SecondChanceOffer _offer;
};

} // namespace FillTheSack
