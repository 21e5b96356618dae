// Durable writes of the key-value store (each is its own transaction).
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

// The process id in the name keeps two runs at the same time from sharing a file. Within one
// process each call gives the same path, which the cleanup relies on.
std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() / ("ma-store-bench-" + std::to_string(::getpid()) + ".sqlite");
}

void BM_DurableWrite(benchmark::State& state) {
    Engine::Log log;
    log.SetConsoleLevel(Engine::Log::Level::Off);
    Engine::KeyValueStore store(log);
    store.Open(BenchFile());
    int value = 0;
    const int writes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < writes; ++i) {
            // The value goes up with every write, so no write repeats the stored one. The time
            // reported is per iteration: with an argument of 1000 it covers 1,000 writes.
            store.SetInt("__SCORESAVEKEY__", ++value);
        }
    }
    // Closes the store before deleting its file and SQLite's two side files. Removing a file that
    // does not exist is not an error.
    store.Close();
    std::filesystem::remove(BenchFile());
    std::filesystem::remove(BenchFile().string() + "-wal");
    std::filesystem::remove(BenchFile().string() + "-shm");
}
BENCHMARK(BM_DurableWrite)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
