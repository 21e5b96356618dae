#pragma once

#include "engine/log/Log.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <vector>

namespace Utilities {

// Random picks from lists with the engine's random generator.
class Extensions {
public:
    Extensions() = delete;

    // A uniformly random element, removed from the list when asked. An empty
    // list logs its error and gives the element type's default.
    template <typename T>
    static T PickRandom(std::vector<T>& list, bool shouldItemBeRemoved, Engine::Random& random, Engine::Log& log) {
        if (list.empty()) {
            log.Error("PickRandom() --> There is no item in the list!");
            return T{};
        }
        const int index = random.Range(0, static_cast<int>(list.size()));
        T item = list[static_cast<std::size_t>(index)];
        if (shouldItemBeRemoved) {
            list.erase(list.begin() + index);
        }
        return item;
    }

    // Runs through the whole list before any element repeats: an empty
    // tempList is refilled from originalList without the excluded items.
    template <typename T>
    static T PickRandomNoRepeat(const std::vector<T>& originalList, std::vector<T>& tempList,
                                const std::vector<T>& excludedItemsForRefill, Engine::Random& random, Engine::Log& log) {
        if (tempList.empty()) {
            for (const T& item : originalList) {
                if (std::find(excludedItemsForRefill.begin(), excludedItemsForRefill.end(), item) ==
                    excludedItemsForRefill.end()) {
                    tempList.push_back(item);
                }
            }
        }
        return PickRandom(tempList, true, random, log);
    }
};

} // namespace Utilities
