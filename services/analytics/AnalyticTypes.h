#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Vesperline::TransportLayer {

enum class AnalyticPlatform { GameAnalytics = 0, Firebase = 1, Facebook = 2 };

// An event parameter value. Only text, float, double, int and long are sent;
// bool is representable so that a caller's mistake is refused, not guessed.
using ParameterValue = std::variant<std::string, float, double, int, std::int64_t, bool>;
// Parameters in the order they were added.
using EventParameters = std::vector<std::pair<std::string, ParameterValue>>;

} // namespace Vesperline::TransportLayer
