/*
 * Sets up the tiles from the stored records, adds random gems and tiles for sale, and answers
 * whether a gem would merge at a position. Tiles and store share the same records, so the searches
 * read state and tier straight from them, while the two lists and the two sale pointers are the
 * grid's own index of the board. Initialize has to run first: it gives the tiles their records,
 * sets the price and finds the tiles for sale, and it sizes the camera last from the result.
 * WouldMergeAt tries a move by changing records for a moment and running the ordinary merge search
 * on them.
 */
#include "game/meta/mergegems/MergeGemsGrid.h"

#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/meta/mergegems/CameraMovement.h"
#include "game/meta/mergegems/MergebleGemsDataManager.h"
#include "game/meta/mergegems/MergeGemGridTile.h"
#include "game/meta/mergegems/MergebleObject.h"
#include "game/meta/mergegems/MergeGemsGridData.h"
#include "game/meta/mergegems/MergeGemsMiniGameManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace GameMechBehaviours::MiniGames::MergeGems {
namespace {

// A gem on its way to a tile or into a merge belongs to that move already:
// counting it into a second group would leave one of the two merges waiting
// for it for ever. One under the finger still counts: a merge takes it from
// the finger.
bool IsResting(const MergeGemGridTile& tile) {
    // A tile without a gem object counts as resting, so for such a tile the record alone decides
    // whether it joins a group.
    const MergebleObject* gem = tile.GetMergebleObject();
    return gem == nullptr || gem->IsIdle() || gem->IsHeld();
}

template <typename List>
bool Has(const List& list, const MergeGemGridTile* tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}

// Up, down, left, right of pos, the ones on the board.
std::vector<SerializableVector2Int> Neighbours(const SerializableVector2Int& pos) {
    std::vector<SerializableVector2Int> around;
    // The order of the steps matters to the callers: it decides which free neighbour goes up for
    // sale and which gems of a larger group are taken into a merge.
    for (const SerializableVector2Int step : {SerializableVector2Int{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const SerializableVector2Int next{pos.X + step.X, pos.Y + step.Y};
        if (GridDictionary::Contains(next)) {
            around.push_back(next);
        }
    }
    return around;
}

} // namespace

// Takes the money divided by 1.75 and cuts it down to a multiple of 10. With 1000 that is 571.4,
// so the price is 570; with 500 or less it is 285.7, so 280 is the lowest price.
int MergeGemsGrid::PriceFor(int money) {
    const float price = static_cast<float>(std::max(500, money)) / 1.75f / 10.0f;
    return static_cast<int>(price) * 10;
}

void MergeGemsGrid::Initialize(MergeGemsMiniGameManager* manager, GridDictionary& data) {
    _manager = manager;
    OpenedTiles.clear();
    OccupiedTiles.clear();
    _locked = nullptr;
    _lockedWRearded = nullptr;
    // Without a session the money counts as 0, which gives the lowest price. The price is worked
    // out once here and stays the same for the tiles put up for sale until the next Initialize.
    const int money = Managers::LevelManager::HasSession() ? Managers::LevelManager::Session().Score() : 0;
    _price = PriceFor(money);

    MergebleGemsDataManager* store = manager != nullptr ? manager->DataManager() : nullptr;
    // Setting the board up is one step: a crash keeps all of it or none.
    std::optional<MergebleGemsDataManager::Change> change;
    if (store != nullptr) {
        // The change lives until the function returns, so the gems and the tiles for sale added
        // further down fall within it as well.
        change.emplace(*store);
    }
    for (int i = 0; i < GridSize; ++i) {
        for (int j = 0; j < GridSize; ++j) {
            MergeGemGridTile* tile = TileAt(i, j);
            if (tile == nullptr) {
                continue;
            }
            TileData& tileData = data.At({i, j});
            // Copied before the tile is initialized, because the tile gets a pointer to this very
            // record and may change it. The sale pointers below follow what was stored.
            const TileState stored = tileData.TileState;
            tile->Initialize(manager, i, j, &tileData, _price);
            if (stored == TileState::LockedWRewarded) {
                _lockedWRearded = tile;
            } else if (stored == TileState::Locked) {
                _locked = tile;
            }
        }
    }
    // The very first visit only puts up the two tiles for sale and places no random gems. Without
    // a store the other branch runs, where OccupyRandomTile declines to place anything.
    if (store != nullptr && store->FirstTimeMergingGems() == 0) {
        store->SetFirstTimeMergingGems(1);
        OpenUpRandomTile(false);
        OpenUpRandomTile(true);
    } else {
        GenerateRandomObjects();
        // A board that lost its tile for sale (a stored board that was cut
        // short, or a draw that found no free tile) offers one again.
        if (_locked == nullptr) {
            OpenUpRandomTile(false);
        }
        if (_lockedWRearded == nullptr) {
            OpenUpRandomTile(true);
        }
    }
    // Comes last because the width is measured from the lists and the sale tiles filled in above.
    SetCameraPosition();
}

void MergeGemsGrid::GenerateRandomObjects() {
    MergebleGemsDataManager* store = _manager != nullptr ? _manager->DataManager() : nullptr;
    std::optional<MergebleGemsDataManager::Change> change;
    if (store != nullptr) {
        change.emplace(*store);
    }
    int placed = 0;
    // Gems go down one at a time, so each draw sees the ones placed before it. A draw may fail, so
    // fewer than three can be placed, and the trace records the real number.
    for (int i = 0; i < RandomGemsPerVisit; ++i) {
        placed += OccupyRandomTile() ? 1 : 0;
    }
    Ctx().Trace().Write("MergeGemsRandomGems", {{"placed", placed}});
}

bool MergeGemsGrid::OccupyRandomTile() {
    // At least two open tiles are needed, so a random gem is not put on the last free one.
    if (OpenedTiles.size() < 2 || _manager == nullptr || _manager->DataManager() == nullptr) {
        return false;
    }
    const int highest = _manager->DataManager()->MaximumOpenedTier();
    Engine::Random& random = Ctx().GetRandom();
    std::vector<MergeGemGridTile*> found;
    for (int draw = 0; draw < MaximumDraws; ++draw) {
        MergeGemGridTile* tile = OpenedTiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(OpenedTiles.size())))];
        // The upper bound is left out, as in the index draw above: a highest of 4 gives values 0
        // to 3, Tier1 to Tier4. The floor of 1 keeps the range from being empty, so a highest of 0
        // still gives Tier1.
        const MergebleTierTypes tier = TierFromValue(random.Range(0, std::max(1, highest)));
        // A gem that would complete a group on arrival is drawn again, tile and tier both. It
        // comes from no tile, hence the nullptr for the one it leaves.
        if (Locked(tile) || LockedWithRewarded(tile) || WouldMergeAt(*tile, tier, nullptr, found)) {
            continue;
        }
        if (const Engine::Template* prefab = TierPrefab(tier)) {
            tile->OccupyWithGivenObject(*prefab);
            return true;
        }
    }
    Ctx().GetLog().Info("MergeGems: no free tile where a random gem would not merge at once");
    return false;
}

