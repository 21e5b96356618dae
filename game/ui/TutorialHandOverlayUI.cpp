/*
 * Moves a drawn hand over the screens to show a tap or a drag. DoHandMovement stops the running
 * gesture, turns the world positions into overlay points, fits the hand on the screen and starts
 * either a single leg or a loop. A loop is a chain of callbacks: Movement plays one leg, its
 * completion starts a wait, and the wait calls StartLoop again. The generation counter and the
 * tweens' owner, the hand's object, let CancelMovement break that chain at any point. Separately,
 * the chest room's events switch the hand's graphics off and on.
 */
#include "game/ui/TutorialHandOverlayUI.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRects.h"
#include "game/meta/keys/RewardedKeysManager.h"

#include <algorithm>
#include <utility>

namespace UI::Overlays {

// Call this while the hand is upright: the pivot and sprite parts stored here are what FitOnScreen
// later mirrors from. A graphic that is no image still gets an entry, so both lists keep the same
// indexes.
void TutorialHandOverlayUI::SetLinks(Links links) {
    _links = std::move(links);
    _uprightPivot = _links.HandTransform != nullptr ? _links.HandTransform->Pivot() : Engine::Vec2(0.5f);
    _uprightSprites.clear();
    for (const Engine::Graphic* graphic : _links.HandGraphics) {
        const auto* image = dynamic_cast<const Engine::Image*>(graphic);
        _uprightSprites.push_back(image != nullptr ? image->SpriteRect : Engine::Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    }
}

// Tries four ways of turning the hand and keeps the one that leaves least of it off the screen.
// Take a hand 200 wide with its fingertip at pivot 0.25 on a canvas 1080 wide: the fingertip may
// be from 50 to 930, so a tap at 1000 overflows by 70. Mirrored, the pivot is 0.75 and the range
// 150 to 1030, so it fits. HandTransform must not be null here.
std::pair<Engine::Vec2, Engine::Vec2> TutorialHandOverlayUI::FitOnScreen(const Engine::Vec2& from, const Engine::Vec2& to) {
    const Engine::Vec2 canvas = OverlaySize();
    const Engine::Vec2 size = _links.HandTransform->SizeDelta();
    // Where the fingertip may be with all of the hand on the screen.
    auto room = [&](const Engine::Vec2& pivot) { return std::pair{pivot * size, canvas - (Engine::Vec2(1.0f) - pivot) * size}; };
    auto overflow = [&](const Engine::Vec2& pivot, const Engine::Vec2& point) {
        const auto [low, high] = room(pivot);
        const Engine::Vec2 out = glm::max(low - point, Engine::Vec2(0.0f)) + glm::max(point - high, Engine::Vec2(0.0f));
        return out.x + out.y;
    };
    auto turned = [&](bool x, bool y) {
        return Engine::Vec2(x ? 1.0f - _uprightPivot.x : _uprightPivot.x, y ? 1.0f - _uprightPivot.y : _uprightPivot.y);
    };
    bool mirrorX = false;
    bool mirrorY = false;
    float best = -1.0f;
    // Upright first, then mirrored, then upside down, then both; where the
    // gesture starts (its target) counts most.
    const std::pair<bool, bool> turns[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [x, y] : turns) {
        const float out = 4.0f * overflow(turned(x, y), from) + overflow(turned(x, y), to);
        // The strict comparison keeps the earlier turn on a tie, so a hand that fits upright is
        // not mirrored. The negative start value only lets the first turn in.
        if (best < 0.0f || out < best) {
            best = out;
            mirrorX = x;
            mirrorY = y;
        }
    }
    const Engine::Vec2 pivot = turned(mirrorX, mirrorY);
    _links.HandTransform->SetPivot(pivot);
    for (std::size_t i = 0; i < _links.HandGraphics.size() && i < _uprightSprites.size(); ++i) {
        if (auto* image = dynamic_cast<Engine::Image*>(_links.HandGraphics[i])) {
            const Engine::Vec4& upright = _uprightSprites[i];
            // Swapping the two ends of an axis draws the picture mirrored. It starts from the
            // stored upright part, so repeated gestures do not flip an already flipped picture.
            image->SpriteRect = Engine::Vec4(mirrorX ? upright.z : upright.x, mirrorY ? upright.w : upright.y,
                                             mirrorX ? upright.x : upright.z, mirrorY ? upright.y : upright.w);
        }
    }
    // A point too near the edge (a long pull back, a target hugging the
    // side) moves in to where the hand still fits.
    const auto [low, high] = room(pivot);
    // When the hand is larger than the canvas, high falls below low; the inner max keeps the
    // clamp's range valid and the point then lands on low.
    return {glm::clamp(from, low, glm::max(low, high)), glm::clamp(to, low, glm::max(low, high))};
}

// Looks only at the hand object's own active flag, so it stays true while the chest room has the
// graphics disabled.
bool TutorialHandOverlayUI::IsHandShown() const {
    return _links.HandTransform != nullptr && _links.HandTransform->Owner().ActiveSelf();
}

void TutorialHandOverlayUI::CancelMovement() {
    // The callbacks compare this number with the one they captured, so a completion that still
    // arrives after the cancel starts no new leg.
    ++_generation;
    if (_links.HandTransform != nullptr) {
        Ctx().Tweens().CancelOwner(_links.HandTransform->Owner().Id());
    }
}

void TutorialHandOverlayUI::HideHand() {
    CancelMovement();
    if (_links.HandTransform != nullptr) {
        _links.HandTransform->Owner().SetActive(false);
    }
}

void TutorialHandOverlayUI::OnInitialize() {
    // Clearing first keeps a repeated initialisation from subscribing twice.
    _roomSubscriptions.clear();
    _roomSubscriptions.push_back(Managers::RewardedKeysManager::RewardedGameOpening.Subscribe([this] { OnRewardedGameOpening(); }));
    _roomSubscriptions.push_back(Managers::RewardedKeysManager::RewardedGameClosed.Subscribe([this] { OnRewardedGameClosed(); }));
}

// Disables the graphics and leaves the object and its movement alone, so a hand hidden meanwhile
// by HideHand does not reappear when the room closes.
void TutorialHandOverlayUI::OnRewardedGameOpening() {
    for (Engine::Graphic* graphic : _links.HandGraphics) {
        graphic->SetEnabled(false);
    }
}

void TutorialHandOverlayUI::OnRewardedGameClosed() {
    for (Engine::Graphic* graphic : _links.HandGraphics) {
        graphic->SetEnabled(true);
    }
}

Engine::Vec2 TutorialHandOverlayUI::ToOverlay(const Engine::Camera& camera, const Engine::Vec3& world) const {
    const Engine::Vec3 viewport = camera.WorldToViewportPoint(world);
    // Viewport fractions scale to canvas units: (0.5, 0.25) on a 1080 x 1920 overlay becomes (540,
    // 480).
    return Engine::Vec2(viewport.x, viewport.y) * OverlaySize();
}

Engine::Vec2 TutorialHandOverlayUI::OverlaySize() const {
    const Engine::RectTransform* rect = GetComponent<Engine::RectTransform>();
    return rect != nullptr ? rect->CanvasRect().Size() : Engine::Vec2(1080.0f, 1920.0f);
}

void TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data) {
    CancelMovement();
    if (_links.HandTransform == nullptr || data.RenderingCam == nullptr) {
        return;
    }
    // The switch below has no default, so an unknown value would leave a visible hand that does
    // not move.
    if (static_cast<int>(data.Loop) < 0 || static_cast<int>(data.Loop) > 2) {
        Ctx().GetLog().Error(LoopTypeOutOfRange);
        HideHand();
        return;
    }
    _links.HandTransform->Owner().SetActive(true);
    // Keeps the leg's duration above zero.
    _time = data.Time > 0.0f ? data.Time : 0.01f;
    const auto [start, end] = FitOnScreen(ToOverlay(*data.RenderingCam, data.StartWorldPos),
                                          ToOverlay(*data.RenderingCam, data.EndWorldPos));
    _links.HandTransform->SetAnchoredPosition(start);
    _links.HandTransform->SetScale(1.0f);
    // Traced before any tween starts, so the rectangles show the hand at the start of its gesture
    // and at full scale.
    TraceShown(data);
    const bool drag = data.ActionType == HandActionType::Drag;
    switch (data.Loop) {
    case LoopType::None: _tweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), Movement(start, end, false), &Owner()); break;
    case LoopType::Normal: StartLoop(start, end, drag, drag ? DragPause : 0.0f, false); break;
    case LoopType::PingPong: StartLoop(start, end, drag, drag ? DragPause : 0.0f, true); break;
    }
}

