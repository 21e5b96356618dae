/*
 * Adds each requested URL to an in-memory history and logs it.
 */
#include "sdk/platform/UrlOpener.h"
#include "engine/core/RecentHistory.h"

#include "engine/log/Log.h"

namespace Sdk {

void UrlOpener::Open(const std::string& url) {
    Engine::AppendRecent(_opened, url);
    _log.Info("Open URL: " + url);
}

} // namespace Sdk
