#include "game/ui/TutorialHandOverlayUI.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRects.h"
#include "game/meta/keys/RewardedKeysManager.h"

namespace UI::Overlays {

bool TutorialHandOverlayUI::IsHandShown() const {
    return _links.HandTransform != nullptr && _links.HandTransform->Owner().ActiveSelf();
}

void TutorialHandOverlayUI::CancelMovement() {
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
    _roomSubscriptions.clear();
    _roomSubscriptions.push_back(Managers::RewardedKeysManager::RewardedGameOpening.Subscribe([this] { OnRewardedGameOpening(); }));
    _roomSubscriptions.push_back(Managers::RewardedKeysManager::RewardedGameClosed.Subscribe([this] { OnRewardedGameClosed(); }));
}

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
    const Engine::RectTransform* rect = GetComponent<Engine::RectTransform>();
    const Engine::Vec2 size = rect != nullptr ? rect->CanvasRect().Size() : Engine::Vec2(1080.0f, 1920.0f);
    return Engine::Vec2(viewport.x, viewport.y) * size;
}

void TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data) {
    CancelMovement();
    if (_links.HandTransform == nullptr || data.RenderingCam == nullptr) {
        return;
    }
    if (static_cast<int>(data.Loop) < 0 || static_cast<int>(data.Loop) > 2) {
        Ctx().GetLog().Error(LoopTypeOutOfRange);
        HideHand();
        return;
    }
    _links.HandTransform->Owner().SetActive(true);
    _time = data.Time > 0.0f ? data.Time : 0.01f;
    const Engine::Vec2 start = ToOverlay(*data.RenderingCam, data.StartWorldPos);
    const Engine::Vec2 end = ToOverlay(*data.RenderingCam, data.EndWorldPos);
    _links.HandTransform->SetAnchoredPosition(start);
    _links.HandTransform->SetScale(1.0f);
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
        if (auto box = Engine::ScreenRects::OfGraphic(*graphic, screen)) {
            hand = hand ? hand->Union(*box) : *box;
        }
    }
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
    const bool tap = from == to;
    Engine::TweenHandle tween = Ctx().Tweens().Value(0.0f, 1.0f, _time, [hand, from, to, tap, drag](float t) {
        hand->SetAnchoredPosition(from + (to - from) * t);
        // A tap presses down and back; a drag stays pressed while it moves.
        const float press = tap ? 1.0f - 0.18f * std::sin(t * 3.14159265f) : drag ? 0.85f : 1.0f;
        hand->SetScale(press);
    });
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
    _links.HandTransform->SetAnchoredPosition(from);
    tween.SetDelay(pause);
    tween.AddOnComplete([this, from, to, drag, pause, swap, generation] {
        if (generation != _generation) {
            return;
        }
        Engine::TweenHandle wait = Ctx().Tweens().DelayedCall(_links.HandTransform->Owner(), pause, [this, from, to, drag, pause, swap, generation] {
            if (generation == _generation) {
                if (swap) {
                    StartLoop(to, from, drag, pause, swap);
                } else {
                    StartLoop(from, to, drag, pause, swap);
                }
            }
        });
        _tweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), wait, &_links.HandTransform->Owner());
    });
    _tweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), tween, &_links.HandTransform->Owner());
}

} // namespace UI::Overlays
