#pragma once

namespace UI {

class RateUsPrompt;
class TutorialHand;

// Screen keys that start-up opens and closes.
enum class PopupTypes { LevelEndPopup = 0, RewardedOptionPopup = 1 };
enum class OverlayTypes {
    Floating3DRewardedMoneyOverlayUI = 0,
    Floating3DRewardedKeyOverlayUI = 1,
    KeySlotsRect3DOverlayUI = 2,
    AndroidRateUsOverlayUI = 3,
    MiniGameDescriptionOverlayUI = 4,
    TutorialHandOverlayUI = 5,
};

// The key's own name, as the trace shows it ("LevelEndPopup").
constexpr const char* Name(PopupTypes popup) {
    switch (popup) {
    case PopupTypes::LevelEndPopup: return "LevelEndPopup";
    case PopupTypes::RewardedOptionPopup: return "RewardedOptionPopup";
    }
    return "Unknown";
}
constexpr const char* Name(OverlayTypes overlay) {
    switch (overlay) {
    case OverlayTypes::Floating3DRewardedMoneyOverlayUI: return "Floating3DRewardedMoneyOverlayUI";
    case OverlayTypes::Floating3DRewardedKeyOverlayUI: return "Floating3DRewardedKeyOverlayUI";
    case OverlayTypes::KeySlotsRect3DOverlayUI: return "KeySlotsRect3DOverlayUI";
    case OverlayTypes::AndroidRateUsOverlayUI: return "AndroidRateUsOverlayUI";
    case OverlayTypes::MiniGameDescriptionOverlayUI: return "MiniGameDescriptionOverlayUI";
    case OverlayTypes::TutorialHandOverlayUI: return "TutorialHandOverlayUI";
    }
    return "Unknown";
}

// What start-up needs of the screen manager (UIManager): its initialisation
// and the three calls of the level loop. The screen manager implements it.
class ScreenFlow {
public:
    virtual ~ScreenFlow() = default;

    virtual void Initialize() = 0;
    virtual void OpenOverlay(OverlayTypes overlay) = 0;
    // Closing an overlay that is not open is harmless.
    virtual void CloseOverlay(OverlayTypes overlay) = 0;
    // The level-end popup takes the level's success flag as its parameter.
    virtual void ChangeToPopup(PopupTypes popup, bool isSuccessful) = 0;
    // The overlays the level loop drives; nullptr where there are none. Not
    // owned; they live as long as the screens.
    virtual TutorialHand* Hand() { return nullptr; }
    virtual RateUsPrompt* RateUs() { return nullptr; }
};

} // namespace UI