// New tiles grow out of the open and occupied ones together, so an empty board has nothing to
// start from and gets none. With 1 to 59 tiles a random neighbour is sought, and with 60 or 61 the
// board is scanned.
void MergeGemsGrid::OpenUpRandomTile(bool withRewarded) {
    std::vector<MergeGemGridTile*> list = OpenedTiles;
    list.insert(list.end(), OccupiedTiles.begin(), OccupiedTiles.end());
    const int count = static_cast<int>(list.size());
    if (count == 0 || count >= FullBoard) {
        return;
    }
    // A tile already named by a sale pointer is passed over even where its record still reads
    // None, so one tile cannot be sold both ways.
    const auto forSale = [this](const MergeGemGridTile* tile) { return Locked(tile) || LockedWithRewarded(tile); };
    // This scan does not ask for a neighbour on the board: the first hidden tile in row order is
    // taken wherever it lies.
    if (count >= NearlyFullBoard) {
        for (int i = 0; i < GridSize; ++i) {
            for (int j = 0; j < GridSize; ++j) {
                MergeGemGridTile* tile = TileAt(i, j);
                if (tile != nullptr && tile->State() == TileState::None && !forSale(tile)) {
                    Open(tile, withRewarded);
                    return;
                }
            }
        }
        return;
    }
    Engine::Random& random = Ctx().GetRandom();
    MergeGemGridTile* chosen = nullptr;
    int accepted = 0;
    // Each accepted draw replaces the one before, so the last of up to 50 is the tile that opens.
    // Draws that hit a tile closed in on all sides are not accepted but still count towards the
    // 2000.
    for (int draw = 0; draw < MaximumDraws && accepted < AcceptedDraws; ++draw) {
        MergeGemGridTile* from = list[static_cast<std::size_t>(random.Range(0, count))];
        MergeGemGridTile* next = FindNeighbourWithCondition(from->Position(), TileState::None);
        if (next == nullptr || forSale(next)) {
            continue;
        }
        chosen = next;
        ++accepted;
    }
    if (chosen == nullptr) {
        // No draw found a free neighbour: look at every tile of the board once.
        for (MergeGemGridTile* from : list) {
            MergeGemGridTile* next = FindNeighbourWithCondition(from->Position(), TileState::None);
            if (next != nullptr && !forSale(next)) {
                chosen = next;
                break;
            }
        }
    }
    if (chosen == nullptr) {
        Ctx().GetLog().Info("MergeGems: no free tile next to the board to put up for sale");
        return;
    }
    Open(chosen, withRewarded);
}

