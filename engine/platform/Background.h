#pragma once

#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

namespace Engine::Platform {

#if defined(__EMSCRIPTEN__)
constexpr bool HasThreads = false;
#else
constexpr bool HasThreads = true;
#endif

// Starts work beside the calling thread and hands back its result to come,
// for slow start-up steps that need nothing from each other (synthesizing
// the sounds while the window opens). Where there are no threads (the
// browser build) the work runs inside this call and the future is ready on
// return. The work must not touch what the caller uses meanwhile.
template <typename Work>
std::future<std::invoke_result_t<Work>> RunInBackground(Work work) {
    if constexpr (HasThreads) {
        return std::async(std::launch::async, std::move(work));
    } else {
        std::promise<std::invoke_result_t<Work>> promise;
        promise.set_value(work());
        return promise.get_future();
    }
}

// True once the result is there (never blocks).
template <typename T>
bool IsReady(const std::future<T>& result) {
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace Engine::Platform
