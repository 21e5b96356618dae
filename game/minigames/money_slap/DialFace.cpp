/*
 * Draws a dial's coloured fan on a pixel canvas and shows it through an unlit, transparent
 * material. Paint lays out the bands with the helpers below, which share one angle convention,
 * then moves the pixels into a texture that is reused on later calls. The material and renderer
 * are created on the first Paint, and the renderer takes the mesh pointer at that moment, so
 * SetMesh has to come before it.
 */
#include "game/minigames/money_slap/DialFace.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/money_slap/Indicator.h"

#include <cmath>
#include <vector>

namespace GameMechBehaviours::MiniGames::MoneySlap {
namespace {

using Engine::Color;
using Engine::Vec2;

// In canvas pixels from the pivot at (128, 16): the fan's top is at y = 152 of 160.
constexpr float InnerRadius = 52.0f;
constexpr float OuterRadius = 136.0f;

// The direction on the face for a needle angle measured from its start.
Vec2 Direction(float angle) {
    // Angle 0 lies 44 degrees left of up, 44 points straight up and 88 lies 44 degrees right.
    const float fromUp = glm::radians(MoneySlapLevels::SweepDegrees * 0.5f - angle);
    return Vec2(-std::sin(fromUp), std::cos(fromUp));
}

void Band(Engine::PixelCanvas& canvas, const Vec2& pivot, float from, float to, const Color& color) {
    if (to <= from) {
        return;
    }
    // Out along the outer arc and back along the inner one, so the points form one closed outline
    // that doesn't cross itself.
    std::vector<Vec2> points;
    // About one step per two degrees: a 12 degree band gets 7.
    const int steps = std::max(2, static_cast<int>((to - from) / 2.0f) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(pivot + Direction(a) * OuterRadius);
    }
    for (int i = steps; i >= 0; --i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(pivot + Direction(a) * InnerRadius);
    }
    canvas.FillPolygon(points, color);
}

} // namespace

DialFace::DialFace() = default;
DialFace::~DialFace() = default;

void DialFace::Paint(const IndicatorValues& values) {
    Engine::PixelCanvas canvas(TextureWidth, TextureHeight);
    const Vec2 pivot(TextureWidth * 0.5f, TextureHeight * PivotFromBottom);
    const Color red = Color::FromHex(0xe0433a);
    const Color yellow = Color::FromHex(0xf7c531);
    const Color green = Color::FromHex(0x2fa35f);
    const Color outline = Color::FromHex(0x20302a);
    // A dark rim first, so the bands read against any backdrop.
    Band(canvas, pivot, -2.0f, MoneySlapLevels::SweepDegrees + 2.0f, outline);
    canvas.FillCircle(pivot, InnerRadius + 4.0f, Color::FromHex(0xfff6dc));
    Band(canvas, pivot, 0.0f, values.yellow0, red);
    Band(canvas, pivot, values.yellow0, values.green, yellow);
    Band(canvas, pivot, values.green, values.yellow1, green);
    Band(canvas, pivot, values.yellow1, values.red1, yellow);
    Band(canvas, pivot, values.red1, MoneySlapLevels::SweepDegrees, red);
    canvas.FillCircle(pivot, 14.0f, outline);

    // A texture of the right size is refilled in place instead of being replaced.
    if (_texture && _texture->Width() == TextureWidth && _texture->Height() == TextureHeight) {
        canvas.CopyTo(*_texture);
    } else {
        _texture = canvas.ToTexture();
    }
    // Done once, as another pass would add a second renderer to the owner.
    if (!_material) {
        _material = std::make_unique<Engine::Material>();
        _material->Name = "DialFace";
        _material->Kind = Engine::Material::Shading::UnlitTexture;
        _material->BlendMode = Engine::Material::Blend::Transparent;
        Owner().AddComponent<Engine::MeshRenderer>(_mesh, _material.get());
    }
    // Set on each call because the texture may have just been replaced.
    _material->MainTexture = _texture.get();
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
