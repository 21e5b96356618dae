#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneySlap {

struct IndicatorValues;

// The coloured fan of one dial, drawn from its thresholds: red at both ends,
// yellow beside the green band. The needle's pivot is the bottom centre of
// the face, PivotFromBottom of its height up.
class DialFace : public Engine::Component {
public:
    static constexpr int TextureWidth = 256;
    static constexpr int TextureHeight = 160;
    static constexpr float PivotFromBottom = 0.1f;

    DialFace();
    ~DialFace() override;

    // The quad to draw on; shared, owned by the looks.
    void SetMesh(const Engine::Mesh* mesh) { _mesh = mesh; }
    // Redraws the face; the needle's start lies SweepDegrees / 2 left of up.
    void Paint(const IndicatorValues& values);

private:
    const Engine::Mesh* _mesh = nullptr;
    std::unique_ptr<Engine::Texture> _texture;
    std::unique_ptr<Engine::Material> _material;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
