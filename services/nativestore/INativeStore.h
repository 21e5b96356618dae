/*
 * Separates code that wants a store page opened from what opens it.
 */
#pragma once

#include <string>

namespace Vesperline::TransportLayer {

class INativeStore {
public:
    virtual ~INativeStore() = default;
    virtual void OpenStore(const std::string& url) = 0;
};

} // namespace Vesperline::TransportLayer
