#pragma once

namespace Vesperline::TransportLayer::Consent {

// Numbered as the mediation SDK numbers its consent statuses.
enum class Status { Unknown = 0, Denied = 1, DoNotTrack = 2, PotentialWhitelist = 3, Consented = 4 };

} // namespace Vesperline::TransportLayer::Consent
