#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

using Bytes = std::vector<std::uint8_t>;

// Standard Base64 with padding, no line breaks.
namespace Base64 {

std::string Encode(const Bytes& data);
std::string Encode(std::string_view data);
// Rejects any character outside the alphabet, bad padding and a length that is
// not a multiple of four.
Result<Bytes> Decode(std::string_view text);

} // namespace Base64
} // namespace Engine::Crypto
