#pragma once

#include "engine/scene/Component.h"
#include "engine/store/KeyValueStore.h"
#include "game/meta/mergegems/MergeGemsGridData.h"

#include <memory>
#include <optional>

namespace GameMechBehaviours::MiniGames::MergeGems {

// The board's lasting state in the device store: the whole board as JSON
// under "GridData" and three integers. The board is read once per instance
// and rewritten whole on every change; a Change groups the writes of one
// step of play so that a crash keeps the board either before the step or
// after it, never halfway (a gem moved off one tile but not yet onto the
// next, or money spent on a tile that was not bought).
class MergebleGemsDataManager : public Engine::Component {
public:
    static constexpr const char* GridDataKey = "GridData";
    static constexpr const char* MaximumOpenedTierKey = "MaximumOpenedTier";
    static constexpr const char* LastMoveCountKey = "LastMoveCountMergeGems";
    static constexpr const char* FirstTimeMergingGemsKey = "FirstTimeMergingGems";
    static constexpr int DefaultMaximumOpenedTier = 1;
    static constexpr int DefaultLastMoveCount = 2;
    // The move allowance grows by two a visit up to this.
    static constexpr int LargestMoveCount = 10;

    // Stored values outside their range read as their defaults, with a warning.
    int LastMoveCount() const;
    void SetLastMoveCount(int value);
    int MaximumOpenedTier() const;
    void SetMaximumOpenedTier(int value);
    int FirstTimeMergingGems() const;
    void SetFirstTimeMergingGems(int value);

    // The board, read from the store on the first call. A stored board that
    // cannot be read is logged and replaced by the default board, and the
    // board is set up again as on a first visit (the money total is not
    // touched). Positions the stored board lacks are not part of it. The
    // records live as long as this component.
    GridDictionary& GetDictionary();
    // The board a first visit starts from (the authored one); set before
    // the first GetDictionary.
    void SetDefaultGrid(const GridDictionary& grid) { _defaultGrid = grid; }
    void SetData(const SerializableVector2Int& pos, const TileData& data);

    // While one lives, board writes wait and go out with every other store
    // write of the step in one transaction when the outermost ends.
    class Change {
    public:
        explicit Change(MergebleGemsDataManager& manager);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        MergebleGemsDataManager& _manager;
        Engine::KeyValueStore::Group _group;
    };

private:
    int ReadInt(const char* key, int fallback, int lowest, int highest) const;
    void WriteGrid();

    GridDictionary _defaultGrid = MergeGemsGridData::DefaultGrid();
    std::unique_ptr<GridDictionary> _dictionary;
    int _changeDepth = 0;
    bool _dirty = false;
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
