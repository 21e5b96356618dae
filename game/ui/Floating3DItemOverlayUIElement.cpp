/*
 * Moves the item around the viewport in straight legs, one tween after another. NextLeg picks a
 * random target, FloatToPosition works out the duration from distance and speed, and the end of
 * each leg starts the next. Stopping raises a generation number, so an end callback from an
 * earlier run finds a different number and doesn't start a second chain.
 */
#include "game/ui/Floating3DItemOverlayUIElement.h"

#include "engine/app/Context.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"

#include <cmath>

namespace UI {

using Handler = Floating3DItemOverlayUIsHandler;

void Floating3DItemOverlayUIElement::OnPointerDown(const Engine::PointerEvent& /*event*/) { OnTappedOnTheItem(); }

void Floating3DItemOverlayUIElement::StartFloating() {
    Owner().SetActive(true);
    StopFloating();
    // Copied here, so a later change to OnlyBounceFromEdges takes effect at the next start.
    _onEdges = OnlyBounceFromEdges;
    NextLeg();
}

void Floating3DItemOverlayUIElement::StopFloating() {
    ++_generation;
    Ctx().Tweens().Cancel(_tweenWrapper.Id());
}

void Floating3DItemOverlayUIElement::Disable() {
    StopFloating();
    Owner().SetActive(false);
}

void Floating3DItemOverlayUIElement::NextLeg() {
    Engine::Random& random = Ctx().GetRandom();
    const Engine::Vec3 target = _onEdges ? GetRandomPointOnEdgesOfRectangle(random.Value(), random.Value())
                                         : GetRandomPointInRectangle(random.Value(), random.Value());
    const int generation = _generation;
    FloatToPosition(target, MovementCurve, Speed, [this, generation] {
        if (generation != _generation) {
            return;
        }
        // The next leg comes first, so a border hook that stops the floating cancels the new tween
        // and not the finished one.
        NextLeg();
        if (_onEdges) {
            OnHitToBorder();
        }
    });
}

void Floating3DItemOverlayUIElement::FloatToPosition(const Engine::Vec3& position, Engine::Ease ease, float speed,
                                                    std::function<void()> onComplete) {
    const float distance = glm::length(position - Owner().GetTransform().Position());
    // A speed of 0 or below skips the division and gives the shortest leg, 0.01 seconds.
    const float seconds = speed > 0.0f ? distance / speed : 0.0f;
    Engine::TweenHandle tween = Ctx().Tweens().Move(Owner(), position, std::max(seconds, 0.01f));
    tween.SetEase(ease).SetIgnoreTimeScale(true).SetOnComplete(std::move(onComplete));
    _tweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

Engine::Vec3 Floating3DItemOverlayUIElement::GetRandomPointInRectangle(float rx, float ry) {
    const Engine::Vec3& tl = Handler::ViewportTopLeft;
    const Engine::Vec3& br = Handler::ViewportBottomRight;
    return Engine::Vec3(tl.x + (br.x - tl.x) * rx, br.y + (tl.y - br.y) * ry, 0.0f);
}

Engine::Vec3 Floating3DItemOverlayUIElement::GetRandomPointOnEdgesOfRectangle(float r, float along) {
    // Two readings of one number pick the side: r = 0.2375 gives a = 23 and b = 237, both odd, so
    // Left. If the last side was Left too, the switch turns to Top, a neighbour, so two edge legs
    // in a row never aim at the same side.
    const int a = static_cast<int>(std::floor(100.0f * r));
    const int b = static_cast<int>(std::floor(1000.0f * r));
    Edges edge = a % 2 == 0 ? (b % 2 == 0 ? Edges::Bottom : Edges::Top) : (b % 2 == 0 ? Edges::Right : Edges::Left);
    if (edge == _lastContactEdge) {
        switch (edge) {
        case Edges::Bottom: edge = Edges::Right; break;
        case Edges::Top: edge = Edges::Left; break;
        case Edges::Right: edge = Edges::Bottom; break;
        case Edges::Left: edge = Edges::Top; break;
        }
    }
    // Keeps the targets one radius inside the border, so the item's surface touches it and not its
    // centre; with no collider the inset is 0.
    const float h = _collider != nullptr ? _collider->Radius() * Owner().GetTransform().LossyScale().x : 0.0f;
    const float left = Handler::ViewportTopLeft.x;
    const float top = Handler::ViewportTopLeft.y;
    const float right = Handler::ViewportBottomRight.x;
    const float bottom = Handler::ViewportBottomRight.y;
    Engine::Vec3 point(0.0f, 0.0f, Handler::ViewportBottomRight.z);
    switch (edge) {
    case Edges::Left:
    case Edges::Right:
        point.x = edge == Edges::Left ? left + h : right - h;
        point.y = (top - h) + ((bottom + h) - (top - h)) * along;
        break;
    case Edges::Top:
    case Edges::Bottom:
        point.y = edge == Edges::Top ? top - h : bottom + h;
        point.x = (left + h) + ((right - h) - (left + h)) * along;
        break;
    }
    _lastContactEdge = edge;
    return point;
}

} // namespace UI
