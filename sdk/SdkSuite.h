#pragma once

#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/crash/CrashReporterSdk.h"
#include "sdk/platform/SharePlugin.h"
#include "sdk/platform/UrlOpener.h"
#include "sdk/social/SocialPlatformSdk.h"

#include <memory>

namespace Engine {
class Context;
}

namespace Sdk {

// Every outside service the service layer talks to, made for one context.
// Files go to the context's data dir; without one everything stays in memory.
struct SdkSuite {
    SdkSuite(Engine::Context& context, AdNetworkScript adScript);

    std::unique_ptr<SimulatedAdMediation> Ads;
    std::unique_ptr<AnalyticsBackend> GameAnalytics;
    std::unique_ptr<AnalyticsBackend> Firebase;
    std::unique_ptr<AnalyticsBackend> Facebook;
    std::unique_ptr<AttributionSdk> Attribution;
    std::unique_ptr<CrashReporterSdk> CrashReporter;
    std::unique_ptr<SocialPlatformSdk> Social;
    std::unique_ptr<UrlOpener> Urls;
    std::unique_ptr<SharePlugin> Share;
};

} // namespace Sdk
