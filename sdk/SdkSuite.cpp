/*
 * Builds the outside services in one pass and wires them to the context's clock, trace, log, main
 * thread queue and data folder. The analytics backends keep pointers into the context, so the
 * context has to outlive the suite.
 */
#include "sdk/SdkSuite.h"

#include "engine/app/Context.h"

namespace Sdk {

SdkSuite::SdkSuite(Engine::Context& context, AdNetworkScript adScript) {
    const std::filesystem::path& dir = context.DataDir();
    // An empty folder has to give an empty path: joining it with the name would give a relative
    // path in the working directory.
    auto file = [&dir](const char* name) { return dir.empty() ? std::filesystem::path() : dir / name; };
    Ads = std::make_unique<SimulatedAdMediation>(context, std::move(adScript));
    GameAnalytics = std::make_unique<AnalyticsBackend>("GameAnalytics", file("analytics-gameanalytics.jsonl"));
    Firebase = std::make_unique<AnalyticsBackend>("Firebase", file("analytics-firebase.jsonl"));
    Facebook = std::make_unique<AnalyticsBackend>("Facebook", file("analytics-facebook.jsonl"));
    // Plain pointers are captured by value because the clock callbacks outlive this constructor
    // and its locals.
    Engine::Time* time = &context.GetTime();
    Engine::UtcClock* clock = &context.Clock();
    for (AnalyticsBackend* backend : {GameAnalytics.get(), Firebase.get(), Facebook.get()}) {
        backend->SetClock({.SecondsSinceStart = [time] { return time->TimeSinceStart(); },
                           .Utc = [clock] { return clock->Now().ToIso8601(); }});
        backend->SetTrace(&context.Trace());
    }
    Attribution = std::make_unique<AttributionSdk>(file("attribution.jsonl"));
    CrashReporter = std::make_unique<CrashReporterSdk>(dir);
    Social = std::make_unique<SocialPlatformSdk>(context.MainThread());
    Urls = std::make_unique<UrlOpener>(context.GetLog());
    Share = std::make_unique<SharePlugin>(file("shared.jsonl"));
}

} // namespace Sdk
