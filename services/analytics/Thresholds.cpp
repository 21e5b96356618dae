/*
 * Turns a number into the bucket it falls in by keeping the last threshold that the value reaches;
 * when none is reached the result is an empty optional.
 */
#include "services/analytics/IAnalyticManager.h"

#include <algorithm>

namespace Vesperline::TransportLayer {

std::optional<std::string> ChooseDimension(int value, const std::map<std::string, int>& dimension) {
    // The map is keyed by text; its thresholds are taken in ascending order.
    std::vector<std::pair<int, std::string>> ordered;
    for (const auto& [key, threshold] : dimension) {
        ordered.emplace_back(threshold, key);
    }
    // The sort makes the last match the highest one. With low=0, mid=10 and high=50, the map's
    // text order high, low, mid would turn 60 into mid instead of high.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::optional<std::string> chosen;
    for (const auto& [threshold, key] : ordered) {
        if (value >= threshold) {
            chosen = key;
        }
    }
    return chosen;
}

// Unlike ChooseDimension, this follows the list's own order, so pass an ascending list to get the
// highest threshold reached: 60 against 10, 50, 20 gives 20.
std::optional<int> ChooseThreshold(int value, const std::vector<int>& valueList) {
    std::optional<int> chosen;
    for (int threshold : valueList) {
        if (value >= threshold) {
            chosen = threshold;
        }
    }
    return chosen;
}

} // namespace Vesperline::TransportLayer
