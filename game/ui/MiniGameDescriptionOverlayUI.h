/*
 * Declares the overlay that shows the level instruction, along with its links and its two groups
 * of subscriptions. Level starts are followed only while the overlay is open, whereas the room
 * events are followed from initialization on.
 */
#pragma once

#include "engine/events/Subscription.h"
#include "game/ui/OverlayUI.h"

#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Graphic;
class Text;
} // namespace Engine

namespace UI::Overlays {

// The short instruction shown as a level starts. Open for the whole game
// when descriptions are active.
class MiniGameDescriptionOverlayUI : public OverlayUI {
public:
    static constexpr float ShowSeconds = 3.0f;

    struct Links {
        Engine::Text* DescriptionText = nullptr;
        Engine::CanvasGroup* Group = nullptr; // what the "Show" animation fades
        // Switched off while the rewarded room is open; entries must not be null, as the handlers
        // use them unchecked.
        std::vector<Engine::Graphic*> MaskableGraphics;
    };

    MiniGameDescriptionOverlayUI() : OverlayUI(OverlayTypes::MiniGameDescriptionOverlayUI) {}
    ~MiniGameDescriptionOverlayUI() override;
    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    void OnLevelSessionStarted();
    static void ShowDescription(const std::string& text);
    void OnRewardedGameOpening();
    void OnRewardedGameClosed();

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& /*parameters*/) override {}
    // Pairs with the subscription made in OnBeforeOpen, so a closed overlay does not react to
    // level starts.
    void OnBeforeClose() override { _levelStarted.Reset(); }
    void OnAfterClose() override {}

private:
    void Show(const std::string& text);

    // Lets the static ShowDescription reach the overlay; set in OnInitialize and cleared by the
    // destructor.
    static inline MiniGameDescriptionOverlayUI* _instance = nullptr;
    Links _links;
    Engine::Subscription _levelStarted;
    std::vector<Engine::Subscription> _roomSubscriptions;
};

} // namespace UI::Overlays