// The grid remembers one tile of each kind, so opening another replaces the pointer to the earlier
// one.
void MergeGemsGrid::Open(MergeGemGridTile* tile, bool withRewarded) {
    tile->OpenUpTile(withRewarded, _price);
    if (withRewarded) {
        _lockedWRearded = tile;
    } else {
        _locked = tile;
    }
}

// Only a pointer that still names this tile is cleared; a sale already handed on to another tile
// stays as it is.
void MergeGemsGrid::ClearSaleTile(const MergeGemGridTile* tile) {
    if (_locked == tile) {
        _locked = nullptr;
    }
    if (_lockedWRearded == tile) {
        _lockedWRearded = nullptr;
    }
}

// A tile is listed once at most. A duplicate would raise the count that OpenUpRandomTile checks
// against the full board and make the tile likelier to be drawn. Adding here does not take it off
// the occupied list; the caller does that.
void MergeGemsGrid::AddToOpenedTiles(MergeGemGridTile* tile) {
    if (!Has(OpenedTiles, tile)) {
        OpenedTiles.push_back(tile);
    }
}
void MergeGemsGrid::AddToOccupiedTiles(MergeGemGridTile* tile) {
    if (!Has(OccupiedTiles, tile)) {
        OccupiedTiles.push_back(tile);
    }
}
// Removing a tile that is not listed does nothing. Removing one that is shifts those after it, so
// code looping over the list must not call this on the way.
void MergeGemsGrid::RemoveFromOpenedTiles(MergeGemGridTile* tile) { std::erase(OpenedTiles, tile); }
void MergeGemsGrid::RemoveFromOccupiedTiles(MergeGemGridTile* tile) { std::erase(OccupiedTiles, tile); }

void MergeGemsGrid::SetData(const SerializableVector2Int& pos, const TileData& data) {
    if (_manager != nullptr) {
        _manager->SetData(pos, data);
    }
}

