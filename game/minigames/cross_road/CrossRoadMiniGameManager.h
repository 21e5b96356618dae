#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/SecondChanceOffer.h"

#include <vector>

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace GameMechBehaviours::MiniGames::CrossRoad {

class CrossRoadCamera;
class CrossRoadLevelData;
class CrossRoadSuitcase;
class RoadMoney;

// Banknotes queue at the near side of a road of shredder cars; each tap on
// the road button moves the front one a step. Three delivered into the
// suitcase win. When too few banknotes are left for three, a rewarded
// video may restart the level.
class CrossRoadMiniGameManager : public MiniGameManager {
public:
    static constexpr int Needed = 3;
    static constexpr const char* RewardedPlacement = "CrossRoadRewarded";
    static constexpr float TutorialDelay = 2.0f;
    static constexpr float FinishDelay = 1.5f;
    static constexpr float CameraResetDelay = 0.5f;
    static constexpr float QueueMoveTime = 0.25f;
    // The popup waits for the shredding to be seen.
    static constexpr float OfferDelay = 1.0f;
    static constexpr float SuitcaseBehindFinish = 1.2f;

    CrossRoadMiniGameManager() : MiniGameManager(MiniGameTypes::CrossRoad) {}

    struct Links {
        Engine::Camera* MainCamera = nullptr;
        std::vector<Engine::Template> LevelPrefabs;
        CrossRoadSuitcase* Suitcase = nullptr;
    };
    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    Engine::Camera* MiniGameCamera() const override { return _links.MainCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    // The road button's tap.
    void JumpCurrentMoney();
    // The banknote in play landed on the finish line.
    void ChangeToNextMoney();
    // A car caught the banknote; anything but the banknote in play is ignored.
    void HitCar(RoadMoney& money);
    void OpenUpRewardedUI();

    bool IsInPlay(const RoadMoney& money) const { return !_gameFinished && &money == _currentMoney; }
    RoadMoney* CurrentMoney() const { return _currentMoney; }
    CrossRoadLevelData* LevelData() const { return _crossRoadLevelData; }
    CrossRoadCamera* Camera() const { return _crossRoadCamera; }
    CrossRoadSuitcase* Suitcase() const { return _links.Suitcase; }
    int CurrentMoneyIndex() const { return _currentMoneyIndex; }
    int MoneyCounter() const { return _moneyCounter; }
    bool IsGameFinished() const { return _gameFinished; }
    bool IsOfferingSecondChance() const { return _offer.IsPending(); }
    bool IsFinished() const { return _finished; }
    // The template the session's index was mapped to.
    int PlayedLevel() const { return _playedLevel; }

private:
    void BringNextMoney();
    void Deliver(RoadMoney& money, int slot);
    void Finish(bool success);
    int MoneyCount() const;

    Links _links;
    CrossRoadLevelData* _crossRoadLevelData = nullptr;
    RoadMoney* _currentMoney = nullptr;
    CrossRoadCamera* _crossRoadCamera = nullptr;
    Tutorial::EasyTutorialHandler* _easyTutorialHandler = nullptr;
    Engine::Vec3 _startPos{0.0f};
    std::vector<Engine::Vec3> _otherMoneyPos;
    int _currentMoneyIndex = 0;
    int _moneyCounter = 0;
    int _playedLevel = 0;
    bool _gameFinished = false;
    bool _finished = false;
    GameMechBehaviours::MiniGames::SecondChanceOffer _offer;
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
