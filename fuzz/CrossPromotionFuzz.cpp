/*
 * Gives each fuzzer input, unchanged, to the shared cross-promotion body.
 */
#include "FuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::CrossPromotionAnswer(data, size);
    return 0;
}