void TutorialHandOverlayUI::TraceShown(const HandMovementData& data) const {
    Engine::Json facts{{"action", static_cast<int>(data.ActionType)}, {"loop", static_cast<int>(data.Loop)}};
    auto array = [](const Engine::PixelBox& box) { return Engine::Json::array({box.X, box.Y, box.Width, box.Height}); };
    const Engine::Vec2 screen = Ctx().ScreenSize();
    std::optional<Engine::PixelBox> hand;
    for (const Engine::Graphic* graphic : _links.HandGraphics) {
        if (auto box = Engine::ScreenRects::OfGraphic(*graphic, screen, Engine::ScreenRects::Clip::None)) {
            hand = hand ? hand->Union(*box) : *box;
        }
    }
    // The hand's rectangle is the union over its graphics; the key is left out when none of them
    // yields a box.
    if (hand) {
        facts["handRect"] = array(*hand);
    }
    if (data.Target != nullptr) {
        facts["target"] = data.Target->Name;
        if (auto target = Engine::ScreenRects::OfObject(*data.RenderingCam, *data.Target, screen)) {
            facts["targetRect"] = array(*target);
        }
    }
    Ctx().Trace().Write("TutorialHandShown", std::move(facts));
}

Engine::TweenHandle TutorialHandOverlayUI::Movement(const Engine::Vec2& from, const Engine::Vec2& to, bool drag) {
    Engine::RectTransform* hand = _links.HandTransform;
    Engine::GameObject& object = hand->Owner();
    // Equal points mean a tap, whatever the action type. Two different points that FitOnScreen
    // clamped to the same place also play as one.
    const bool tap = from == to;
    Engine::TweenHandle tween = Ctx().Tweens().Value(0.0f, 1.0f, _time, [hand, from, to, tap, drag](float t) {
        hand->SetAnchoredPosition(from + (to - from) * t);
        // A tap presses down and back; a drag stays pressed while it moves.
        const float press = tap ? 1.0f - 0.18f * std::sin(t * 3.14159265f) : drag ? 0.85f : 1.0f;
        // A tap shrinks to 0.82 at its midpoint and is back at 1 when it ends.
        hand->SetScale(press);
    });
    // The owner has to be the hand's object, since CancelMovement cancels by that id.
    tween.SetEase(Engine::Ease::InOutQuad).SetOwner(object);
    if (drag) {
        tween.SetOnStart([hand, from] {
            hand->SetAnchoredPosition(from);
            hand->SetScale(0.85f);
        });
        tween.AddOnComplete([hand] { hand->SetScale(1.0f); }); // "DragEnd"
    }
    return tween;
}

