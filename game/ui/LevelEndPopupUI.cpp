/*
 * Runs the popup shown when a level ends, from filling in the result to asking for the next level.
 * OnBeforeOpen sends the analytics event and fills the texts, stars and badges; OnAfterOpen then
 * starts the opening tween and uses the _celebrates flag the first step left behind. Both
 * animations end with a tag that reaches OnAnimEventOccured, which schedules the automatic move or
 * closes the popup. The button and the timer meet in OnNextLevelClicked, where _clickEnabled lets
 * one of them through per opening.
 */
#include "game/ui/LevelEndPopupUI.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/ui/UIManager.h"
#include "services/analytics/TL_AnalyticsUtility.h"

#include <fmt/format.h>

namespace UI::Popups {

using Managers::LevelManager;

namespace {

const Engine::Color GainColor = Engine::Color::FromHex(0xffe58a);
const Engine::Color LossColor = Engine::Color::FromHex(0xff7466);
// A star not earned: the card's own green, a shade darker.
const Engine::Color UnearnedStarTint = Engine::Color{0.02f, 0.16f, 0.09f, 0.85f};

} // namespace

// The links must be set before this runs, because a detector or button that is null here gets no
// subscription later.
void LevelEndPopupUI::OnInitialize() {
    if (_links.EventTriggerDetector != nullptr) {
        _subscriptions.push_back(_links.EventTriggerDetector->AnimEventOccured.Subscribe(
            [this](const std::string& tag) { OnAnimEventOccured(tag); }));
    }
    // The next button moves on at once; the guard keeps it to one load.
    if (_links.NextLevelButton != nullptr) {
        _subscriptions.push_back(_links.NextLevelButton->OnClick.Subscribe([this] {
            Ctx().Trace().Write("ButtonClicked", {{"button", "NextLevel"}});
            OnNextLevelClicked();
        }));
    }
}

void LevelEndPopupUI::SendAnalyticEvent() {
    if (!LevelManager::HasSession()) {
        return;
    }
    const auto& session = LevelManager::Session();
    // The index counts from zero, so index 0 is reported as level 1, the same number the popup
    // shows.
    Vesperline::TransportLayer::TL_AnalyticsUtility::SendEventWithParameters(
        "GD_LevelComplete", {{"LevelNumber", session.CurrentLevelIndex() + 1},
                             {"LevelTag", GameMechBehaviours::Level::Enums::LevelIDName(session.CurrentLevelID())}});
}

void LevelEndPopupUI::OnBeforeOpen(const std::any& parameters) {
    SendAnalyticEvent();
    const int level = LevelManager::HasSession() ? LevelManager::Session().CurrentLevelIndex() + 1 : 1;
    if (_links.LevelText != nullptr) {
        _links.LevelText->SetText(fmt::format("Level {0}", level));
    }
    // The pointer form of any_cast gives null instead of throwing, so an empty parameter, or one
    // that isn't a bool, shows the failed result.
    const bool* success = std::any_cast<bool>(&parameters);
    ShowResult(success != nullptr && *success);
    OnLevelEndPopUpOpen.Raise();
}

// The order of the tests decides the edge cases. A won level with 0 gained and 0 lost meets lost
// == 0 first and earns three stars. 100 against 100 isn't more gained than lost, so it gets one
// star, as does 30 against 80; 0 against 50 reaches the last line.
LevelEndPopupUI::Result LevelEndPopupUI::ResultOf(bool success, int gained, int lost) {
    if (!success) {
        return {.Stars = 0, .Words = "Failed", .Celebrates = false};
    }
    if (lost == 0) {
        return {.Stars = 3, .Words = "Perfect!", .Celebrates = true};
    }
    if (gained > lost) {
        return {.Stars = 2, .Words = "Well done!", .Celebrates = true};
    }
    if (gained > 0) {
        return {.Stars = 1, .Words = "Completed", .Celebrates = false};
    }
    return {.Stars = 0, .Words = "Keep trying!", .Celebrates = false};
}

void LevelEndPopupUI::ShowResult(bool isSuccessful) {
    const auto& session = LevelManager::Session();
    const Result result = ResultOf(isSuccessful, session.PlayGained(), session.PlayLost());
    // Kept for OnAfterOpen, which starts the burst once the popup is open.
    _celebrates = result.Celebrates;
    if (_links.ResultText != nullptr) {
        _links.ResultText->SetText(result.Words);
    }
    if (_links.SuccessBadge != nullptr) {
        _links.SuccessBadge->SetActive(isSuccessful);
    }
    // An unearned star stays in its place, dark, so the count reads at a glance.
    for (std::size_t i = 0; i < _links.Stars.size(); ++i) {
        // With two stars earned, indexes 0 and 1 turn white and index 2 goes dark. Both colours
        // are set on every opening, so nothing stays from an earlier result.
        const bool earned = static_cast<int>(i) < result.Stars;
        _links.Stars[i]->SetColor(earned ? Engine::Colors::White : UnearnedStarTint);
    }
    if (_links.FailureBadge != nullptr) {
        _links.FailureBadge->SetActive(!isSuccessful);
    }
    if (_links.MoneyText != nullptr) {
        const int change = session.MoneyChange();
        // Only a gain needs its sign added: 120 shows as "+120", -50 brings its own minus, and 0
        // shows as "0" in the gain colour.
        _links.MoneyText->SetText(change > 0 ? fmt::format("+{0}", change) : fmt::format("{0}", change));
        _links.MoneyText->SetColor(change < 0 ? LossColor : GainColor);
    }
}

void LevelEndPopupUI::OnAfterOpen(const std::any& /*parameters*/) {
    if (_celebrates && Managers::UIManager::Instance() != nullptr) {
        Managers::UIManager::Instance()->ShowTransition(-1);
    }
    // The previous opening left this false; without the reset both the button and the timer would
    // be ignored.
    _clickEnabled = true;
    _openingFinished = false;
    PlayOpening();
}

void LevelEndPopupUI::OnAfterClose() {
    // Stops the tweens and the delayed move this popup still owns, so that none of them acts after
    // it has closed.
    Ctx().Tweens().CancelOwner(Owner().Id());
    OnLevelEndPopUpClose.Raise();
}

void LevelEndPopupUI::OnAnimEventOccured(const std::string& tag) {
    if (tag == "OpeningFinished") {
        _openingFinished = true;
        // The wait starts when the opening ends, so an untouched popup asks for the next level
        // about 0.5 + 1.0 = 1.5 seconds after it opened.
        Ctx().Tweens().DelayedCall(Owner(), NextLevelDelay, [this] { OnNextLevelClicked(); });
    } else if (tag == "ClosingFinished") {
        // CloseCurrentPopup takes no popup to close, so the IsOpen check keeps a late tag from
        // closing a different one.
        if (Managers::UIManager::Instance() != nullptr && IsOpen()) {
            Managers::UIManager::Instance()->CloseCurrentPopup();
        }
    }
}

void LevelEndPopupUI::OnNextLevelClicked() {
    if (!_clickEnabled) {
        return;
    }
    // Cleared before anything else happens, so a second call, even one made by a listener of
    // NextLevelClicked, returns at the top.
    _clickEnabled = false;
    if (_links.NextLevelButton != nullptr) {
        _links.NextLevelButton->SetInteractable(false);
    }
    Ctx().Trace().Write("PopupResult", {{"popup", Name(PopupType())}, {"result", "NextLevel"}});
    PlayEnd();
    NextLevelClicked.Raise();
}

// The opening: the card drops in and settles, then "OpeningFinished".
void LevelEndPopupUI::PlayOpening() {
    Ctx().Tweens().CancelOwner(Owner().Id());
    if (_links.NextLevelButton != nullptr) {
        _links.NextLevelButton->SetInteractable(true);
    }
    auto* group = Owner().GetComponent<Engine::CanvasGroup>();
    Engine::RectTransform* card = _links.Card != nullptr ? _links.Card->GetComponent<Engine::RectTransform>() : nullptr;
    Ctx().Tweens()
        .Value(0.0f, 1.0f, OpeningSeconds,
               [group, card](float t) {
                   if (group != nullptr) {
                       // t is the eased value. The alpha is full from t = 0.4, and OutBack carries
                       // t a little above 1 before it settles, so the alpha is capped while the
                       // card briefly grows past its full size.
                       group->SetAlpha(std::min(1.0f, t * 2.5f));
                   }
                   if (card != nullptr) {
                       card->SetScale(0.55f + 0.45f * t);
                   }
               })
        .SetEase(Engine::Ease::OutBack)
        .SetOwner(Owner())
        .SetOnComplete([this] {
            // With a detector the tag comes back through the event OnInitialize subscribed to;
            // without one the handler is called directly, so the popup moves on in both setups.
            if (_links.EventTriggerDetector != nullptr) {
                _links.EventTriggerDetector->OnAnimEvent("OpeningFinished");
            } else {
                OnAnimEventOccured("OpeningFinished");
            }
        });
}

// "End": the popup fades over the next level, then "ClosingFinished".
void LevelEndPopupUI::PlayEnd() {
    // The click may come during the opening or the wait after it. Cancelling first keeps the
    // opening from driving the same alpha and scale against the fade.
    Ctx().Tweens().CancelOwner(Owner().Id());
    auto* group = Owner().GetComponent<Engine::CanvasGroup>();
    Engine::RectTransform* card = _links.Card != nullptr ? _links.Card->GetComponent<Engine::RectTransform>() : nullptr;
    Ctx().Tweens()
        .Value(1.0f, 0.0f, ClosingSeconds,
               [group, card](float t) {
                   if (group != nullptr) {
                       group->SetAlpha(t);
                   }
                   if (card != nullptr) {
                       // InQuad starts slowly: halfway through the time t is still 0.75, which
                       // gives an alpha of 0.75 and a scale of 0.9625.
                       card->SetScale(0.85f + 0.15f * t);
                   }
               })
        .SetEase(Engine::Ease::InQuad)
        .SetOwner(Owner())
        .SetOnComplete([this] {
            if (_links.EventTriggerDetector != nullptr) {
                _links.EventTriggerDetector->OnAnimEvent("ClosingFinished");
            } else {
                OnAnimEventOccured("ClosingFinished");
            }
        });
}

} // namespace UI::Popups
