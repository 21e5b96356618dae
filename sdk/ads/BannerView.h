#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Scene;
}

namespace Sdk {

// A loaded banner as the mediation network draws it in a window: a bar of
// the banner's height (dp; 2.625 canvas units each, the phone's density) at
// the bottom centre of the screen, under the full-screen ads and dialogs.
class BannerView final : public Engine::Component {
public:
    // Canvas sort order: over every game screen, under the ad overlays.
    static constexpr int SortOrder = 900;
    static constexpr float UnitsPerDp = 2.625f;
    static constexpr float WidthDp = 320.0f;

    // The scene owns the returned view.
    static BannerView& Create(Engine::Scene& scene, const std::string& adUnitId, float heightDp);
    const std::string& AdUnitId() const { return _adUnitId; }

private:
    std::string _adUnitId;
};

} // namespace Sdk
