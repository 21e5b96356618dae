/*
 * Passes the store address unchanged to the platform's URL opener.
 */
#pragma once

#include "sdk/platform/UrlOpener.h"
#include "services/nativestore/INativeStore.h"

namespace Vesperline::TransportLayer::Production {

class NativeStore final : public INativeStore {
public:
    explicit NativeStore(Sdk::UrlOpener& opener) : _opener(opener) {}
    void OpenStore(const std::string& url) override { _opener.Open(url); }

private:
    // Not owned; it must outlive this object.
    Sdk::UrlOpener& _opener;
};

} // namespace Vesperline::TransportLayer::Production
