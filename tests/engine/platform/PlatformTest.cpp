/*
 * Checks the services around the game loop: work posted from other threads, the stored device id,
 * network change events and seeded random draws. The headless context supplies them, and frames
 * advance only when a test steps them.
 */
#include "HeadlessFixture.h"

#include <thread>

namespace {

class PlatformTest : public Testing::HeadlessFixture {};

TEST_F(PlatformTest, WorkFromAnotherThreadArrivesAtTheStartOfTheNextFrame) {
    std::thread::id ranOn;
    int frameSeen = -1;
    std::thread worker([&] {
        Ctx().MainThread().Post([&] {
            ranOn = std::this_thread::get_id();
            frameSeen = static_cast<int>(GetTime().FrameCount());
        });
    });
    // Joining first makes sure the work is already queued, so the -1 shows that it is waiting and
    // not merely late.
    worker.join();
    EXPECT_EQ(frameSeen, -1) << "nothing runs until a frame begins";
    StepFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(frameSeen, 1);
}

TEST_F(PlatformTest, DeviceIdIsMadeOnceAndKeptInTheStore) {
    const std::string first = Ctx().Device().DeviceId(Ctx().Store(), Ctx().GetRandom());
    EXPECT_EQ(first.size(), 32u);
    Engine::DeviceInfo freshDevice; // a later start of the game on the same phone
    // The new object remembers nothing, so an equal id can only have come from the store.
    EXPECT_EQ(freshDevice.DeviceId(Ctx().Store(), Ctx().GetRandom()), first);
}

TEST_F(PlatformTest, ReachabilityChangesAreAnnouncedOnce) {
    std::vector<Engine::DeviceInfo::NetworkReachability> seen;
    auto token = Ctx().Device().ReachabilityChanged.Subscribe([&](auto r) { seen.push_back(r); });
    Ctx().Device().SetReachability(Engine::DeviceInfo::NetworkReachability::NotReachable);
    Ctx().Device().SetReachability(Engine::DeviceInfo::NetworkReachability::NotReachable);
    Ctx().Device().SetReachability(Engine::DeviceInfo::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Three calls but two changes: repeating the same state is not announced.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(Ctx().Device().IsOnline());
}

TEST_F(PlatformTest, SameSeedSameDraws) {
    Engine::Random a(7);
    Engine::Random b(7);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its start";
    for (int i = 0; i < 1000; ++i) {
        const int draw = a.Range(-3, 3);
        ASSERT_GE(draw, -3);
        // The upper end is never drawn, so Range(-3, 3) gives -3 to 2.
        ASSERT_LT(draw, 3);
    }
}

} // namespace
