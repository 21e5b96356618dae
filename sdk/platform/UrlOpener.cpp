#include "sdk/platform/UrlOpener.h"

#include "engine/log/Log.h"

namespace Sdk {

void UrlOpener::Open(const std::string& url) {
    _opened.push_back(url);
    _log.Info("Open URL: " + url);
}

} // namespace Sdk
