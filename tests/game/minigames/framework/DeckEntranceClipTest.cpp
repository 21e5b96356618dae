/*
 * Checks the deck's entrance by stepping frames through it: the slot's scale is sampled at the
 * start, middle and end, and the completion event is collected through the detector. The slot and
 * the mat are both children of the deck, so the test can tell that only slots are animated.
 */
#include "HeadlessFixture.h"

#include "engine/scene/Transform.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/DeckEntranceClip.h"

#include <string>
#include <vector>

namespace {

using Utilities::DeckEntranceClip;

class DeckEntranceClipTest : public Testing::HeadlessFixture {
protected:
    // The detector is subscribed to before the clip is added, so no event can be missed.
    void Build() {
        _deck = &GetScene().CreateObject("MoneyDeck");
        _slot = &GetScene().CreateObject("Slot0", _deck);
        _mat = &GetScene().CreateObject("Mat", _deck);
        auto& detector = _deck->AddComponent<Utilities::AnimEventTriggerDetector>();
        _subscription = detector.AnimEventOccured.Subscribe([this](const std::string& key) { Events.push_back(key); });
        _deck->AddComponent<DeckEntranceClip>().SetDetector(&detector);
    }
    float SlotScale() const { return _slot->GetTransform().LocalScale().x; }

    Engine::GameObject* _deck = nullptr;
    Engine::GameObject* _slot = nullptr;
    Engine::GameObject* _mat = nullptr;
    Engine::Subscription _subscription;
    std::vector<std::string> Events;
};

// The slots visibly grow in, only the slots, and the event comes once the
// clip is over; enabling the deck again plays it again.
TEST_F(DeckEntranceClipTest, SlotsPopUpAndTheEventEndsTheEntrance) {
    Build();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        StepFrames(1);
        EXPECT_LT(SlotScale(), 0.4f);
        StepSeconds(DeckEntranceClip::Duration * 0.5);
        EXPECT_GT(SlotScale(), 0.4f);
        EXPECT_TRUE(Events.empty());
        // The extra 0.05 s carries the clip past its end despite frame rounding.
        StepSeconds(DeckEntranceClip::Duration * 0.5 + 0.05);
        EXPECT_FLOAT_EQ(SlotScale(), 1.0f);
        EXPECT_EQ(Events, std::vector<std::string>{"MoneyEntranceCompleted"});
        EXPECT_EQ(_mat->GetTransform().LocalScale(), Engine::Vec3(1.0f)) << "only the note slots are animated";
        EXPECT_EQ(_deck->GetTransform().LocalPosition(), Engine::Vec3(0.0f)) << "the deck stays where it was dealt";
        // Emptied so that the second pass must raise its own event.
        Events.clear();
        _deck->SetActive(false);
        // One frame passes while the deck is inactive, before enabling it restarts the clip from
        // small slots.
        StepFrames(1);
        _deck->SetActive(true);
    }
}

} // namespace
