/*
 * Declares the consent manager that sits between the game and the mediation SDK. Queries and
 * commands go to the SDK, while its events come back through subscriptions made in the constructor
 * and are raised again from the events held here.
 */
#pragma once

#include "services/gdpr/IGDPRManager.h"

#include <vector>

namespace Engine {
class Context;
}
namespace Sdk {
class IAdMediationSdk;
}

namespace Vesperline::TransportLayer::Production {

// Wraps the consent facility of the ad mediation SDK and keeps the last
// known can-collect answer under "TL_GDPR_CONSENT".
class GDPRManager final : public IGDPRManager {
public:
    // Both arguments are kept as references and not owned, so they must outlive the manager.
    GDPRManager(Engine::Context& context, Sdk::IAdMediationSdk& sdk);

    // Stored flag; true until a decision is known.
    static bool TL_GDPR_CONSENT();
    // Changes the stored flag alone; the SDK is not told.
    static void SetTL_GDPR_CONSENT(bool consent);

    Engine::Event<>& OnConsentDialogLoaded() override { return _onLoaded; }
    Engine::Event<std::string>& OnConsentDialogFailed() override { return _onFailed; }
    Engine::Event<>& OnConsentDialogShown() override { return _onShown; }
    Engine::Event<Consent::Status, Consent::Status, bool>& OnConsentStatusChanged() override { return _onStatusChanged; }
    std::optional<bool> IsGdprApplicable() override;
    bool ShouldShowConsentDialog() override;
    void LoadConsentDialog() override;
    bool IsConsentDialogReady() override;
    void ShowConsentDialog() override;
    bool CanCollectPersonalInfo() override;
    Consent::Status GetCurrentConsentStatus() override;
    void GrantConsent() override;
    void RevokeConsent() override;

private:
    void LogException(const std::exception& exception);

    Engine::Context& _context;
    Sdk::IAdMediationSdk& _sdk;
    // True while a show request waits for the dialog to load.
    bool _showConsentImmediately = false;
    Engine::Event<> _onLoaded;
    Engine::Event<std::string> _onFailed;
    Engine::Event<> _onShown;
    Engine::Event<Consent::Status, Consent::Status, bool> _onStatusChanged;
    // The handlers capture this and raise the events above. Declared last, the subscriptions are
    // destroyed before those events.
    std::vector<Engine::Subscription> _sdkSubscriptions;
};

} // namespace Vesperline::TransportLayer::Production