void TutorialHandOverlayUI::StartLoop(const Engine::Vec2& from, const Engine::Vec2& to, bool drag, float pause, bool swap) {
    const int generation = _generation;
    Engine::TweenHandle tween = Movement(from, to, drag);
    // In a loop without swap the last leg ended at the far point, so the hand goes back now and
    // spends the delay at its start.
    _links.HandTransform->SetAnchoredPosition(from);
    tween.SetDelay(pause);
    tween.AddOnComplete([this, from, to, drag, pause, swap, generation] {
        if (generation != _generation) {
            return;
        }
        Engine::TweenHandle wait = Ctx().Tweens().DelayedCall(_links.HandTransform->Owner(), pause, [this, from, to, drag, pause, swap, generation] {
            // Checked again because a new gesture or a hide may have come during the wait.
            if (generation == _generation) {
                if (swap) {
                    // Swapping the ends makes the next leg run back, and the one after that
                    // forward again.
                    StartLoop(to, from, drag, pause, swap);
                } else {
                    StartLoop(from, to, drag, pause, swap);
                }
            }
        });
        // The wrapper now follows the wait instead of the finished leg, until the next StartLoop
        // replaces it.
        _tweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), wait, &_links.HandTransform->Owner());
    });
    _tweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), tween, &_links.HandTransform->Owner());
}

} // namespace UI::Overlays
