#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

// Appends to a record kept for looking back (what a stand-in was asked,
// for tests and tools) without letting a long session grow it for ever:
// at the limit the older half goes.
template <typename T>
void AppendRecent(std::vector<T>& history, T item, std::size_t limit = 4096) {
    if (limit > 1 && history.size() >= limit) {
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(history.size() - limit / 2));
    }
    history.push_back(std::move(item));
}

} // namespace Engine
