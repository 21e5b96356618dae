/*
 * Moves a burst of UI images by formula, with no positions stored between frames. Opening draws a
 * random direction, speed, delay, lifetime and spin for each piece; Update then works out place,
 * width and alpha from the elapsed unscaled time. Images and states share an index, so the images
 * must be set before opening.
 */
#include "game/ui/GreenMoneyTransitionParticleUI.h"

#include "engine/app/Context.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace UI::Transition {

void GreenMoneyTransitionParticleUI::OnAfterOpen(const std::any& parameters) {
    _elapsed = 0.0f;
    _state.assign(_pieces.size(), Piece{});
    Engine::Random& random = Ctx().GetRandom();
    for (Piece& piece : _state) {
        // Upward fan, so the pieces rise and fall back through the popup.
        const float angle = random.Range(0.25f, 0.75f) * 3.14159265f;
        const float speed = _particleSystem.Speed * random.Range(0.55f, 1.0f);
        // The angle lies between 45 and 135 degrees.
        piece.Velocity = Engine::Vec2(std::cos(angle), std::sin(angle)) * speed;
        piece.Delay = random.Range(0.0f, _particleSystem.Duration);
        piece.Lifetime = random.Range(0.7f, 1.0f) * _particleSystem.MaxStartLifetime;
        piece.Spin = random.Range(0.6f, 1.4f);
    }
    // Hides pieces still waiting for their delay before the base class continues.
    Update();
    TransitionParticleUI::OnAfterOpen(parameters);
}

void GreenMoneyTransitionParticleUI::Update() {
    _elapsed += Ctx().GetTime().UnscaledDeltaTime();
    for (std::size_t i = 0; i < _pieces.size() && i < _state.size(); ++i) {
        const Piece& piece = _state[i];
        Engine::Image& image = *_pieces[i];
        const float t = _elapsed - piece.Delay;
        const bool alive = t >= 0.0f && t < piece.Lifetime;
        // Fades slowly at first: halfway through its life a piece still has alpha 0.75.
        image.SetAlpha(alive ? 1.0f - (t / piece.Lifetime) * (t / piece.Lifetime) : 0.0f);
        if (!alive) {
            continue;
        }
        const Engine::Vec2 position = piece.Velocity * t - Engine::Vec2(0.0f, 0.5f * _particleSystem.Gravity * t * t);
        image.Rect().SetAnchoredPosition(position);
        // Flipping through the air: the width breathes with the spin.
        image.Rect().SetScale(Engine::Vec2(std::abs(std::cos(t * 6.0f * piece.Spin)) * 0.8f + 0.2f, 1.0f));
    }
}

} // namespace UI::Transition
