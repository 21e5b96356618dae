/*
 * Builds a full-screen simulated ad out of scene objects and runs it until the player closes it.
 * Create lays out the widgets, stores the callback and sets the first label; Update then counts
 * the time down and reveals the close button at zero; a click on that button leads to Close, which
 * reports how the ad ended. The remaining time is the one state behind the label, the button and
 * the result.
 */
#include "sdk/ads/AdOverlay.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ads/OverlayWidgets.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Sdk {
namespace {

using Engine::Vec2;
namespace W = OverlayWidgets;

constexpr Engine::Color Backdrop{0.02f, 0.02f, 0.05f, 1.0f};
constexpr Engine::Color InterstitialCreative{0.16f, 0.36f, 0.72f, 1.0f};
constexpr Engine::Color RewardedCreative{0.55f, 0.22f, 0.62f, 1.0f};
constexpr Engine::Color CloseFace{0.25f, 0.25f, 0.28f, 1.0f};
constexpr Engine::Color Faint{1.0f, 1.0f, 1.0f, 0.75f};

} // namespace

AdOverlay& AdOverlay::Create(Engine::Scene& scene, const IAdPresenter::AdShow& show,
                             std::function<void(IAdPresenter::AdEnd)> closed) {
    const bool rewarded = show.Format == AdFormat::Rewarded;
    Engine::GameObject& root = W::MakeRoot(scene, "AdOverlay", Backdrop);
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay._show = show;
    overlay._closed = std::move(closed);
    // A negative length becomes zero, so such an ad is over at once: its close button is there
    // from the start and the label shows the final text.
    overlay._remaining = std::max(0.0, show.Seconds);

    Engine::GameObject& creative = W::Node(root, "Creative", Vec2(0.5f), Vec2(0.0f, -40.0f), Vec2(900.0f, 1250.0f));
    W::AddPanel(creative, rewarded ? RewardedCreative : InterstitialCreative, 48.0f);
    Engine::GameObject& title = W::Node(creative, "Title", Vec2(0.5f), Vec2(0.0f, 220.0f), Vec2(820.0f, 200.0f));
    W::AddLabel(title, "Simulated ad", 110.0f, Engine::Colors::White);
    Engine::GameObject& kind = W::Node(creative, "Kind", Vec2(0.5f), Vec2(0.0f, 60.0f), Vec2(820.0f, 110.0f));
    W::AddLabel(kind, rewarded ? "Rewarded video" : "Interstitial", 70.0f, Faint);
    Engine::GameObject& unit = W::Node(creative, "AdUnit", Vec2(0.5f), Vec2(0.0f, -420.0f), Vec2(820.0f, 80.0f));
    W::AddLabel(unit, show.AdUnitId, 40.0f, Faint).Wrap = false;
    Engine::GameObject& hint = W::Node(creative, "Hint", Vec2(0.5f), Vec2(0.0f, -160.0f), Vec2(780.0f, 260.0f));
    W::AddLabel(hint, rewarded ? "Watch to the end for your reward" : "Back to the game soon", 56.0f,
                Engine::Colors::White);

    Engine::GameObject& countdown = W::Node(root, "Countdown", Vec2(0.0f, 1.0f), Vec2(260.0f, -130.0f), Vec2(440.0f, 120.0f));
    W::AddPanel(countdown, CloseFace, 40.0f).RaycastTarget = false;
    Engine::GameObject& countdownText = scene.CreateObject("Label", &countdown);
    countdownText.AddComponent<Engine::RectTransform>().Stretch();
    // ShowCountdown writes through this pointer, so it must be set before the first call at the
    // end of Create. The text starts empty because that call fills it in.
    overlay._countdown = &W::AddLabel(countdownText, "", 54.0f, Engine::Colors::White);
    overlay._countdown->Wrap = false;

    const W::ButtonParts close =
        W::MakeButton(root, "Close", Vec2(1.0f, 1.0f), Vec2(-120.0f, -130.0f), Vec2(130.0f, 130.0f), CloseFace, "X", 72.0f);
    overlay._close = close.Button;
    overlay._closeObject = close.Object;
    // The handler refers to the component, and the subscription is stored in that same component
    // rather than in a local, which would be gone when Create returns.
    overlay._closeClicked = close.Button->OnClick.Subscribe([&overlay] { overlay.Close(); });
    // An interstitial can only be closed once it is over.
    close.Object->SetActive(rewarded || overlay.IsCountdownOver());
    overlay.ShowCountdown();
    return overlay;
}

// Does nothing once the time is up, so the final label is written once, in the frame that reaches
// zero.
void AdOverlay::Update() {
    if (_remaining <= 0.0) {
        return;
    }
    // Unscaled time keeps the ad running while the game's time scale is zero. The clamp makes the
    // last step land exactly on zero: 0.01 left minus a frame of 0.016 gives 0, not -0.006.
    _remaining = std::max(0.0, _remaining - static_cast<double>(Ctx().GetTime().UnscaledDeltaTime()));
    if (IsCountdownOver()) {
        // For a rewarded ad the button is active already, so this matters only for an
        // interstitial.
        _closeObject->SetActive(true);
    }
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    // Rounds up, so 4.2 seconds left shows 5 and 0.3 shows 1; the label never counts 0 while the
    // ad is still running.
    const int seconds = static_cast<int>(std::ceil(_remaining));
    if (_show.Format == AdFormat::Rewarded) {
        _countdown->SetText(IsCountdownOver() ? std::string("Reward earned") : fmt::format("Reward in {}", seconds));
    } else {
        _countdown->SetText(IsCountdownOver() ? std::string("Ad over") : fmt::format("Ad ends in {}", seconds));
    }
}

// An empty callback marks the ad as already closed, so a second click does not report again. A
// rewarded ad closed with 2 seconds left reports ClosedEarly, and one closed at zero reports
// WatchedToEnd.
void AdOverlay::Close() {
    if (!_closed) {
        return;
    }
    // Taken out first: the callback may show the next ad or tear things down.
    auto closed = std::move(_closed);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly for
    // the check above to work.
    _closed = nullptr;
    GetScene().Destroy(Owner());
    closed(IsCountdownOver() ? IAdPresenter::AdEnd::WatchedToEnd : IAdPresenter::AdEnd::ClosedEarly);
}

} // namespace Sdk
