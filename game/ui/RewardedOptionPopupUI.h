#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Template.h"
#include "game/ui/PopupUI.h"

#include <vector>

namespace UI::Popups {

class RewardedOptionPopupVariantUI;

// The second-chance offer a failing mini-game opens. The parameter may be
// the mini-game's own variant template (a const Engine::Template*); without
// one the default variant is used. One variant instance exists exactly
// while the popup is open.
class RewardedOptionPopupUI : public PopupUI {
public:
    static inline Engine::Event<> NoThanksClicked;
    static inline Engine::Event<> WatchRewardedButtonClicked;

    RewardedOptionPopupUI() : PopupUI(PopupTypes::RewardedOptionPopup) {}
    void SetDefaultPrefab(Engine::Template prefab) { _defaultPrefab = std::move(prefab); }
    RewardedOptionPopupVariantUI* CurrentPopupObject() const { return _currentPopupObject; }

    void OnCurrentPopupNoThanksButtonClicked();
    void OnCurrentPopupRetryButtonClicked();

    static void ClearEvents() {
        NoThanksClicked.Clear();
        WatchRewardedButtonClicked.Clear();
    }

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& /*parameters*/) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    Engine::Template _defaultPrefab;
    RewardedOptionPopupVariantUI* _currentPopupObject = nullptr;
    std::vector<Engine::Subscription> _variantSubscriptions;
};

} // namespace UI::Popups
