#pragma once

namespace Vesperline::TransportLayer {

// The two remote ad timings the service layer reads. The remote settings
// apply writes them (remote "InterstitialShowGap" and "AdShowDelay"); until
// then they keep these defaults.
struct AdTimingSettings {
    // Seconds of unscaled time between two interstitials.
    float InterstitialShowGap = 15.0f;
    // Real-time seconds between asking for an ad and showing it.
    float AdShowWithADelayAmount = 0.0f;
};

} // namespace Vesperline::TransportLayer
