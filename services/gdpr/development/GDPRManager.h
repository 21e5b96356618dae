/*
 * Answers the consent interface with constants, so callers run without a mediation SDK. The events
 * can be subscribed to, but no method here raises them. The static accessors are the exception to
 * the constants, as they read and write the real stored flag.
 */
#pragma once

#include "services/gdpr/ConsentFlag.h"
#include "services/gdpr/IGDPRManager.h"

namespace Vesperline::TransportLayer::Development {

// GDPR applies, the dialog is never needed and always ready, personal data
// may be collected; load, show, grant and revoke do nothing.
class GDPRManager final : public IGDPRManager {
public:
    // Independent of CanCollectPersonalInfo, which stays true even when this flag is stored as
    // false.
    static bool TL_GDPR_CONSENT() { return ReadConsentFlag(); }
    static void SetTL_GDPR_CONSENT(bool consent) { WriteConsentFlag(consent); }

    Engine::Event<>& OnConsentDialogLoaded() override { return _onLoaded; }
    Engine::Event<std::string>& OnConsentDialogFailed() override { return _onFailed; }
    Engine::Event<>& OnConsentDialogShown() override { return _onShown; }
    Engine::Event<Consent::Status, Consent::Status, bool>& OnConsentStatusChanged() override { return _onStatusChanged; }
    std::optional<bool> IsGdprApplicable() override { return true; }
    bool ShouldShowConsentDialog() override { return false; }
    void LoadConsentDialog() override {}
    bool IsConsentDialogReady() override { return true; }
    void ShowConsentDialog() override {}
    bool CanCollectPersonalInfo() override { return true; }
    Consent::Status GetCurrentConsentStatus() override { return Consent::Status::Consented; }
    // Leaves the stored flag alone, unlike the production manager, which writes it on grant and
    // revoke.
    void GrantConsent() override {}
    void RevokeConsent() override {}

private:
    // Exists so that the accessor has an event to return a reference to.
    Engine::Event<> _onLoaded;
    Engine::Event<std::string> _onFailed;
    Engine::Event<> _onShown;
    Engine::Event<Consent::Status, Consent::Status, bool> _onStatusChanged;
};

} // namespace Vesperline::TransportLayer::Development
