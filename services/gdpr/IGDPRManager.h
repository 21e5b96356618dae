/*
 * Declares what the game can ask of a consent service: load and show a dialog, query the current
 * state, and grant or revoke consent. Results of the dialog arrive through the events, not as
 * return values.
 */
#pragma once

#include "engine/events/Event.h"
#include "services/gdpr/Consent.h"

#include <optional>
#include <string>

namespace Vesperline::TransportLayer {

class IGDPRManager {
public:
    virtual ~IGDPRManager() = default;

    virtual Engine::Event<>& OnConsentDialogLoaded() = 0;
    virtual Engine::Event<std::string>& OnConsentDialogFailed() = 0;
    virtual Engine::Event<>& OnConsentDialogShown() = 0;
    // The arguments are the old status, the new status and whether personal data may be collected.
    virtual Engine::Event<Consent::Status, Consent::Status, bool>& OnConsentStatusChanged() = 0;
    // Empty means that the answer isn't known, which callers must keep apart from false.
    virtual std::optional<bool> IsGdprApplicable() = 0;
    virtual bool ShouldShowConsentDialog() = 0;
    virtual void LoadConsentDialog() = 0;
    virtual bool IsConsentDialogReady() = 0;
    virtual void ShowConsentDialog() = 0;
    virtual bool CanCollectPersonalInfo() = 0;
    virtual Consent::Status GetCurrentConsentStatus() = 0;
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;
};

} // namespace Vesperline::TransportLayer
