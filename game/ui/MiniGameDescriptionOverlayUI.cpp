/*
 * Shows a level's instruction text when its session starts and fades it in and out. The object
 * registers itself as the single instance at initialization and, if descriptions are active, opens
 * itself as an overlay. While it is open, a session start goes through the static ShowDescription
 * to that instance's Show. Separate subscriptions switch the graphics off while the rewarded room
 * is open.
 */
#include "game/ui/MiniGameDescriptionOverlayUI.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelManager.h"
#include "game/meta/keys/RewardedKeysManager.h"
#include "game/ui/UIManager.h"

namespace UI::Overlays {

MiniGameDescriptionOverlayUI::~MiniGameDescriptionOverlayUI() {
    // Only the registered instance clears the pointer, so destroying an older one leaves a newer
    // registration in place.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MiniGameDescriptionOverlayUI::OnInitialize() {
    // Registered before the overlay opens, because ShowDescription does nothing while there is no
    // instance.
    _instance = this;
    _roomSubscriptions.clear();
    _roomSubscriptions.push_back(Managers::RewardedKeysManager::RewardedGameOpening.Subscribe([this] { OnRewardedGameOpening(); }));
    _roomSubscriptions.push_back(Managers::RewardedKeysManager::RewardedGameClosed.Subscribe([this] { OnRewardedGameClosed(); }));
    if (_links.Group != nullptr) {
        _links.Group->SetAlpha(0.0f);
    }
    if (Managers::GameConfig::IsDescriptionsActive() && Managers::UIManager::Instance() != nullptr) {
        Managers::UIManager::Instance()->OpenOverlay(OverlayType(), {});
    }
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any& /*parameters*/) {
    _levelStarted = Managers::LevelManager::LevelSessionStarted.Subscribe([this] { OnLevelSessionStarted(); });
}

void MiniGameDescriptionOverlayUI::OnLevelSessionStarted() { ShowDescription(Managers::LevelManager::Session().GameDescription()); }

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text) {
    if (_instance != nullptr && Managers::GameConfig::IsDescriptionsActive()) {
        _instance->Show(text);
    }
}

void MiniGameDescriptionOverlayUI::Show(const std::string& text) {
    if (_links.DescriptionText == nullptr) {
        return;
    }
    _links.DescriptionText->SetText(text);
    Ctx().Trace().Write("DescriptionShown", {{"text", text}});
    // "Show": fade in, hold, fade out.
    Ctx().Tweens().CancelOwner(Owner().Id());
    Engine::CanvasGroup* group = _links.Group;
    // An empty text still replaces the old label but starts no fade.
    if (group == nullptr || text.empty()) {
        return;
    }
    Ctx().Tweens()
        .Value(0.0f, 1.0f, ShowSeconds,
               [group](float t) { group->SetAlpha(t < 0.1f ? t / 0.1f : t > 0.8f ? (1.0f - t) / 0.2f : 1.0f); })
        .SetOwner(Owner());
}

void MiniGameDescriptionOverlayUI::OnRewardedGameOpening() {
    for (Engine::Graphic* graphic : _links.MaskableGraphics) {
        graphic->SetEnabled(false);
    }
}

void MiniGameDescriptionOverlayUI::OnRewardedGameClosed() {
    for (Engine::Graphic* graphic : _links.MaskableGraphics) {
        graphic->SetEnabled(true);
    }
}

} // namespace UI::Overlays
