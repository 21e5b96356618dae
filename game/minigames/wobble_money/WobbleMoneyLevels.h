#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// One maze, drawn row by row from the top (far) edge, one character a cell:
//   '#' wall          '.' floor         'S' start      'E' exit
//   '$' money         'a'..'z' money that opens the doors of its capital
//   'A'..'Z' a door   '1'..'9' a key that opens the door "keys" names
// Doors swing open ("Swing", a pair of leaves) or sink into the floor
// ("Slide"), as "doors" says; undeclared doors swing.
struct WobbleMoneyMaze {
    enum class DoorType { Swing, Slide };
    struct Cell {
        int Row = 0;
        int Column = 0;
        bool operator==(const Cell&) const = default;
    };

    std::vector<std::string> Rows;
    std::map<char, DoorType> Doors;
    std::map<char, char> Keys;

    int RowCount() const { return static_cast<int>(Rows.size()); }
    int ColumnCount() const { return Rows.empty() ? 0 : static_cast<int>(Rows[0].size()); }
    char At(const Cell& cell) const;
    bool IsInside(const Cell& cell) const;
    Cell Find(char symbol) const;
    std::vector<Cell> FindAll(bool (*matches)(char)) const;

    static bool IsDoor(char symbol) { return symbol >= 'A' && symbol <= 'Z' && symbol != 'S' && symbol != 'E'; }
    static bool IsMoney(char symbol) { return symbol == '$' || (symbol >= 'a' && symbol <= 'z'); }
    static bool IsKey(char symbol) { return symbol >= '1' && symbol <= '9'; }
    static bool IsItem(char symbol) { return IsMoney(symbol) || IsKey(symbol); }
    // The door a pickup opens ('\0': none).
    char DoorOpenedBy(char symbol) const;
    DoorType TypeOf(char door) const;
    // True when the door's walls stand left and right of it, so the way
    // through runs up and down the screen.
    bool DoorRunsVertically(const Cell& cell) const;
};

class WobbleMoneyLevels {
public:
    static constexpr int MinSide = 3;
    static constexpr int MaxColumns = 7;
    static constexpr int MaxRows = 11;

    WobbleMoneyLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"rows": [...], "doors": {"A": "Slide"}, "keys":
    // {"1": "A"}}, ...]}. A maze that cannot be finished with every pickup
    // collected (an exit or a pickup walled off, a door nothing opens) is
    // refused; the message names the source, the level and the cell.
    static Engine::Result<std::vector<WobbleMoneyMaze>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<WobbleMoneyMaze>> Load(const std::filesystem::path& file);

    // Played when the file cannot be read, so the level still plays.
    static WobbleMoneyMaze Fallback();

    // A walk through the maze, cell by neighbouring cell, from the start
    // over every pickup (always the nearest one it can reach, doors opening
    // as their money or key is picked up) to the exit. Empty when the exit
    // or a pickup cannot be reached.
    static std::vector<WobbleMoneyMaze::Cell> Route(const WobbleMoneyMaze& maze);
    // Why a maze cannot be played, or empty when it can.
    static std::string Check(const WobbleMoneyMaze& maze);
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
