#pragma once

#include "engine/core/Math.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Template.h"
#include "game/meta/mergegems/MergeGemTypes.h"
#include "game/minigames/framework/PlayerInputBase.h"
#include "game/minigames/framework/TweenWrapper.h"
#include "services/ads/AdTypes.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class TextMesh;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MergeGems {

class MergebleObject;
class MergeGemsMiniGameManager;

// One board position. It shows its state (hidden, for sale, empty or
// holding a gem), sells itself on a tap and sinks in under a dragged gem
// to show where the gem would land.
class MergeGemGridTile : public InputControllers::PlayerInputBase {
public:
    static constexpr const char* RewardedPlacement = "BuyTileWithRewarded";
    // The tile rests this low and rises to HighlightedHeight under a gem.
    static constexpr float RestingHeight = -3.0f;
    static constexpr float HighlightedHeight = -2.7f;
    static constexpr float HighlightSeconds = 0.1f;

    struct Links {
        Engine::GameObject* MergebleObjectParent = nullptr;
        Engine::GameObject* RewardedSignboard = nullptr;
        Engine::GameObject* MoneySignboard = nullptr;
        Engine::TextMesh* MoneySignboardText = nullptr;
    };
    void SetLinks(const Links& links) { _links = links; }
    Engine::GameObject* MergebleObjectParent() const { return _links.MergebleObjectParent; }

    void Initialize(MergeGemsMiniGameManager* manager, int x, int y, TileData* tileData, int price);
    void OpenUpTile(bool withRewarded, int price);
    void BuyTile();
    void AfterBuyingTile();
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, Vesperline::TransportLayer::AdResult result);
    void SetMergebleObject(MergebleObject* gem, bool enabled, bool lockedWRewarded);
    MergebleObject* TakeAwayMergebleObject();
    MergebleObject* OccupyWithGivenObject(const Engine::Template& prefab);
    // The merge this tile's gem receives has made a gem of the next tier;
    // its data is stored at once, before the gems have flown in.
    void StoreUpgrade();
    void IncreaseTier();
    void Highlight();
    void Dehighlight();

    SerializableVector2Int Position() const { return {X, Y}; }
    TileState State() const { return _tileData != nullptr ? _tileData->TileState : TileState::None; }
    MergebleTierTypes Tier() const { return _tileData != nullptr ? _tileData->TierType : MergebleTierTypes::None; }
    // The shared record of the store's dictionary; nullptr before Initialize.
    TileData* GetTileData() const { return _tileData; }
    // The gem on the tile (or its preview while for sale), or nullptr.
    MergebleObject* GetMergebleObject() const { return _mergebleObject; }
    int Price() const { return _price; }
    // Bought, and its gem not yet landed.
    bool IsBuying() const { return _buying; }
    bool IsHighlighted() const;
    void Save();

    int X = 0;
    int Y = 0;

protected:
    void Awake() override;
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& /*event*/) override {}
    void OnObjectReleased(const Engine::PointerEvent& /*event*/) override {}
    void InitOnActivate() override {}
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

private:
    void Bind();
    void Play(const char* state);
    void PlayThen(const char* state, std::function<void()> atQuarter);
    void DestroyGem();
    void MoveTo(const Engine::Vec3& localPosition);

    Links _links;
    TileData* _tileData = nullptr;
    MergebleObject* _mergebleObject = nullptr;
    MergeGemsMiniGameManager* _manager = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::Vec3 _startPosition{0.0f};
    Engine::Vec3 _highlightedPosition{0.0f};
    Utilities::TweenWrapper _tween;
    int _price = 0;
    bool _buying = false;
    bool _bound = false;
    std::vector<Engine::Subscription> _adSubscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
