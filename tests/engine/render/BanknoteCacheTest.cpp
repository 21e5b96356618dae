/*
 * Checks that the cache keeps one face for each distinct note, size and palette, while every call
 * returns a separate texture. Pixels are painted on first request, so a texture must outlive both
 * a clearing and the end of the cache that made it. Faces drawn directly by BanknoteTexture serve
 * as the reference.
 */
#include "engine/render/BanknoteCache.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using Engine::Art::BanknoteCache;

TEST(BanknoteCacheTest, AFaceIsDrawnOnceAndEveryCallGetsItsOwnEqualTexture) {
    BanknoteCache cache;
    auto first = cache.Make({.Value = 50}, 64, 32);
    auto second = cache.Make({.Value = 50}, 64, 32);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two textures but one cached face: sharing happens behind the texture objects.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(first->Pixels(), second->Pixels());
    // The same as drawing it afresh.
    EXPECT_EQ(first->Pixels(), Engine::Art::BanknoteTexture({.Value = 50}, 64, 32)->Pixels());
}

// A texture copies its face from the cache only when asked, which may be
// after the cache has been cleared or has gone.
TEST(BanknoteCacheTest, ATextureStillPaintsItsFaceAfterTheCacheHasGone) {
    std::unique_ptr<Engine::Texture> note;
    {
        BanknoteCache cache;
        note = cache.Make({.Value = 100, .Doodled = true, .Seed = 4}, 48, 24);
        // These MaxFaces small faces join the one already cached, so the limit is passed by one.
        for (int value = 0; value < static_cast<int>(BanknoteCache::MaxFaces); ++value) {
            cache.Make({.Value = value}, 8, 4); // fills the cache, which then clears itself
        }
    }
    // Has to come before Pixels() is read, which is what makes the texture paint itself.
    EXPECT_FALSE(note->HoldsPixels());
    const Engine::Texture& painted = *note;
    EXPECT_EQ(painted.Pixels(),
              std::as_const(*Engine::Art::BanknoteTexture({.Value = 100, .Doodled = true, .Seed = 4}, 48, 24)).Pixels());
}

TEST(BanknoteCacheTest, AnyDifferenceInFaceSizeOrPaletteIsAnotherFace) {
    BanknoteCache cache;
    Engine::Art::Palette pink;
    pink.Green = Engine::Color::FromHex(0xff80c0);
    cache.Make({.Value = 50}, 64, 32);
    cache.Make({.Value = 100}, 64, 32);
    cache.Make({.Value = 50, .Counterfeit = true}, 64, 32);
    cache.Make({.Value = 50, .Doodled = true, .Seed = 2}, 64, 32);
    cache.Make({.Value = 50, .Doodled = true, .Seed = 3}, 64, 32);
    cache.Make({.Value = 50}, 32, 16);
    auto pinkNote = cache.Make({.Value = 50}, 64, 32, pink);
    // Six calls with the default palette plus the pink one; the comparison below asks for a face
    // that is already counted.
    EXPECT_EQ(cache.Size(), 7u);
    EXPECT_NE(pinkNote->Pixels(), cache.Make({.Value = 50}, 64, 32)->Pixels());
}

TEST(BanknoteCacheTest, TheCacheStaysBounded) {
    BanknoteCache cache;
    for (int value = 0; value < static_cast<int>(BanknoteCache::MaxFaces) + 5; ++value) {
        cache.Make({.Value = value}, 8, 4);
    }
    // Only an upper bound, since a full cache empties itself and then grows again.
    EXPECT_LE(cache.Size(), BanknoteCache::MaxFaces);
}

} // namespace
