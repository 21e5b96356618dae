#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/meta/mergegems/MergeGemTypes.h"

#include <array>
#include <vector>

namespace GameMechBehaviours::MiniGames::MergeGems {

class CameraMovement;
class GridDictionary;
class MergeGemGridTile;
class MergeGemsMiniGameManager;

// The 10 by 10 board: which tiles are open or hold gems, the one tile for
// sale for money and the one for a video, the merge search, and the random
// gems and tiles that each visit and purchase add.
class MergeGemsGrid : public Engine::Component {
public:
    // A board this full gets no new tiles for sale.
    static constexpr int FullBoard = 62;
    // Near full, the next tile for sale is the first free one in row order.
    static constexpr int NearlyFullBoard = 60;
    static constexpr int AcceptedDraws = 50;
    // Bounds of the random searches, far above what a board that has a
    // candidate needs, so a board without one cannot hang the game.
    static constexpr int MaximumDraws = 2000;
    static constexpr int RandomGemsPerVisit = 3;
    static constexpr int CentreX = 5;
    static constexpr int CentreY = 5;

    using Row = std::array<MergeGemGridTile*, GridSize>;
    struct Links {
        std::array<Row, GridSize> Grid{};
        CameraMovement* CameraMover = nullptr;
        // Index = tier value; each builds a gem of that tier.
        std::vector<Engine::Template> TierPrefabs;
    };
    void SetLinks(Links links) { _links = std::move(links); }

    void Initialize(MergeGemsMiniGameManager* manager, GridDictionary& data);
    void GenerateRandomObjects();
    // Returns whether a gem was placed.
    bool OccupyRandomTile();
    void OpenUpRandomTile(bool withRewarded);

    void AddToOpenedTiles(MergeGemGridTile* tile);
    void AddToOccupiedTiles(MergeGemGridTile* tile);
    void RemoveFromOpenedTiles(MergeGemGridTile* tile);
    void RemoveFromOccupiedTiles(MergeGemGridTile* tile);
    void SetData(const SerializableVector2Int& pos, const TileData& data);

    // The first neighbour in that state, looking up, down, left, right.
    MergeGemGridTile* FindNeighbourWithCondition(const SerializableVector2Int& pos, TileState state) const;
    // A gem of the tier at pos would merge: true, and foundList holds the
    // three tiles that merge, pos's own always among them (last). In a
    // bigger group the first three found merge and the rest stay.
    bool AmIMergebleWNeighbours(const SerializableVector2Int& pos, MergebleTierTypes tier,
                                std::vector<MergeGemGridTile*>& foundList) const;
    // Whether a gem of the tier put on the target would merge there, as the
    // board would search once it lands: the target counted as holding it,
    // and the tile the gem leaves (if any) as empty. The board is unchanged.
    bool WouldMergeAt(MergeGemGridTile& target, MergebleTierTypes tier, MergeGemGridTile* leaving,
                      std::vector<MergeGemGridTile*>& foundList) const;
    bool LockedWithRewarded(const MergeGemGridTile* tile) const { return tile != nullptr && tile == _lockedWRearded; }
    bool Locked(const MergeGemGridTile* tile) const { return tile != nullptr && tile == _locked; }
    void SetCameraPosition();
    // The width the camera shows: the spread of the board's distances from
    // the centre tile, plus a tile on each side; 0 for an empty board.
    float GetGridWidthForCamera() const;
    void AfterMergingComplete();

    // The tile a bought tile hands the sale on to.
    void SetLockedWithRewarded(MergeGemGridTile* tile) { _lockedWRearded = tile; }
    void SetLocked(MergeGemGridTile* tile) { _locked = tile; }
    void ClearSaleTile(const MergeGemGridTile* tile);

    MergeGemGridTile* TileAt(int x, int y) const;
    MergeGemGridTile* LockedWRewardedTile() const { return _lockedWRearded; }
    MergeGemGridTile* LockedTile() const { return _locked; }
    // nullptr past the last tier.
    const Engine::Template* TierPrefab(MergebleTierTypes tier) const;
    int Price() const { return _price; }
    // The price of the tile for money with this much money.
    static int PriceFor(int money);
    MergeGemsMiniGameManager* Manager() const { return _manager; }

    std::vector<MergeGemGridTile*> OpenedTiles;
    std::vector<MergeGemGridTile*> OccupiedTiles;

private:
    // The occupied tiles of the tier next to pos, up, down, left, right,
    // leaving out `except`.
    std::vector<MergeGemGridTile*> SameTierAround(const SerializableVector2Int& pos, MergebleTierTypes tier,
                                                  const MergeGemGridTile* except) const;
    void Open(MergeGemGridTile* tile, bool withRewarded);

    Links _links;
    MergeGemsMiniGameManager* _manager = nullptr;
    MergeGemGridTile* _lockedWRearded = nullptr;
    MergeGemGridTile* _locked = nullptr;
    int _price = 0;
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
