/*
 * Decides when the player is asked for a rating and carries the prompt from opening to closing.
 * Enable counts an offer and, when one is due, opens the overlay through the UI manager. The open
 * hooks then reset the flags and play the opening, and either button goes through Disable to the
 * ending animation, whose completion closes the overlay. The state and both counters live in the
 * key-value store, so what one call writes decides what later ones do.
 */
#include "game/ui/AndroidRateUs.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfig.h"
#include "game/ui/UIManager.h"
#include "services/rating/IRatingSystem.h"
#include "services/transportlayer/TransportLayer.h"

namespace UI::Overlays {

void AndroidRateUs::OnInitialize() {
    // The editor binds the rate button.
    if (_links.RateButton != nullptr) {
        // Made once and kept between openings, unlike the no-thanks subscription, so
        // OnRateUsClicked has to check IsOpen itself.
        _rate = _links.RateButton->OnClick.Subscribe([this] { OnRateUsClicked(); });
    }
}

void AndroidRateUs::Enable() {
    Engine::KeyValueStore& store = Ctx().Store();
    if (store.GetInt(StateKey, 0) != static_cast<int>(State::MayOffer)) {
        return;
    }
    const int attempts = store.GetInt(AttemptCountKey, 0);
    // Counted even when nothing is shown, because the spacing below is measured in offers, not in
    // shows.
    store.SetInt(AttemptCountKey, attempts + 1);
    const int every = Managers::GameConfig::RateUsShowInEachXCall();
    // With a setting of 3, offers 0, 3 and 6 are due. A setting of 0 allows only the very first
    // offer and must be tested first, or the modulo would divide by zero.
    const bool due = every == 0 ? attempts == 0 : attempts % every == 0;
    Ctx().Trace().Write("RateUsOffered", {{"attempt", attempts}, {"shown", due}});
    if (!due) {
        return;
    }
    if (Managers::UIManager::Instance() != nullptr) {
        Managers::UIManager::Instance()->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI, {});
    }
    const int shows = store.GetInt(ShowCountKey, 0) + 1;
    store.SetInt(ShowCountKey, shows);
    // With a maximum of 3, the third show stores ShownMaximum, and later calls return at the top
    // without counting.
    if (shows >= _links.MaxShowCount) {
        store.SetInt(StateKey, static_cast<int>(State::ShownMaximum));
    }
}

void AndroidRateUs::OnBeforeOpen(const std::any& /*parameters*/) {
    _ready = false;
    _ending = false;
    if (_links.NoThanksButton != nullptr) {
        _noThanks = _links.NoThanksButton->OnClick.Subscribe([this] { OnNoThanksClicked(); });
    }
}

void AndroidRateUs::OnAfterOpen(const std::any& /*parameters*/) { Animate(true); } // "Rate_Us_Opening"

void AndroidRateUs::OnBeforeClose() {
    _noThanks.Reset();
    Ctx().Tweens().CancelOwner(Owner().Id());
}

void AndroidRateUs::OnRateUsClicked() {
    if (_ending || !IsOpen()) {
        return;
    }
    Ctx().Trace().Write("PopupResult", {{"overlay", Name(OverlayType())}, {"result", "Rate"}});
    if (Vesperline::TransportLayer::TransportLayer::RatingSystem != nullptr) {
        Vesperline::TransportLayer::TransportLayer::RatingSystem->Rate();
    }
    Ctx().Store().SetInt(StateKey, static_cast<int>(State::Rated));
    Disable();
}

void AndroidRateUs::OnNoThanksClicked() {
    if (_ending || !IsOpen()) {
        return;
    }
    Ctx().Trace().Write("PopupResult", {{"overlay", Name(OverlayType())}, {"result", "NoThanks"}});
    Disable();
}

void AndroidRateUs::Disable() {
    if (_ending) {
        return;
    }
    // Set before the animation starts, so a second tap during the ending is ignored and only one
    // choice is acted on.
    _ending = true;
    _ready = false;
    Animate(false); // "Rate_Us_Ending", then close
}

void AndroidRateUs::Animate(bool opening) {
    // Opening and ending drive the same alpha and scale, and the buttons already respond during
    // the opening, so the earlier tween must go first.
    Ctx().Tweens().CancelOwner(Owner().Id());
    auto* group = Owner().GetComponent<Engine::CanvasGroup>();
    Engine::RectTransform* card = _links.Card != nullptr ? _links.Card->GetComponent<Engine::RectTransform>() : nullptr;
    const float from = opening ? 0.0f : 1.0f;
    const float to = opening ? 1.0f : 0.0f;
    Ctx().Tweens()
        .Value(from, to, opening ? OpeningSeconds : EndingSeconds,
               [group, card](float t) {
                   if (group != nullptr) {
                       group->SetAlpha(t);
                   }
                   if (card != nullptr) {
                       // The card grows from 0.7 to full size. OutBack overshoots, so a t of 1.1
                       // briefly gives 1.03.
                       card->SetScale(0.7f + 0.3f * t);
                   }
               })
        .SetEase(opening ? Engine::Ease::OutBack : Engine::Ease::InQuad)
        .SetIgnoreTimeScale(true)
        .SetOwner(Owner())
        .SetOnComplete([this, opening] {
            if (opening) {
                _ready = true;
            } else if (Managers::UIManager::Instance() != nullptr &&
                       Managers::UIManager::Instance()->IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI)) {
                Managers::UIManager::Instance()->CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI, {});
            }
        });
}

} // namespace UI::Overlays
