/*
 * Keeps a 3D item drifting between random points of a band and passes taps and edge hits to the
 * derived class. StartFloating begins a chain in which NextLeg picks a target, FloatToPosition
 * tweens there, and the completion calls NextLeg again until StopFloating breaks it. Targets come
 * from CentreBand, which shrinks the shared rectangle so that the whole item stays in view. A
 * generation counter ties each completion to the run that started it.
 */
#include "game/ui/Floating3DItemOverlayUIElement.h"

#include "engine/render/Renderer.h"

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
    _onEdges = OnlyBounceFromEdges;
    // From wherever it was put, the item starts inside its band.
    if (!InsideBand(Owner().GetTransform().Position())) {
        Engine::Random& random = Ctx().GetRandom();
        Owner().GetTransform().SetPosition(GetRandomPointInRectangle(random.Value(), random.Value()));
    }
    NextLeg();
}

void Floating3DItemOverlayUIElement::StopFloating() {
    // Completions compare this number with the one they captured, so one left over from a stopped
    // run cannot start another leg.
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
        // The next leg starts before the hook runs, so a hook that calls StopFloating or Disable
        // stops that leg too. In the other order, the item would set off again after being
        // stopped.
        NextLeg();
        if (_onEdges) {
            OnHitToBorder();
        }
    });
}

void Floating3DItemOverlayUIElement::FloatToPosition(const Engine::Vec3& position, Engine::Ease ease, float speed,
                                                    std::function<void()> onComplete) {
    const float distance = glm::length(position - Owner().GetTransform().Position());
    const float seconds = speed > 0.0f ? distance / speed : 0.0f;
    // A distance of 3 at speed 1.5 takes 2 seconds. The floor keeps the duration above zero when
    // the target is already reached or the speed is not positive.
    Engine::TweenHandle tween = Ctx().Tweens().Move(Owner(), position, std::max(seconds, 0.01f));
    tween.SetEase(ease).SetIgnoreTimeScale(true).SetOnComplete(std::move(onComplete));
    _tweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

void Floating3DItemOverlayUIElement::SetHeld(bool held) {
    if (held == _held) {
        return;
    }
    _held = held;
    // Only drawing and hit testing are switched; the object stays active and its tween is left
    // alone.
    for (Engine::Renderer* renderer : Owner().GetComponentsInChildren<Engine::Renderer>(true)) {
        renderer->SetEnabled(!held);
    }
    if (_collider != nullptr) {
        _collider->SetEnabled(!held);
    }
}

// Reads the x scale only, so it assumes a uniformly scaled item. Without a collider the size is 0
// and the band is the full rectangle.
float Floating3DItemOverlayUIElement::HalfSize() const {
    return _collider != nullptr ? _collider->Radius() * Owner().GetTransform().LossyScale().x : 0.0f;
}

Floating3DItemOverlayUIElement::Band Floating3DItemOverlayUIElement::CentreBand() const {
    // An item of half size h is seen as a box h deep either side of its
    // plane: seen from the camera at distance d, its near side looks d / (d - h)
    // times and its far side d / (d + h) times as far from the view's centre.
    // Its centre keeps in by as much as the side that reaches furthest out.
    const float h = HalfSize();
    const float d = Handler::FloatingDepth;
    // For h = 1 and d = 5 the factors are 0.8 and 1.2, so a left bound 2 units from the centre
    // becomes 1 - 2 * 0.8 = -0.6. An item as deep as the camera distance would give a zero or
    // negative factor, so it gets a plain inset by h.
    const float nearer = d > h ? (d - h) / d : 1.0f;
    const float farther = d > h ? (d + h) / d : 1.0f;
    // From the centre, a low bound (the item at or above it) and a high one.
    auto low = [&](float bound) { return h + bound * (bound >= 0.0f ? farther : nearer); };
    auto high = [&](float bound) { return -h + bound * (bound >= 0.0f ? nearer : farther); };
    const Engine::Vec3& c = Handler::FloatingCentre;
    const Engine::Vec3& tl = Handler::FloatingTopLeft;
    const Engine::Vec3& br = Handler::FloatingBottomRight;
    Band band{.Left = c.x + low(tl.x - c.x),
              .Top = c.y + high(tl.y - c.y),
              .Right = c.x + high(br.x - c.x),
              .Bottom = c.y + low(br.y - c.y)};
    // An item too big for the rectangle makes the bounds cross; they then collapse to their
    // midpoint, so 0.4 and -0.2 both become 0.1 and the item stays centred on that axis.
    if (band.Left > band.Right) {
        band.Left = band.Right = (band.Left + band.Right) * 0.5f;
    }
    if (band.Bottom > band.Top) {
        band.Bottom = band.Top = (band.Bottom + band.Top) * 0.5f;
    }
    return band;
}

bool Floating3DItemOverlayUIElement::InsideBand(const Engine::Vec3& point) const {
    const Band band = CentreBand();
    // Legs end exactly on the band's edges, where rounding could otherwise make a restarted item
    // count as outside and be moved.
    constexpr float slack = 1e-4f;
    return point.x >= band.Left - slack && point.x <= band.Right + slack && point.y <= band.Top + slack &&
           point.y >= band.Bottom - slack;
}

Engine::Vec3 Floating3DItemOverlayUIElement::GetRandomPointInRectangle(float rx, float ry) const {
    const Band band = CentreBand();
    return Engine::Vec3(band.Left + (band.Right - band.Left) * rx, band.Bottom + (band.Top - band.Bottom) * ry, 0.0f);
}

Engine::Vec3 Floating3DItemOverlayUIElement::GetRandomPointOnEdgesOfRectangle(float r, float along) {
    // One random number picks the edge by the parity of its second and third decimals, each edge
    // being equally likely: 0.5375 gives 53 and 537, both odd, hence Left.
    const int a = static_cast<int>(std::floor(100.0f * r));
    const int b = static_cast<int>(std::floor(1000.0f * r));
    Edges edge = a % 2 == 0 ? (b % 2 == 0 ? Edges::Bottom : Edges::Top) : (b % 2 == 0 ? Edges::Right : Edges::Left);
    // Choosing the same edge twice would slide the item along it, so a repeat turns to an
    // adjoining edge, for example Left to Top.
    if (edge == _lastContactEdge) {
        switch (edge) {
        case Edges::Bottom: edge = Edges::Right; break;
        case Edges::Top: edge = Edges::Left; break;
        case Edges::Right: edge = Edges::Bottom; break;
        case Edges::Left: edge = Edges::Top; break;
        }
    }
    const Band band = CentreBand();
    Engine::Vec3 point(0.0f, 0.0f, Handler::FloatingBottomRight.z);
    switch (edge) {
    case Edges::Left:
    case Edges::Right:
        point.x = edge == Edges::Left ? band.Left : band.Right;
        point.y = band.Top + (band.Bottom - band.Top) * along;
        break;
    case Edges::Top:
    case Edges::Bottom:
        point.y = edge == Edges::Top ? band.Top : band.Bottom;
        point.x = band.Left + (band.Right - band.Left) * along;
        break;
    }
    // Stored when the target is picked, not on arrival, so it names the edge the item is heading
    // for.
    _lastContactEdge = edge;
    return point;
}

} // namespace UI
