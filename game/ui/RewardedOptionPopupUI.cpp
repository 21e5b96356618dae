/*
 * Puts a second-chance offer on screen by instantiating a variant template below the popup and
 * passing the player's answer on. The variant owns the buttons and the countdown; this class
 * listens to its two events, raises the matching static event and asks the UI manager to close the
 * popup. Closing happens in two steps: the subscriptions go first, then the instance is destroyed.
 */
#include "game/ui/RewardedOptionPopupUI.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelManager.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"
#include "game/ui/UIManager.h"
#include "services/ads/TL_AdUtility.h"
#include "services/analytics/TL_AnalyticsUtility.h"

namespace UI::Popups {

void RewardedOptionPopupUI::OnBeforeOpen(const std::any& parameters) {
    const Engine::Template* const* given = std::any_cast<const Engine::Template*>(&parameters);
    // The caller's template is used only if the parameter holds a non-null pointer to a valid one.
    // The any_cast needs exactly const Engine::Template*; a plain Engine::Template* doesn't match
    // and leads to the default.
    const Engine::Template* prefab = given != nullptr && *given != nullptr && (*given)->IsValid() ? *given : &_defaultPrefab;
    if (!prefab->IsValid()) {
        Ctx().GetLog().Error("Rewarded option popup has no variant template");
        return;
    }
    Engine::GameObject& instance = Owner().GetScene().Instantiate(*prefab, &Owner());
    auto* variant = instance.GetComponentInChildren<RewardedOptionPopupVariantUI>(true);
    if (variant == nullptr) {
        Ctx().GetLog().Error("Rewarded option popup variant has no RewardedOptionPopupVariantUI");
        // _currentPopupObject isn't set yet, so OnAfterClose would not find this instance and it
        // has to be removed here.
        Owner().GetScene().Destroy(instance);
        return;
    }
    auto* rect = instance.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        rect = &instance.AddComponent<Engine::RectTransform>();
    }
    rect->Stretch();
    rect->SetAnchoredPosition(Engine::Vec2(0.0f));
    // Does nothing if Awake has already bound the variant; otherwise it wires the buttons and
    // disables them before the offer is used.
    variant->Bind();
    _currentPopupObject = variant;
    _variantSubscriptions.push_back(variant->RetryButtonClicked.Subscribe([this] { OnCurrentPopupRetryButtonClicked(); }));
    _variantSubscriptions.push_back(variant->NoThanksButtonClicked.Subscribe([this] { OnCurrentPopupNoThanksButtonClicked(); }));
}

void RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked() {
    Ctx().Trace().Write("PopupResult", {{"popup", Name(PopupType())}, {"result", "NoThanks"}});
    // Raised before the close, while CurrentPopupObject still points to the variant.
    NoThanksClicked.Raise();
    if (Managers::UIManager::Instance() != nullptr) {
        Managers::UIManager::Instance()->CloseCurrentPopup();
    }
}

void RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked() {
    namespace TL = Vesperline::TransportLayer;
    if (Managers::LevelManager::HasSession()) {
        const auto& session = Managers::LevelManager::Session();
        TL::TL_AnalyticsUtility::SendEventWithParameters(
            "UI_Button_SecondChance", {{"LevelIndex", session.CurrentLevelIndex() + 1},
                                       {"LevelTag", GameMechBehaviours::Level::Enums::LevelIDName(session.CurrentLevelID())}});
    }
    // A missing video only adds the feedback text here; the event and the close follow either way.
    if (!TL::TL_AdUtility::HasRewardedVideo() && Managers::UIManager::Instance() != nullptr) {
        Managers::UIManager::Instance()->ShowFeedBackText(Managers::UIManager::NoVideoAvailable);
    }
    Ctx().Trace().Write("PopupResult", {{"popup", Name(PopupType())}, {"result", "Retry"}});
    WatchRewardedButtonClicked.Raise();
    if (Managers::UIManager::Instance() != nullptr) {
        Managers::UIManager::Instance()->CloseCurrentPopup();
    }
}

void RewardedOptionPopupUI::OnBeforeClose() { _variantSubscriptions.clear(); }

void RewardedOptionPopupUI::OnAfterClose() {
    // Null when OnBeforeOpen gave up early, in which case there is nothing to destroy.
    if (_currentPopupObject != nullptr) {
        // The variant's root is the instantiated child of this popup.
        Engine::GameObject* root = &_currentPopupObject->Owner();
        // The variant component may sit deeper in the template, so the walk climbs to the direct
        // child of this popup; destroying the component's own object would leave the rest of the
        // instance behind.
        while (root->Parent() != nullptr && root->Parent() != &Owner()) {
            root = root->Parent();
        }
        Owner().GetScene().Destroy(*root);
        _currentPopupObject = nullptr;
    }
}

} // namespace UI::Popups
