/*
 * Forwards consent calls to the mediation SDK and passes the SDK's events on as its own. Standard
 * exceptions from those calls are logged and turned into a cautious answer, so they don't reach
 * the game. A show request made before the dialog is ready sets a flag and starts a load, and the
 * loaded handler then finishes the request.
 */
#include "services/gdpr/production/GDPRManager.h"

#include "engine/app/Context.h"
#include "sdk/ads/AdMediationSdk.h"
#include "services/gdpr/ConsentFlag.h"

#include <fmt/format.h>

namespace Vesperline::TransportLayer::Production {

bool GDPRManager::TL_GDPR_CONSENT() { return ReadConsentFlag(); }
void GDPRManager::SetTL_GDPR_CONSENT(bool consent) { WriteConsentFlag(consent); }

GDPRManager::GDPRManager(Engine::Context& context, Sdk::IAdMediationSdk& sdk) : _context(context), _sdk(sdk) {
    auto& s = _sdkSubscriptions;
    s.push_back(_sdk.ConsentDialogLoaded.Subscribe([this] {
        if (_showConsentImmediately) {
            // Cleared before the call because ShowConsentDialog sets it again when the dialog
            // turns out not to be ready. Clearing it afterwards would lose that new request.
            _showConsentImmediately = false;
            ShowConsentDialog();
        }
        // Raised after the pending show, so listeners hear of the load once the SDK has been asked
        // to show the dialog.
        _onLoaded.Raise();
    }));
    s.push_back(_sdk.ConsentDialogFailed.Subscribe([this](std::string reason) { _onFailed.Raise(reason); }));
    s.push_back(_sdk.ConsentDialogShown.Subscribe([this] { _onShown.Raise(); }));
    s.push_back(_sdk.ConsentStatusChanged.Subscribe([this](int oldStatus, int newStatus, bool canCollect) {
        // The casts rely on Consent::Status having the SDK's numbering: 4 becomes Consented. No
        // range check is made.
        _onStatusChanged.Raise(static_cast<Consent::Status>(oldStatus), static_cast<Consent::Status>(newStatus), canCollect);
    }));
}

void GDPRManager::LogException(const std::exception& exception) {
    _context.GetLog().Warning(fmt::format("GDPRManager - {}", exception.what()));
}

std::optional<bool> GDPRManager::IsGdprApplicable() {
    try {
        return _sdk.IsGdprApplicable();
    } catch (const std::exception& exception) {
        LogException(exception);
        // Tells a failed query apart from an SDK that answers false.
        return std::nullopt;
    }
}

bool GDPRManager::ShouldShowConsentDialog() {
    try {
        return _sdk.ShouldShowConsentDialog();
    } catch (const std::exception& exception) {
        LogException(exception);
        // On failure the player is not asked.
        return false;
    }
}

void GDPRManager::LoadConsentDialog() {
    try {
        _sdk.LoadConsentDialog();
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

bool GDPRManager::IsConsentDialogReady() {
    try {
        return _sdk.IsConsentDialogReady();
    } catch (const std::exception& exception) {
        LogException(exception);
        return false;
    }
}

void GDPRManager::ShowConsentDialog() {
    if (IsConsentDialogReady()) {
        try {
            _sdk.ShowConsentDialog();
        } catch (const std::exception& exception) {
            LogException(exception);
        }
        return;
    }
    // Set before loading, so the request is already noted if the loaded event arrives during the
    // call.
    _showConsentImmediately = true;
    LoadConsentDialog();
}

bool GDPRManager::CanCollectPersonalInfo() {
    try {
        return _sdk.CanCollectPersonalInfo();
    } catch (const std::exception& exception) {
        LogException(exception);
        // A failed query counts as no permission to collect.
        return false;
    }
}

Consent::Status GDPRManager::GetCurrentConsentStatus() {
    try {
        return static_cast<Consent::Status>(_sdk.CurrentConsentStatus());
    } catch (const std::exception& exception) {
        LogException(exception);
        return Consent::Status::Unknown;
    }
}

void GDPRManager::GrantConsent() {
    // Stored before the SDK is told, so the player's answer is kept even if that call throws.
    WriteConsentFlag(true);
    try {
        _sdk.GrantConsent();
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

void GDPRManager::RevokeConsent() {
    // As with granting, the flag is written first and holds whether or not the SDK call succeeds.
    WriteConsentFlag(false);
    try {
        _sdk.RevokeConsent();
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

} // namespace Vesperline::TransportLayer::Production
