#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/core/ExternalEvents.h"
#include "game/ui/PanelUI.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Graphic;
class Text;
} // namespace Engine
namespace Utilities {
class AnimEventTriggerDetector;
}

namespace UI::Panels {

// The one panel, open for the whole run: level number, money total with a
// floating signed change, praise and blame bubbles, the restart and
// vibration buttons, and the two hint zones of the game-field levels that
// fade in as a banknote is dragged toward them.
class GamePanelUI : public PanelUI {
public:
    // The level manager and the progress store listen on these (they are
    // the same events start-up already wires).
    static inline Engine::Event<>& VibrationButtonClicked = Managers::ExternalEvents::VibrationButtonClicked;
    static inline Engine::Event<>& SoundButtonClicked = Managers::ExternalEvents::SoundButtonClicked;
    static inline Engine::Event<>& RestartLevelClicked = Managers::ExternalEvents::RestartLevelClicked;

    static constexpr float ScoreLabelDelay = 0.85f;
    // Seconds a praise or blame bubble stays before its end event.
    static constexpr float FeedbackSeconds = 1.1f;

    // What the editor sets on the panel.
    struct Links {
        Engine::Text* LevelText = nullptr;
        Engine::Text* CurrentScoreText = nullptr;
        Engine::Text* GainedScoreText = nullptr;
        Engine::Text* LostScoreText = nullptr;
        Engine::Text* PositiveFeedbackText = nullptr;
        Engine::GameObject* PositiveFeedback = nullptr;
        Utilities::AnimEventTriggerDetector* PositiveFeedBackAnimEventTrigger = nullptr;
        Engine::Text* NegativeFeedbackText = nullptr;
        Engine::GameObject* NegativeFeedback = nullptr;
        Utilities::AnimEventTriggerDetector* NegativeFeedBackAnimEventTrigger = nullptr;
        std::vector<std::string> PositiveFeedbacks;
        std::vector<std::string> NegativeFeedbacks;
        Engine::Button* RefreshLevelButton = nullptr;
        Engine::Button* VibrateButton = nullptr;
        Engine::GameObject* VibrateOn = nullptr;
        Engine::GameObject* VibrateOff = nullptr;
        Engine::Button* SoundButton = nullptr;
        Engine::GameObject* SoundOn = nullptr;
        Engine::GameObject* SoundOff = nullptr;
        Engine::GameObject* MenuObjects = nullptr;
        Engine::GameObject* TakeField = nullptr;
        Engine::GameObject* ShredField = nullptr;
    };

    GamePanelUI() : PanelUI(PanelTypes::GamePanel) {}
    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    void OnLevelSessionStarted();
    void OnLevelSessionScored(int score);
    void OnNonMiniGameRelatedScoreUpdated(int changeAmount);
    void ShowPositiveFeedBack();
    void ShowNegativeFeedBack();
    void OnPositiveFeedBackAnimEventOccured(const std::string& tag);
    void OnNegativeFeedBackAnimEventOccured(const std::string& tag);
    void PositiveScoreAnimation(int score);
    void NegativeScoreAnimation(int score);
    // The counter shows the target total once the floating amount has risen.
    void ShowTotalLate(int target);
    void OnMoneyMoved(float moneyPos);
    Engine::GameObject* RestartButtonRoot() const;
    void OnMiniGameStartedWithHideRestartOption();
    void OnMiniGameFinishedWithHideRestartOption();
    // The restart button hides while the chest room is shown and comes back
    // as it was.
    void OnRewardedGameOpened();
    void HideMenuOnLevelComplete();
    void ShowMenuOnLevelCompleteClosed();
    void OnRefreshButtonClicked();
    void OnVibrateButtonPressed();
    void HandleVibrateButtonState();
    void OnSoundButtonPressed();
    void HandleSoundButtonState();

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& /*parameters*/) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void PlayFeedback(Engine::GameObject& bubble, Utilities::AnimEventTriggerDetector* detector);
    void PlayScoreChange(Engine::Text& label);
    static void SetAlphas(const std::vector<Engine::Graphic*>& graphics, float alpha);

    Links _links;
    std::vector<Engine::Graphic*> _takeGraphs;
    std::vector<Engine::Graphic*> _shredGraphs;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Engine::Subscription> _buttonSubscriptions;
    Engine::Subscription _roomClosed;
};

} // namespace UI::Panels
