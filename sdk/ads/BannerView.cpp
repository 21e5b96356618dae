/*
 * Builds a banner as its own canvas root holding a coloured bar and a text label, with sizes
 * converted from dp to canvas units.
 */
#include "sdk/ads/BannerView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ads/OverlayWidgets.h"

namespace Sdk {
namespace {

namespace W = OverlayWidgets;

constexpr Engine::Color Creative{0.96f, 0.78f, 0.18f, 1.0f};
constexpr Engine::Color Ink{0.12f, 0.10f, 0.05f, 1.0f};

} // namespace

BannerView& BannerView::Create(Engine::Scene& scene, const std::string& adUnitId, float heightDp) {
    Engine::GameObject& root = scene.CreateObject("BannerAd");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SortOrder = SortOrder;
    canvas.MatchWidthOrHeight = 0.0f;
    auto& view = root.AddComponent<BannerView>();
    view._adUnitId = adUnitId;
    // At 2.625 units per dp the 320 dp width becomes 840 units, and a 50 dp height becomes 131.25.
    const Engine::Vec2 size(WidthDp * UnitsPerDp, heightDp * UnitsPerDp);
    // Node places the centre, so raising it by half the height rests the bar's lower edge on the
    // bottom of the screen.
    Engine::GameObject& bar = W::Node(root, "Banner", Engine::Vec2(0.5f, 0.0f), Engine::Vec2(0.0f, size.y * 0.5f), size);
    // A banner takes the taps that land on it, as a real one opens its ad.
    W::AddPanel(bar, Creative, 0.0f).RaycastTarget = true;
    Engine::GameObject& label = W::Node(bar, "Label", Engine::Vec2(0.5f), Engine::Vec2(0.0f), size);
    W::AddLabel(label, "Simulated banner", size.y * 0.42f, Ink).Wrap = false;
    return view;
}

} // namespace Sdk
