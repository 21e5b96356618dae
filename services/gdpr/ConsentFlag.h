#pragma once

namespace Vesperline::TransportLayer {

// "TL_GDPR_CONSENT" in the service context's store: 1 or 0, default 1.
bool ReadConsentFlag();
void WriteConsentFlag(bool consent);

} // namespace Vesperline::TransportLayer
