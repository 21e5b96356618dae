/*
 * Gives each fuzzer input, unchanged, to the shared remote configuration body.
 */
#include "FuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::RemoteConfigAnswer(data, size);
    return 0;
}
