#include "engine/platform/BuildFolders.h"
#include "fuzz/FuzzBodies.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Every seed of the fuzz targets runs through the same code as the fuzzer
// (built with sanitizers in the asan preset).
TEST(FuzzCorpusTest, SeedsRunThroughTheParsers) {
    using Body = void (*)(const std::uint8_t*, std::size_t);
    const std::pair<const char*, Body> targets[] = {
        {"config", &Fuzz::RemoteConfigAnswer},
        {"envelope", &Fuzz::CrossPromotionAnswer},
    };
    for (const auto& [folder, body] : targets) {
        SCOPED_TRACE(folder);
        int seeds = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(Engine::Platform::SourceFolder()) / "fuzz" / "corpus" / folder)) {
            const Engine::Result<std::string> text = Engine::JsonUtil::ReadFile(entry.path());
            ASSERT_TRUE(text.IsOk()) << text.ErrorMessage();
            body(reinterpret_cast<const std::uint8_t*>(text.Value().data()), text.Value().size());
            ++seeds;
        }
        EXPECT_GE(seeds, 5);
    }
}

} // namespace
