#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/core/ScreenFlow.h"
#include "game/ui/ScreenKeys.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class Mesh;
class Text;
class Texture;
}

namespace UI {
class BaseUI;
class Floating3DItemOverlayUIsHandler;
namespace Panels {
class PanelUI;
}
namespace Popups {
class PopupUI;
}
namespace Overlays {
class OverlayUI;
}
namespace Transition {
class TransitionParticleUI;
}
} // namespace UI

namespace Managers {

// The root of the screens' canvas. Every screen below it is registered by
// its own key on Initialize; the rest of the game asks for screens by key
// only. One panel is open at a time, at most one popup, any number of
// overlays; transitions close themselves.
//
// A key with no registered screen is a configuration error: the call logs
// "Screen key is not registered" and changes nothing (the completion
// callback still runs, so no caller is left waiting).
class UIManager : public Engine::Component, public UI::ScreenFlow {
public:
    using PanelTypes = UI::PanelTypes;
    using PopupTypes = UI::PopupTypes;
    using OverlayTypes = UI::OverlayTypes;
    using TransitionParticleTypes = UI::TransitionParticleTypes;
    using Action = std::function<void()>;

    static constexpr const char* UnknownKeyMessage = "Screen key is not registered";
    static constexpr const char* DuplicateKeyMessage = "Two screens have the same key; the second is ignored";
    static constexpr const char* NoVideoAvailable = "No video available!";
    // The feedback label fades in, holds and fades out over this long.
    static constexpr float FeedbackSeconds = 1.6f;

    // What the editor sets on the manager.
    struct Links {
        Engine::Canvas* Canvas = nullptr;
        Engine::Text* FeedbackText = nullptr;
        UI::Floating3DItemOverlayUIsHandler* Floating3DItemOverlayUIsHandler = nullptr;
        PanelTypes StartPanel = PanelTypes::GamePanel;
        TransitionParticleTypes DefaultTransition = TransitionParticleTypes::GreenMoneyParticles;
    };

    UIManager();
    ~UIManager() override;

    void SetLinks(const Links& links) { _links = links; }
    Engine::Canvas* Canvas() const { return _links.Canvas; }
    const Links& GetLinks() const { return _links; }
    // Keeps a texture the screens draw with for as long as the screens live.
    const Engine::Texture& KeepTexture(std::unique_ptr<Engine::Texture> texture);
    const Engine::Mesh& KeepMesh(std::unique_ptr<Engine::Mesh> mesh);

    void Initialize() override;
    void ChangePanel(PanelTypes panelType, const Action& onComplete = {});
    void ChangeToPopup(PopupTypes popupType, const std::any& parameters, const Action& onComplete = {});
    void CloseCurrentPopup(const Action& onComplete = {});
    void OpenOverlay(OverlayTypes overlayType, const Action& onComplete);
    void CloseOverlay(OverlayTypes overlayType, const Action& onComplete);
    bool IsOverlayOpen(OverlayTypes overlayType) const;
    // A negative value shows the default transition.
    void ShowTransition(int transitionType);
    void ShowTransition(TransitionParticleTypes transitionType) { ShowTransition(static_cast<int>(transitionType)); }
    void ShowFeedBackText(const std::string& message);

    // The start-up seam: the level-end popup takes the success flag.
    void OpenOverlay(OverlayTypes overlayType) override { OpenOverlay(overlayType, Action{}); }
    void CloseOverlay(OverlayTypes overlayType) override { CloseOverlay(overlayType, Action{}); }
    void ChangeToPopup(PopupTypes popupType, bool isSuccessful) override { ChangeToPopup(popupType, std::any(isSuccessful)); }
    UI::TutorialHand* Hand() override;
    UI::RateUsPrompt* RateUs() override;

    // The registered screen of a key as a T; nullptr when there is none or
    // it is not a T. Screens live as long as the manager.
    template <typename T>
    T* GetPanelUI(PanelTypes type) const { return dynamic_cast<T*>(Find(_panels, type)); }
    template <typename T>
    T* GetPopupUI(PopupTypes type) const { return dynamic_cast<T*>(Find(_popups, type)); }
    template <typename T>
    T* GetOverlayUI(OverlayTypes type) const { return dynamic_cast<T*>(Find(_overlays, type)); }

    static std::optional<PanelTypes> ActivePanelType() { return _activePanelType; }
    static std::optional<PopupTypes> ActivePopupType() { return _activePopupType; }
    static std::vector<OverlayTypes> ActiveOverlayTypes() { return _activeOverlayTypes; }
    static UIManager* Instance() { return _instance; }

protected:
    void OnDestroy() override;

private:
    template <typename Map>
    static typename Map::mapped_type Find(const Map& map, typename Map::key_type key) {
        auto it = map.find(key);
        return it != map.end() ? it->second : nullptr;
    }
    template <typename Map, typename Screen, typename KeyOf>
    void Register(Map& map, const std::vector<Screen*>& screens, KeyOf keyOf);
    void ReportUnknown(std::string_view family, int key);
    static void ClearStatics();

    static inline UIManager* _instance = nullptr;
    static inline std::optional<PanelTypes> _activePanelType;
    static inline std::optional<PopupTypes> _activePopupType;
    static inline std::vector<OverlayTypes> _activeOverlayTypes;

    Links _links;
    std::map<PanelTypes, UI::Panels::PanelUI*> _panels;
    std::map<PopupTypes, UI::Popups::PopupUI*> _popups;
    std::map<OverlayTypes, UI::Overlays::OverlayUI*> _overlays;
    std::map<TransitionParticleTypes, UI::Transition::TransitionParticleUI*> _transitions;
    std::vector<std::unique_ptr<Engine::Texture>> _textures;
    std::vector<std::unique_ptr<Engine::Mesh>> _meshes;
    Engine::TweenHandle _feedbackTween;
    bool _canvasRegistered = false;
};

} // namespace Managers
