#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

enum class MoneyRunShape { Box, RoundedBox, Sphere, Capsule, Cylinder, Quad, Count };
enum class MoneyRunLook {
    Ground,
    Track,
    TrackLine,
    Rail,
    Skin,
    Shirt,
    Trousers,
    Dark,
    Note,
    Bundle,
    Band,
    Shredder,
    Hazard,
    Blade,
    Finish,
    Banner,
    Count,
};

// The run's meshes, materials and textures, drawn in code and shared by
// every renderer of the run; owned by its root, so they go with it.
class MoneyRunLooks : public KindLooks<MoneyRunShape, MoneyRunLook> {
public:
    using Shape = MoneyRunShape;
    using Look = MoneyRunLook;

protected:
    void Fill() override;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
