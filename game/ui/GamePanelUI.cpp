/*
 * Keeps the game panel in step with the level, the money and the settings by listening to events.
 * Opening the panel subscribes it to its own buttons and to the level, mini game, chest room and
 * level end events; closing it drops the latter group. A score event becomes a feedback bubble and
 * a floating amount, with the total in the counter following after a delay. Button presses are
 * passed on as events for others to act on, and the setting icons are then read back from
 * GameDataManager. Links may be null, and the part of the display that needs a missing one is
 * skipped.
 */
#include "game/ui/GamePanelUI.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataManager.h"
#include "game/core/LevelManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/meta/keys/RewardedKeysManager.h"
#include "game/ui/LevelEndPopupUI.h"

#include <fmt/format.h>

namespace UI::Panels {

using Managers::LevelManager;

void GamePanelUI::OnBeforeOpen(const std::any& /*parameters*/) {
    // The two lists are gathered once per opening, because OnMoneyMoved fades them each time a
    // banknote moves. A graphic added to a field later does not fade until the panel is opened
    // again.
    _takeGraphs = _links.TakeField != nullptr ? _links.TakeField->GetComponentsInChildren<Engine::Graphic>(true)
                                              : std::vector<Engine::Graphic*>{};
    _shredGraphs = _links.ShredField != nullptr ? _links.ShredField->GetComponentsInChildren<Engine::Graphic>(true)
                                                : std::vector<Engine::Graphic*>{};
    // OnBeforeClose clears the other list but not this one, so it is emptied here; otherwise a
    // second opening would subscribe each button twice and one press would count as two.
    _buttonSubscriptions.clear();
    if (_links.RefreshLevelButton != nullptr) {
        _buttonSubscriptions.push_back(_links.RefreshLevelButton->OnClick.Subscribe([this] { OnRefreshButtonClicked(); }));
    }
    if (_links.VibrateButton != nullptr) {
        _buttonSubscriptions.push_back(_links.VibrateButton->OnClick.Subscribe([this] { OnVibrateButtonPressed(); }));
    }
    if (_links.SoundButton != nullptr) {
        _buttonSubscriptions.push_back(_links.SoundButton->OnClick.Subscribe([this] { OnSoundButtonPressed(); }));
    }
    using Host = Managers::MiniGameSystemManager;
    _subscriptions.push_back(LevelManager::Scored.Subscribe([this](int score) { OnLevelSessionScored(score); }));
    _subscriptions.push_back(
        LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe([this](int change) { OnNonMiniGameRelatedScoreUpdated(change); }));
    _subscriptions.push_back(LevelManager::LevelRestarted.Subscribe([] {}));
    _subscriptions.push_back(LevelManager::LevelSessionStarted.Subscribe([this] { OnLevelSessionStarted(); }));
    _subscriptions.push_back(Host::MiniGameStartedWithHideRestartOption.Subscribe([this] { OnMiniGameStartedWithHideRestartOption(); }));
    _subscriptions.push_back(Host::MiniGameFinishedWithHideRestartOption.Subscribe([this] { OnMiniGameFinishedWithHideRestartOption(); }));
    _subscriptions.push_back(Managers::RewardedKeysManager::RewardedGameOpened.Subscribe([this] { OnRewardedGameOpened(); }));
    _subscriptions.push_back(Popups::LevelEndPopupUI::OnLevelEndPopUpOpen.Subscribe([this] { HideMenuOnLevelComplete(); }));
    _subscriptions.push_back(Popups::LevelEndPopupUI::OnLevelEndPopUpClose.Subscribe([this] { ShowMenuOnLevelCompleteClosed(); }));
    _subscriptions.push_back(
        GameMechBehaviours::GameItems::MoneyBehaviour::MoneyMoved.Subscribe([this](float position) { OnMoneyMoved(position); }));
    // The detectors' subscriptions go in the button list, so they outlast a close and are renewed
    // at the next opening.
    if (_links.PositiveFeedBackAnimEventTrigger != nullptr) {
        _buttonSubscriptions.push_back(_links.PositiveFeedBackAnimEventTrigger->AnimEventOccured.Subscribe(
            [this](const std::string& tag) { OnPositiveFeedBackAnimEventOccured(tag); }));
    }
    if (_links.NegativeFeedBackAnimEventTrigger != nullptr) {
        _buttonSubscriptions.push_back(_links.NegativeFeedBackAnimEventTrigger->AnimEventOccured.Subscribe(
            [this](const std::string& tag) { OnNegativeFeedBackAnimEventOccured(tag); }));
    }
    // The icons must match the stored settings from the start, as later they are refreshed only by
    // a press.
    HandleVibrateButtonState();
    HandleSoundButtonState();
}

void GamePanelUI::OnBeforeClose() { _subscriptions.clear(); }

void GamePanelUI::OnLevelSessionStarted() {
    // A position of 0 gives both hint zones an alpha of 0, so no hint is left over from the level
    // before.
    OnMoneyMoved(0.0f);
    // The session is read without a check, so this must run only while a level session exists.
    const auto& session = LevelManager::Session();
    if (_links.LevelText != nullptr) {
        // The index counts from 0, so index 0 is shown as "Level 1".
        _links.LevelText->SetText(fmt::format("Level {0}", session.CurrentLevelIndex() + 1));
    }
    if (_links.CurrentScoreText != nullptr) {
        _links.CurrentScoreText->SetText(fmt::format("{}", session.Score()));
    }
}

void GamePanelUI::OnLevelSessionScored(int score) {
    // A score of 0 counts as a miss: it brings the blame bubble and floats as "0".
    if (score <= 0) {
        ShowNegativeFeedBack();
        NegativeScoreAnimation(score);
    } else {
        ShowPositiveFeedBack();
        PositiveScoreAnimation(score);
    }
    OnMoneyMoved(0.0f);
}

void GamePanelUI::OnNonMiniGameRelatedScoreUpdated(int changeAmount) {
    // Unlike a level score, a change of 0 counts as a gain here and floats as "+0". No praise or
    // blame bubble is shown for these changes.
    if (changeAmount < 0) {
        NegativeScoreAnimation(changeAmount);
    } else {
        PositiveScoreAnimation(changeAmount);
    }
}

void GamePanelUI::ShowPositiveFeedBack() {
    // Both bubbles are needed even to show one, since each method also hides the other.
    if (_links.PositiveFeedback == nullptr || _links.NegativeFeedback == nullptr) {
        return;
    }
    // Both are switched off first, so praise and blame never overlap and the bubble is switched on
    // afresh even if it was still showing.
    _links.NegativeFeedback->SetActive(false);
    _links.PositiveFeedback->SetActive(false);
    if (_links.PositiveFeedbackText != nullptr && !_links.PositiveFeedbacks.empty()) {
        // The pick is used as an index, so this relies on Range leaving out its upper bound: with
        // 3 phrases it must give 0, 1 or 2. With no phrases the label keeps the text it has.
        const int pick = Ctx().GetRandom().Range(0, static_cast<int>(_links.PositiveFeedbacks.size()));
        _links.PositiveFeedbackText->SetText(_links.PositiveFeedbacks[static_cast<std::size_t>(pick)]);
    }
    _links.PositiveFeedback->SetActive(true);
    PlayFeedback(*_links.PositiveFeedback, _links.PositiveFeedBackAnimEventTrigger); // "Success"
}

void GamePanelUI::ShowNegativeFeedBack() {
    if (_links.PositiveFeedback == nullptr || _links.NegativeFeedback == nullptr) {
        return;
    }
    _links.PositiveFeedback->SetActive(false);
    _links.NegativeFeedback->SetActive(false);
    if (_links.NegativeFeedbackText != nullptr && !_links.NegativeFeedbacks.empty()) {
        const int pick = Ctx().GetRandom().Range(0, static_cast<int>(_links.NegativeFeedbacks.size()));
        _links.NegativeFeedbackText->SetText(_links.NegativeFeedbacks[static_cast<std::size_t>(pick)]);
    }
    _links.NegativeFeedback->SetActive(true);
    PlayFeedback(*_links.NegativeFeedback, _links.NegativeFeedBackAnimEventTrigger); // "Fail"
}

void GamePanelUI::PlayFeedback(Engine::GameObject& bubble, Utilities::AnimEventTriggerDetector* detector) {
    // The bubble pops in, wobbles and reports its end by the animation
    // event the editor's clip would send.
    Engine::RectTransform* rect = bubble.GetComponent<Engine::RectTransform>();
    // The delayed end call below belongs to the bubble too, so this drops the one from an earlier
    // showing. Without it, praise at 0 s and again at 0.8 s would be hidden at 1.1 s instead of
    // 1.9 s.
    Ctx().Tweens().CancelOwner(bubble.Id());
    if (rect != nullptr) {
        // The scale runs from 0.4 to 1, and OutBack carries it a little past 1 before it settles.
        Ctx().Tweens()
            .Value(0.0f, 1.0f, 0.25f, [rect](float t) { rect->SetScale(0.4f + 0.6f * t); })
            .SetEase(Engine::Ease::OutBack)
            .SetOwner(bubble);
    }
    // The call runs FeedbackSeconds later, when the bubble may no longer exist. The handle then
    // gives null and the end event is not sent.
    Engine::Handle<Engine::GameObject> handle = bubble.GetHandle();
    Ctx().Tweens().DelayedCall(bubble, FeedbackSeconds, [detector, handle] {
        if (detector != nullptr && handle.Get() != nullptr) {
            detector->OnAnimEvent("FeedBackAnimEnd");
        }
    });
}

void GamePanelUI::OnPositiveFeedBackAnimEventOccured(const std::string& tag) {
    // The tag must stay the same as the one PlayFeedback sends, or the bubble would remain on the
    // screen.
    if (tag == "FeedBackAnimEnd" && _links.PositiveFeedback != nullptr) {
        _links.PositiveFeedback->SetActive(false);
    }
}

void GamePanelUI::OnNegativeFeedBackAnimEventOccured(const std::string& tag) {
    if (tag == "FeedBackAnimEnd" && _links.NegativeFeedback != nullptr) {
        _links.NegativeFeedback->SetActive(false);
    }
}

void GamePanelUI::PlayScoreChange(Engine::Text& label) {
    // "Gain" / "Loss": the amount rises from under the total and fades.
    Engine::GameObject& object = label.Owner();
    object.SetActive(true);
    Engine::RectTransform& rect = label.Rect();
    // A second amount that comes while the label is still moving starts it over, instead of
    // leaving two tweens to fight over its position and alpha.
    Ctx().Tweens().CancelOwner(object.Id());
    const Engine::Vec2 start(0.0f, -110.0f);
    Engine::Text* text = &label;
    Ctx().Tweens()
        .Value(0.0f, 1.0f, ScoreLabelDelay,
               [text, &rect, start](float t) {
                   // The y position goes from -110 at the start to -170 at the end.
                   rect.SetAnchoredPosition(start + Engine::Vec2(0.0f, -60.0f * t));
                   // The label is opaque up to t = 0.6, then fades: at t = 0.8 the alpha is 0.2 /
                   // 0.4 = 0.5. As t is eased by OutQuad, 0.6 is reached after about 0.31 s of the
                   // 0.85 s, so the fade takes the larger part of the time.
                   text->SetAlpha(t < 0.6f ? 1.0f : (1.0f - t) / 0.4f);
               })
        .SetEase(Engine::Ease::OutQuad)
        .SetIgnoreTimeScale(true)
        .SetOwner(object)
        .SetOnComplete([&object] { object.SetActive(false); });
}

void GamePanelUI::ShowTotalLate(int target) {
    // Real time: chest money comes while the room holds the game's time,
    // and the counter must count it as the chests open, not on leaving.
    Engine::Text* total = _links.CurrentScoreText;
    // Each call sets its own delayed write and cancels no earlier one. Since the delay is the same
    // for each, they land in order: totals of 150 at 0 s and 170 at 0.3 s appear at 0.85 s and
    // 1.15 s. The owner is the panel, so restarting a floating label does not cancel the write.
    Ctx().Tweens()
        .DelayedCall(Owner(), ScoreLabelDelay,
                     [total, target] {
                         if (total != nullptr) {
                             total->SetText(fmt::format("{}", target));
                         }
                     })
        .SetIgnoreTimeScale(true);
}

void GamePanelUI::PositiveScoreAnimation(int score) {
    // The total is read from the session rather than added up here, so the session must already
    // hold the new amount when the event is raised. It is read now and carried along, so the late
    // write needs no session.
    const int target = LevelManager::Session().Score();
    if (_links.GainedScoreText != nullptr) {
        _links.GainedScoreText->SetText(fmt::format("+{0}", score));
        Managers::SoundManager::Play(Managers::Sounds::Coin);
        // The sound gets the same constant as the label's movement and the counter's delay, so a
        // change to ScoreLabelDelay shifts the three together.
        Managers::SoundManager::PlayCountUp(ScoreLabelDelay, false);
        PlayScoreChange(*_links.GainedScoreText);
    }
    ShowTotalLate(target);
}

void GamePanelUI::NegativeScoreAnimation(int score) {
    const int target = LevelManager::Session().Score();
    if (_links.LostScoreText != nullptr) {
        // A negative number brings its own minus sign, so the format adds none: -20 is shown as
        // "-20".
        _links.LostScoreText->SetText(fmt::format("{0}", score));
        PlayScoreChange(*_links.LostScoreText);
    }
    ShowTotalLate(target);
}

void GamePanelUI::SetAlphas(const std::vector<Engine::Graphic*>& graphics, float alpha) {
    for (Engine::Graphic* graphic : graphics) {
        graphic->SetAlpha(alpha);
    }
}

void GamePanelUI::OnMoneyMoved(float moneyPos) {
    // The sign picks the zone and the size gives its alpha: 0.7 shows the take zone at 0.7 and
    // hides the shred zone, while -0.4 shows the shred zone at 0.4 and hides the take zone. Zero
    // goes to the else branch and hides both.
    if (moneyPos > 0.0f) {
        SetAlphas(_shredGraphs, 0.0f);
        SetAlphas(_takeGraphs, moneyPos);
    } else {
        SetAlphas(_shredGraphs, -moneyPos);
        SetAlphas(_takeGraphs, 0.0f);
    }
}

Engine::GameObject* GamePanelUI::RestartButtonRoot() const {
    if (_links.RefreshLevelButton == nullptr) {
        return nullptr;
    }
    // The whole button: its face and the lip behind it.
    Engine::GameObject& face = _links.RefreshLevelButton->Owner();
    // Callers switch the returned object on and off with whatever is under it, so the parent must
    // hold nothing but this button. A face with no parent is switched by itself.
    return face.Parent() != nullptr ? face.Parent() : &face;
}

void GamePanelUI::OnMiniGameStartedWithHideRestartOption() {
    if (Engine::GameObject* button = RestartButtonRoot()) {
        button->SetActive(false);
    }
}

void GamePanelUI::OnMiniGameFinishedWithHideRestartOption() {
    if (Engine::GameObject* button = RestartButtonRoot()) {
        button->SetActive(true);
    }
}

void GamePanelUI::OnRewardedGameOpened() {
    Engine::GameObject* root = RestartButtonRoot();
    if (root == nullptr) {
        return;
    }
    Engine::GameObject& button = *root;
    // A mini game may already have hidden the button. The state is remembered so that closing the
    // room does not bring it back in the middle of that game.
    const bool wasActive = button.ActiveSelf();
    button.SetActive(false);
    const Engine::Handle<Engine::GameObject> handle = button.GetHandle();
    // The callback holds a handle rather than the button itself, so a button destroyed while the
    // room is open is skipped. The subscription is kept in a member because it has to outlive this
    // call.
    _roomClosed = Managers::RewardedKeysManager::RewardedGameClosed.SubscribeOnce([handle, wasActive] {
        if (Engine::GameObject* restored = handle.Get()) {
            restored->SetActive(wasActive);
        }
    });
}

void GamePanelUI::HideMenuOnLevelComplete() {
    if (_links.MenuObjects != nullptr) {
        // The group is switched as a whole, so a button hidden on its own beneath it is still
        // hidden when the popup closes and the menu returns.
        _links.MenuObjects->SetActive(false);
    }
}

void GamePanelUI::ShowMenuOnLevelCompleteClosed() {
    if (_links.MenuObjects != nullptr) {
        _links.MenuObjects->SetActive(true);
    }
}

void GamePanelUI::OnRefreshButtonClicked() {
    Ctx().Trace().Write("ButtonClicked", {{"button", "Restart"}});
    RestartLevelClicked.Raise();
}

void GamePanelUI::OnVibrateButtonPressed() {
    Ctx().Trace().Write("ButtonClicked", {{"button", "Vibration"}});
    // The listener must have changed the setting by the time Raise returns, because the icons are
    // read right after it. In the other order they would show the state before the press.
    VibrationButtonClicked.Raise();
    HandleVibrateButtonState();
}

void GamePanelUI::OnSoundButtonPressed() {
    Ctx().Trace().Write("ButtonClicked", {{"button", "Sound"}});
    // The same order holds as for the vibration button: raise first, then read the setting.
    SoundButtonClicked.Raise();
    HandleSoundButtonState();
}

namespace {

// A setting's two icons: the on icon exactly when it is on.
void ShowSetting(Engine::GameObject* on, Engine::GameObject* off, bool enabled) {
    if (on != nullptr) {
        on->SetActive(enabled);
    }
    if (off != nullptr) {
        off->SetActive(!enabled);
    }
}

} // namespace

void GamePanelUI::HandleSoundButtonState() {
    // The panel keeps no copy of the setting, so this can be called at any time to bring the icons
    // back in line.
    ShowSetting(_links.SoundOn, _links.SoundOff, Managers::GameDataManager::IsSoundEnabled());
}

void GamePanelUI::HandleVibrateButtonState() {
    ShowSetting(_links.VibrateOn, _links.VibrateOff, Managers::GameDataManager::IsVibrateEnabled());
}

} // namespace UI::Panels
