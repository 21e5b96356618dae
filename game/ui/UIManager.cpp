/*
 * Opens and closes the game's screens by key and records which are open. Initialize fills one map
 * per screen family; later requests look their key up there, and those for panels, popups and
 * overlays also update the active state around the screen's Open or Close. That active state is
 * static and belongs to the manager held in _instance, so it is cleared when that manager goes.
 * Completion callbacks run synchronously, before the request returns. Initialize has to come
 * first, because until then the maps are empty and no screen can be found.
 */
#include "game/ui/UIManager.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/OverlayUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/PopupUI.h"
#include "game/ui/TransitionParticleUI.h"
#include "game/ui/AndroidRateUs.h"
#include "game/ui/TutorialHandOverlayUI.h"

#include <algorithm>
#include <fmt/format.h>

namespace Managers {

UIManager::UIManager() = default;

// Covers a manager destroyed without OnDestroy; once OnDestroy has cleared _instance, the test
// fails and nothing more happens. The test also keeps an old manager from wiping the state of a
// newer one whose Initialize has already replaced _instance.
UIManager::~UIManager() {
    if (_instance == this) {
        ClearStatics();
    }
}

// Forgets what is open without closing it: no screen's Close runs, and the key maps stay as they
// are.
void UIManager::ClearStatics() {
    _instance = nullptr;
    _activePanelType.reset();
    _activePopupType.reset();
    _activeOverlayTypes.clear();
}

void UIManager::OnDestroy() {
    // The flag limits the removal to a canvas that Initialize really added, and makes a second
    // call skip it.
    if (_canvasRegistered && _links.Canvas != nullptr) {
        if (auto* router = Ctx().GetSystem<Engine::PointerRouter>()) {
            router->RemoveProvider(*_links.Canvas);
        }
        _canvasRegistered = false;
    }
    if (_instance == this) {
        ClearStatics();
    }
}

// Takes ownership and returns a reference that stays valid as more textures are added: a growing
// vector moves its unique_ptrs, not the textures they point to. The pointer must not be null,
// since it is dereferenced here.
const Engine::Texture& UIManager::KeepTexture(std::unique_ptr<Engine::Texture> texture) {
    _textures.push_back(std::move(texture));
    return *_textures.back();
}

const Engine::Mesh& UIManager::KeepMesh(std::unique_ptr<Engine::Mesh> mesh) {
    _meshes.push_back(std::move(mesh));
    return *_meshes.back();
}

// emplace never overwrites, so of two screens with one key the first in the list stays. The other
// is also never initialized from here, since Initialize walks the maps and not the lists.
template <typename Map, typename Screen, typename KeyOf>
void UIManager::Register(Map& map, const std::vector<Screen*>& screens, KeyOf keyOf) {
    for (Screen* screen : screens) {
        if (!map.emplace(keyOf(*screen), screen).second) {
            Ctx().GetLog().Error(DuplicateKeyMessage);
        }
    }
}

void UIManager::Initialize() {
    ClearStatics();
    _instance = this;
    _panels.clear();
    _popups.clear();
    _overlays.clear();
    _transitions.clear();
    Register(_panels, Owner().GetComponentsInChildren<UI::Panels::PanelUI>(true),
             [](const UI::Panels::PanelUI& s) { return s.PanelType(); });
    Register(_popups, Owner().GetComponentsInChildren<UI::Popups::PopupUI>(true),
             [](const UI::Popups::PopupUI& s) { return s.PopupType(); });
    Register(_overlays, Owner().GetComponentsInChildren<UI::Overlays::OverlayUI>(true),
             [](const UI::Overlays::OverlayUI& s) { return s.OverlayType(); });
    Register(_transitions, Owner().GetComponentsInChildren<UI::Transition::TransitionParticleUI>(true),
             [](const UI::Transition::TransitionParticleUI& s) { return s.TransitionType(); });
    // All four families are registered before the first screen is initialized, so a screen's
    // Initialize can already look up any other by key, though that one may not be initialized yet.
    // Within a family the screens go in key order.
    for (auto& [key, screen] : _panels) {
        screen->Initialize();
    }
    for (auto& [key, screen] : _popups) {
        screen->Initialize();
    }
    for (auto& [key, screen] : _overlays) {
        screen->Initialize();
    }
    for (auto& [key, screen] : _transitions) {
        screen->Initialize();
    }
    // The flag keeps a repeated Initialize from adding the canvas twice.
    if (_links.Canvas != nullptr && !_canvasRegistered) {
        // The canvas is the screens' pointer target: it blocks what lies
        // behind a button or a popup's blocker.
        if (auto* router = Ctx().GetSystem<Engine::PointerRouter>()) {
            router->AddProvider(*_links.Canvas);
            _canvasRegistered = true;
        }
    }
    Ctx().Trace().Write("ScreensInitialized");
    // Comes after the loops because it opens a screen. ClearStatics has left no active panel, so
    // nothing is closed first.
    ChangePanel(_links.StartPanel);
    if (_links.Floating3DItemOverlayUIsHandler != nullptr) {
        _links.Floating3DItemOverlayUIsHandler->Initialize();
    }
}

// The log text is fixed, so only the trace event tells which family and key failed. The key is
// written as a number because ShowTransition can pass on any non-negative integer, named or not.
void UIManager::ReportUnknown(std::string_view family, int key) {
    Ctx().GetLog().Error(UnknownKeyMessage);
    Ctx().Trace().Write("ScreenKeyUnknown", {{"family", std::string(family)}, {"key", key}});
}

// Asking for the panel that is already open closes it and opens it again, as the two keys are not
// compared.
void UIManager::ChangePanel(PanelTypes panelType, const Action& onComplete) {
    UI::Panels::PanelUI* next = Find(_panels, panelType);
    if (next == nullptr) {
        ReportUnknown("panel", static_cast<int>(panelType));
    } else {
        if (_activePanelType) {
            if (UI::Panels::PanelUI* current = Find(_panels, *_activePanelType)) {
                current->Close();
            }
        }
        // Set between Close and Open: ActivePanelType still gives the old panel while it closes
        // and already gives the new one while it opens.
        _activePanelType = panelType;
        next->Open();
        Ctx().Trace().Write("PanelOpened", {{"panel", Name(panelType)}});
    }
    if (onComplete) {
        onComplete();
    }
}

void UIManager::ChangeToPopup(PopupTypes popupType, const std::any& parameters, const Action& onComplete) {
    UI::Popups::PopupUI* next = Find(_popups, popupType);
    if (next == nullptr) {
        ReportUnknown("popup", static_cast<int>(popupType));
    } else {
        // Called without a callback, so onComplete runs once, after the new popup has opened. It
        // comes after the lookup, so an unknown key leaves the current popup open.
        CloseCurrentPopup();
        _activePopupType = popupType;
        Engine::Json facts{{"popup", Name(popupType)}};
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing, so "success" is traced only when the parameter is a bool.
        if (const bool* success = std::any_cast<bool>(&parameters)) {
            facts["success"] = *success;
        }
        Ctx().Trace().Write("PopupOpened", facts);
        Managers::SoundManager::Play(Managers::Sounds::PopupOpen);
        next->Open(parameters);
    }
    if (onComplete) {
        onComplete();
    }
}

void UIManager::CloseCurrentPopup(const Action& onComplete) {
    if (_activePopupType) {
        const PopupTypes closing = *_activePopupType;
        // Reset before Close, so a nested call made while the popup closes finds no active popup
        // and cannot close it twice. The key is copied first because the lookup and the trace
        // still need it.
        _activePopupType.reset();
        if (UI::Popups::PopupUI* current = Find(_popups, closing)) {
            current->Close();
        }
        Ctx().Trace().Write("PopupClosed", {{"popup", Name(closing)}});
        Managers::SoundManager::Play(Managers::Sounds::PopupClose);
    }
    if (onComplete) {
        onComplete();
    }
}

void UIManager::OpenOverlay(OverlayTypes overlayType, const Action& onComplete) {
    UI::Overlays::OverlayUI* overlay = Find(_overlays, overlayType);
    if (overlay == nullptr) {
        ReportUnknown("overlay", static_cast<int>(overlayType));
    } else if (!IsOverlayOpen(overlayType)) {
        // Recorded before Open, so a request for the same overlay made from inside Open counts as
        // already open and only runs its callback.
        _activeOverlayTypes.push_back(overlayType);
        Ctx().Trace().Write("OverlayOpened", {{"overlay", Name(overlayType)}});
        overlay->Open();
    }
    if (onComplete) {
        onComplete();
    }
}

void UIManager::CloseOverlay(OverlayTypes overlayType, const Action& onComplete) {
    auto it = std::find(_activeOverlayTypes.begin(), _activeOverlayTypes.end(), overlayType);
    if (it != _activeOverlayTypes.end()) {
        _activeOverlayTypes.erase(it);
        if (UI::Overlays::OverlayUI* overlay = Find(_overlays, overlayType)) {
            overlay->Close();
        }
        Ctx().Trace().Write("OverlayClosed", {{"overlay", Name(overlayType)}});
    }
    if (onComplete) {
        onComplete();
    }
}

bool UIManager::IsOverlayOpen(OverlayTypes overlayType) const {
    return std::find(_activeOverlayTypes.begin(), _activeOverlayTypes.end(), overlayType) != _activeOverlayTypes.end();
}

void UIManager::ShowTransition(int transitionType) {
    // For example, -1 gives the default from the links, while 2 is cast to the key with value 2
    // and reported if no transition has it.
    const TransitionParticleTypes key =
        transitionType < 0 ? _links.DefaultTransition : static_cast<TransitionParticleTypes>(transitionType);
    UI::Transition::TransitionParticleUI* transition = Find(_transitions, key);
    if (transition == nullptr) {
        ReportUnknown("transition", static_cast<int>(key));
        return;
    }
    // A transition that is still open gets Open again but no second trace event.
    if (!transition->IsOpen()) {
        Ctx().Trace().Write("TransitionShown", {{"transition", Name(key)}});
    }
    transition->Open();
}

void UIManager::ShowFeedBackText(const std::string& message) {
    Engine::Text* label = _links.FeedbackText;
    if (label == nullptr) {
        return;
    }
    label->SetText(message);
    // Shown only while it plays: the label's outline does not fade with its alpha.
    label->Owner().SetActive(true);
    Ctx().Trace().Write("FeedbackShown", {{"text", message}});
    // "Show": in quickly, hold, out.
    Ctx().Tweens().Cancel(_feedbackTween.Id());
    // The callbacks test this handle first, so the raw label pointer is not touched once its
    // object is gone.
    Engine::Handle<Engine::GameObject> object = label->Owner().GetHandle();
    _feedbackTween = Ctx().Tweens()
                         .Value(0.0f, 1.0f, FeedbackSeconds,
                                [object, label](float t) {
                                    if (object.Get() == nullptr) {
                                        return;
                                    }
                                    // Over 1.6 seconds the fade in takes 0.24 s, the hold lasts
                                    // until 1.2 s and the fade out takes the last 0.4 s. At t =
                                    // 0.9 the alpha is 0.1 / 0.25 = 0.4.
                                    const float alpha = t < 0.15f ? t / 0.15f : t > 0.75f ? (1.0f - t) / 0.25f : 1.0f;
                                    label->SetAlpha(alpha);
                                })
                         .SetIgnoreTimeScale(true)
                         .SetOwner(label->Owner())
                         .SetOnComplete([object] {
                             if (Engine::GameObject* o = object.Get()) {
                                 o->SetActive(false);
                             }
                         });
}

// Gives nullptr when no such overlay is registered, so callers have to check the result.
UI::TutorialHand* UIManager::Hand() {
    return GetOverlayUI<UI::Overlays::TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI);
}

UI::RateUsPrompt* UIManager::RateUs() { return GetOverlayUI<UI::Overlays::AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI); }

} // namespace Managers
