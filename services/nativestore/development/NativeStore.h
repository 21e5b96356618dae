/*
 * Ignores the address, so code that opens a store page runs without any effect.
 */
#pragma once

#include "services/nativestore/INativeStore.h"

namespace Vesperline::TransportLayer::Development {

// Opens nothing.
class NativeStore final : public INativeStore {
public:
    void OpenStore(const std::string&) override {}
};

} // namespace Vesperline::TransportLayer::Development
