#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// The scene's directional light: it shines along its object's forward.
// The first active one is used; lit materials also get the render
// system's ambient colour.
class Light : public Component {
public:
    Color LightColor = Colors::White;
    float Intensity = 1.0f;
};

} // namespace Engine
