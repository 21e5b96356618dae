#pragma once

namespace UI {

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

// What start-up needs of the screen manager (UIManager): its initialisation
// and the three calls of the level loop. The screen manager implements it;
// until then HeadlessScreenFlow stands in.
class ScreenFlow {
public:
    virtual ~ScreenFlow() = default;

    virtual void Initialize() = 0;
    virtual void OpenOverlay(OverlayTypes overlay) = 0;
    // Closing an overlay that is not open is harmless.
    virtual void CloseOverlay(OverlayTypes overlay) = 0;
    // The level-end popup takes the level's success flag as its parameter.
    virtual void ChangeToPopup(PopupTypes popup, bool isSuccessful) = 0;
};

} // namespace UI