// The bounds are checked before the casts, as a negative index would turn into a huge one. A
// position on the board can still give nullptr if no tile was linked there.
MergeGemGridTile* MergeGemsGrid::TileAt(int x, int y) const {
    if (!GridDictionary::Contains({x, y})) {
        return nullptr;
    }
    return _links.Grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// None has the value -1 and so gives nullptr as well. The pointer leads into the linked vector and
// is good only until SetLinks replaces it.
const Engine::Template* MergeGemsGrid::TierPrefab(MergebleTierTypes tier) const {
    const int index = TierValue(tier);
    if (index < 0 || index >= static_cast<int>(_links.TierPrefabs.size())) {
        return nullptr;
    }
    return &_links.TierPrefabs[static_cast<std::size_t>(index)];
}

MergeGemGridTile* MergeGemsGrid::FindNeighbourWithCondition(const SerializableVector2Int& pos, TileState state) const {
    for (const SerializableVector2Int next : Neighbours(pos)) {
        MergeGemGridTile* tile = TileAt(next.X, next.Y);
        if (tile != nullptr && tile->State() == state) {
            return tile;
        }
    }
    return nullptr;
}

bool MergeGemsGrid::AmIMergebleWNeighbours(const SerializableVector2Int& pos, MergebleTierTypes tier,
                                           std::vector<MergeGemGridTile*>& foundList) const {
    // Cleared before any test, so the list is empty whenever the answer is false and nothing is
    // left from an earlier search.
    foundList.clear();
    // Three gems of the top tier have no next tier to become: they stay.
    MergeGemGridTile* here = TileAt(pos.X, pos.Y);
    if (here == nullptr || tier == MergebleTierTypes::None || tier == TopTier) {
        return false;
    }
    // A group of three that holds the gem at pos: two gems touching it, or
    // one touching it and one touching that one. A search that let the gem
    // at pos join a trio beside it without counting it would merge four
    // gems into one (a trio left unmerged on a stored board, say).
    const std::vector<MergeGemGridTile*> touching = SameTierAround(pos, tier, nullptr);
    // For a gem at (4, 4) with its tier at (3, 4) and (4, 3), the list becomes the upper tile, the
    // left tile and its own.
    if (touching.size() >= 2) {
        foundList = {touching[0], touching[1], here};
        return true;
    }
    for (MergeGemGridTile* next : touching) {
        // The search from the neighbour leaves out the starting tile, which is occupied by the
        // same tier and would otherwise be found again as the third gem. From (4, 4) by way of (4,
        // 5) it can reach (4, 6), (3, 5) or (5, 5).
        const std::vector<MergeGemGridTile*> beyond = SameTierAround(next->Position(), tier, here);
        if (!beyond.empty()) {
            foundList = {next, beyond.front(), here};
            return true;
        }
    }
    return false;
}

std::vector<MergeGemGridTile*> MergeGemsGrid::SameTierAround(const SerializableVector2Int& pos, MergebleTierTypes tier,
                                                            const MergeGemGridTile* except) const {
    std::vector<MergeGemGridTile*> found;
    for (const SerializableVector2Int next : Neighbours(pos)) {
        MergeGemGridTile* tile = TileAt(next.X, next.Y);
        // The record has to show an occupied tile of the tier, and the gem object has to be free
        // to take part.
        if (tile != nullptr && tile != except && tile->State() == TileState::Occupied && tile->Tier() == tier &&
            IsResting(*tile)) {
            found.push_back(tile);
        }
    }
    return found;
}

bool MergeGemsGrid::WouldMergeAt(MergeGemGridTile& target, MergebleTierTypes tier, MergeGemGridTile* leaving,
                                 std::vector<MergeGemGridTile*>& foundList) const {
    TileData* here = target.GetTileData();
    TileData* gone = leaving != nullptr ? leaving->GetTileData() : nullptr;
    if (here == nullptr) {
        foundList.clear();
        return false;
    }
    // The records are borrowed for the search only and put back unsaved.
    const TileData hereBefore = *here;
    const TileData goneBefore = gone != nullptr ? *gone : TileData{};
    // Emptying the old tile keeps the moving gem from counting twice. Moved from (4, 4) to (4, 5)
    // beside a single match at (4, 6), it would otherwise seem to make three. When both tiles are
    // the same, only the target's record is written.
    if (gone != nullptr && gone != here) {
        *gone = {.TileState = TileState::Opened, .TierType = MergebleTierTypes::None};
    }
    *here = {.TileState = TileState::Occupied, .TierType = tier};
    // Nothing may return between the writes above and the restoring below, since the store and the
    // tiles share these records. The found list holds tiles, not records, so it stays good
    // afterwards.
    const bool mergeble = AmIMergebleWNeighbours(target.Position(), tier, foundList);
    *here = hereBefore;
    if (gone != nullptr && gone != here) {
        *gone = goneBefore;
    }
    return mergeble;
}

float MergeGemsGrid::GetGridWidthForCamera() const {
    std::vector<const MergeGemGridTile*> tiles(OccupiedTiles.begin(), OccupiedTiles.end());
    tiles.insert(tiles.end(), OpenedTiles.begin(), OpenedTiles.end());
    // Tiles for sale count towards the width too, so the camera takes them in. Either pointer may
    // be null, which the loop skips.
    tiles.push_back(_locked);
    tiles.push_back(_lockedWRearded);
    std::optional<float> smallest;
    std::optional<float> largest;
    for (const MergeGemGridTile* tile : tiles) {
        if (tile == nullptr) {
            continue;
        }
        const float dx = static_cast<float>(tile->X - CentreX);
        const float dy = static_cast<float>(tile->Y - CentreY);
        const float d = std::sqrt(dx * dx + dy * dy);
        smallest = smallest ? std::min(*smallest, d) : d;
        largest = largest ? std::max(*largest, d) : d;
    }
    if (!smallest) {
        return 0.0f;
    }
    // With tiles at (5, 5) and (5, 8) the distances are 0 and 3, so the width is 5. A single tile
    // gives 2 wherever it lies.
    return (*largest - *smallest) + 2.0f;
}

void MergeGemsGrid::SetCameraPosition() {
    const float width = GetGridWidthForCamera();
    // A width of 0 means there was no tile to measure, and the camera then keeps its size.
    if (_links.CameraMover != nullptr && width > 0.0f) {
        _links.CameraMover->ChangeSize(width);
    }
}

void MergeGemsGrid::AfterMergingComplete() {
    // The state is checked as well as the pointer, so a tile no longer for sale for a video is not
    // opened up again.
    if (_lockedWRearded != nullptr && _lockedWRearded->State() == TileState::LockedWRewarded) {
        _lockedWRearded->OpenUpTile(true, 0);
    }
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
