/*
 * Keeps the merge board and three integers in step with the device store. The integers go to the
 * store on each call, while the board is parsed once into _dictionary and served from memory
 * afterwards. SetData changes the copy in memory and writes the whole board, at once or, while a
 * Change is alive, when the outermost one ends. A record altered directly through the reference
 * from GetDictionary is not written until a SetData call causes a write.
 */
#include "game/meta/mergegems/MergebleGemsDataManager.h"

#include "engine/app/Context.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MergeGems {

// A missing key is normal before the first write and gives the fallback silently; a value of
// another type or out of range gives it with a warning. The range is tested before the cast to
// int, so a huge number cannot wrap into it. A stored move count of 12, for instance, reads as 2.
int MergebleGemsDataManager::ReadInt(const char* key, int fallback, int lowest, int highest) const {
    const auto stored = Ctx().Store().GetStoredInt(key);
    if (!stored) {
        if (Ctx().Store().HasKey(key)) {
            Ctx().GetLog().Warning(fmt::format("MergeGems: \"{}\" is not an integer; using {}", key, fallback));
        }
        return fallback;
    }
    if (*stored < lowest || *stored > highest) {
        Ctx().GetLog().Warning(
            fmt::format("MergeGems: \"{}\" is {}, outside {}..{}; using {}", key, *stored, lowest, highest, fallback));
        return fallback;
    }
    return static_cast<int>(*stored);
}

int MergebleGemsDataManager::LastMoveCount() const {
    return ReadInt(LastMoveCountKey, DefaultLastMoveCount, 0, LargestMoveCount);
}
void MergebleGemsDataManager::SetLastMoveCount(int value) { Ctx().Store().SetInt(LastMoveCountKey, value); }

int MergebleGemsDataManager::MaximumOpenedTier() const {
    // The default is also the lower bound, so a stored 0 is out of range and reads as 1.
    return ReadInt(MaximumOpenedTierKey, DefaultMaximumOpenedTier, DefaultMaximumOpenedTier, TierCount - 1);
}
void MergebleGemsDataManager::SetMaximumOpenedTier(int value) { Ctx().Store().SetInt(MaximumOpenedTierKey, value); }

int MergebleGemsDataManager::FirstTimeMergingGems() const {
    return ReadInt(FirstTimeMergingGemsKey, 0, 0, 1);
}
void MergebleGemsDataManager::SetFirstTimeMergingGems(int value) {
    Ctx().Store().SetInt(FirstTimeMergingGemsKey, value);
}

GridDictionary& MergebleGemsDataManager::GetDictionary() {
    if (_dictionary != nullptr) {
        return *_dictionary;
    }
    // The default board goes in first, so the early returns below have a board to hand out.
    _dictionary = std::make_unique<GridDictionary>(_defaultGrid);
    // A value that is not text reads as the marker, and fails to parse below.
    constexpr std::string_view NotText = "(not text)";
    const std::string text = Ctx().Store().GetString(GridDataKey, Ctx().Store().HasKey(GridDataKey) ? NotText : "");
    if (text.empty()) {
        return *_dictionary;
    }
    auto parsed = MergeGemsGridData::Parse(text);
    if (!parsed) {
        // A new board it is: set up as on the first visit, so that tiles
        // are for sale again. The broken text stays until the first write.
        Ctx().GetLog().Warning(fmt::format("MergeGems: the stored board cannot be read ({}); starting a new board",
                                           parsed.ErrorMessage()));
        SetFirstTimeMergingGems(0);
        return *_dictionary;
    }
    if (parsed.Value().MissingPositions > 0) {
        Ctx().GetLog().Warning(fmt::format("MergeGems: the stored board lacks {} positions; they are left out",
                                           parsed.Value().MissingPositions));
    }
    *_dictionary = parsed.Value().Grid;
    return *_dictionary;
}

void MergebleGemsDataManager::SetData(const SerializableVector2Int& pos, const TileData& data) {
    if (!GridDictionary::Contains(pos)) {
        Ctx().GetLog().Error(fmt::format("MergeGems: no board position ({}, {})", pos.X, pos.Y));
        return;
    }
    GetDictionary().At(pos) = data;
    // Inside a Change the write is just marked as due. A gem's move alters two tiles, and this way
    // the board is serialized once for both.
    if (_changeDepth > 0) {
        _dirty = true;
        return;
    }
    WriteGrid();
}

void MergebleGemsDataManager::WriteGrid() {
    _dirty = false;
    Ctx().Store().SetString(GridDataKey, MergeGemsGridData::Serialize(GetDictionary()));
}

MergebleGemsDataManager::Change::Change(MergebleGemsDataManager& manager)
    : _manager(manager), _group(manager.Ctx().Store()) {
    ++_manager._changeDepth;
}

MergebleGemsDataManager::Change::~Change() {
    // Members are destroyed after this body, so the store group is still open while WriteGrid runs
    // and the board joins its transaction. With two nested Changes the inner end lowers the depth
    // from 2 to 1 and writes nothing; the outer one reaches 0 and writes.
    if (--_manager._changeDepth == 0 && _manager._dirty) {
        _manager.WriteGrid();
    }
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
