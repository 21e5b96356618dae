/*
 * Reads mazes from JSON, turns away those that can't be finished, and works out the walk that
 * finishes one. Load passes the file's text on to Parse, which gives each entry to ParseMaze; that
 * fills in rows, doors and keys, then calls Check. Check ends by running Route, so the walk the
 * autoplay follows is also the proof that a level can be solved. Cells outside the grid read as
 * wall, which lets the neighbour tests do without bounds checks.
 */
#include "game/minigames/wobble_money/WobbleMoneyLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>
#include <set>

namespace GameMechBehaviours::MiniGames::WobbleMoney {
namespace {

using Engine::Json;
using Engine::Result;
using Cell = WobbleMoneyMaze::Cell;
using Mazes = std::vector<WobbleMoneyMaze>;

// Row and column offsets for up, down, left and right; there are no diagonal steps. Their order
// settles which of several equally short walks is found.
constexpr Cell Steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

bool IsKnownSymbol(char symbol) {
    return symbol == '#' || symbol == '.' || symbol == 'S' || symbol == 'E' || WobbleMoneyMaze::IsDoor(symbol) ||
           WobbleMoneyMaze::IsItem(symbol);
}

// The shortest walk from one cell to another, both ends included, through
// cells the predicate lets in; empty when there is none.
template <typename Passable>
std::vector<Cell> ShortestWalk(const WobbleMoneyMaze& maze, const Cell& from, const Cell& to, Passable&& passable) {
    const int columns = maze.ColumnCount();
    // For each cell, the index of the cell it was reached from; -2 means not reached yet and -1
    // marks the start. Indices run row by row: with 5 columns, row 2 column 3 is 13.
    std::vector<int> cameFrom(static_cast<std::size_t>(maze.RowCount() * columns), -2);
    const auto index = [columns](const Cell& c) { return static_cast<std::size_t>(c.Row * columns + c.Column); };
    std::deque<Cell> open{from};
    cameFrom[index(from)] = -1;
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        // Cells leave the queue in order of distance, so the first arrival is a shortest walk. If
        // both ends are the same cell, the walk is that one cell.
        if (cell == to) {
            std::vector<Cell> walk;
            // Follows the links back until the start's -1, which gives the walk from its end to
            // its beginning, hence the reverse. Index 13 with 5 columns turns back into row 2,
            // column 3.
            for (int at = static_cast<int>(index(cell)); at >= 0; at = cameFrom[static_cast<std::size_t>(at)]) {
                walk.push_back({at / columns, at % columns});
            }
            std::reverse(walk.begin(), walk.end());
            return walk;
        }
        for (const Cell& step : Steps) {
            const Cell next{cell.Row + step.Row, cell.Column + step.Column};
            // The goal is let in whatever the predicate says. Route relies on this to reach the
            // exit, which its own predicate refuses.
            if (maze.IsInside(next) && cameFrom[index(next)] == -2 && (next == to || passable(next))) {
                // Marked when queued, not when taken out, so no cell is queued twice.
                cameFrom[index(next)] = static_cast<int>(index(cell));
                open.push_back(next);
            }
        }
    }
    return {};
}

Result<WobbleMoneyMaze> ParseMaze(const Json& entry, const std::string& where) {
    using R = Result<WobbleMoneyMaze>;
    if (!entry.is_object()) {
        return R::Error(fmt::format("{}: not an object", where));
    }
    WobbleMoneyMaze maze;
    if (!entry.contains("rows") || !entry["rows"].is_array()) {
        return R::Error(fmt::format("{}: needs a \"rows\" list", where));
    }
    for (const Json& row : entry["rows"]) {
        if (!row.is_string()) {
            return R::Error(fmt::format("{}: every row must be text", where));
        }
        maze.Rows.push_back(row.get<std::string>());
    }
    if (maze.RowCount() < WobbleMoneyLevels::MinSide || maze.RowCount() > WobbleMoneyLevels::MaxRows ||
        maze.ColumnCount() < WobbleMoneyLevels::MinSide || maze.ColumnCount() > WobbleMoneyLevels::MaxColumns) {
        return R::Error(fmt::format("{}: the maze must be {} to {} columns by {} to {} rows", where,
                                    WobbleMoneyLevels::MinSide, WobbleMoneyLevels::MaxColumns,
                                    WobbleMoneyLevels::MinSide, WobbleMoneyLevels::MaxRows));
    }
    // At checks a column against the maze's common width and then indexes the row directly, so a
    // shorter row would be read past its end.
    for (const std::string& row : maze.Rows) {
        if (static_cast<int>(row.size()) != maze.ColumnCount()) {
            return R::Error(fmt::format("{}: rows differ in length", where));
        }
    }
    // Optional: a door letter that isn't listed here swings, see TypeOf.
    if (entry.contains("doors")) {
        if (!entry["doors"].is_object()) {
            return R::Error(fmt::format("{}: \"doors\" must map door letters to \"Swing\" or \"Slide\"", where));
        }
        for (const auto& [name, type] : entry["doors"].items()) {
            const bool known = type.is_string() && (type == "Swing" || type == "Slide");
            // The length is tested first, so the first character is read only from a name that has
            // exactly one.
            if (name.size() != 1 || !WobbleMoneyMaze::IsDoor(name[0]) || !known) {
                return R::Error(fmt::format("{}: door \"{}\": {} is not a door letter with \"Swing\" or \"Slide\"",
                                            where, name, type.dump()));
            }
            maze.Doors[name[0]] =
                type == "Slide" ? WobbleMoneyMaze::DoorType::Slide : WobbleMoneyMaze::DoorType::Swing;
        }
    }
    // Only digits need an entry. Lower-case letters name their door themselves, see DoorOpenedBy.
    if (entry.contains("keys")) {
        if (!entry["keys"].is_object()) {
            return R::Error(fmt::format("{}: \"keys\" must map key digits to door letters", where));
        }
        for (const auto& [name, door] : entry["keys"].items()) {
            const bool known = door.is_string() && door.get<std::string>().size() == 1 &&
                               WobbleMoneyMaze::IsDoor(door.get<std::string>()[0]);
            if (name.size() != 1 || !WobbleMoneyMaze::IsKey(name[0]) || !known) {
                return R::Error(
                    fmt::format("{}: key \"{}\": {} is not a key digit with a door letter", where, name, door.dump()));
            }
            maze.Keys[name[0]] = door.get<std::string>()[0];
        }
    }
    // Must come after the keys are filled in, since both the key test and the route look them up.
    const std::string problem = WobbleMoneyLevels::Check(maze);
    if (!problem.empty()) {
        return R::Error(fmt::format("{}: {}", where, problem));
    }
    return R::Ok(std::move(maze));
}

} // namespace

char WobbleMoneyMaze::At(const Cell& cell) const {
    return IsInside(cell) ? Rows[static_cast<std::size_t>(cell.Row)][static_cast<std::size_t>(cell.Column)] : '#';
}

bool WobbleMoneyMaze::IsInside(const Cell& cell) const {
    return cell.Row >= 0 && cell.Row < RowCount() && cell.Column >= 0 && cell.Column < ColumnCount();
}

// Gives the first match in reading order, or row -1 when there is none, which Route tests for.
WobbleMoneyMaze::Cell WobbleMoneyMaze::Find(char symbol) const {
    for (int r = 0; r < RowCount(); ++r) {
        for (int c = 0; c < ColumnCount(); ++c) {
            if (At({r, c}) == symbol) {
                return {r, c};
            }
        }
    }
    return {-1, -1};
}

std::vector<WobbleMoneyMaze::Cell> WobbleMoneyMaze::FindAll(bool (*matches)(char)) const {
    std::vector<Cell> cells;
    for (int r = 0; r < RowCount(); ++r) {
        for (int c = 0; c < ColumnCount(); ++c) {
            if (matches(At({r, c}))) {
                cells.push_back({r, c});
            }
        }
    }
    return cells;
}

// A lower-case letter opens its capital: 'c' lies 2 past 'a', which gives 'C'. A digit is looked
// up in the maze's keys. '\0' means that the symbol opens nothing; a letter gets its answer even
// if the maze has no such door.
char WobbleMoneyMaze::DoorOpenedBy(char symbol) const {
    if (symbol >= 'a' && symbol <= 'z') {
        return static_cast<char>(symbol - 'a' + 'A');
    }
    if (IsKey(symbol)) {
        const auto found = Keys.find(symbol);
        return found != Keys.end() ? found->second : '\0';
    }
    return '\0';
}

WobbleMoneyMaze::DoorType WobbleMoneyMaze::TypeOf(char door) const {
    const auto found = Doors.find(door);
    return found != Doors.end() ? found->second : DoorType::Swing;
}

// Walls to the left and right leave only the way up and down through the door. In the fallback
// maze, 'A' in "##A##" gives true.
bool WobbleMoneyMaze::DoorRunsVertically(const Cell& cell) const {
    return At({cell.Row, cell.Column - 1}) == '#' && At({cell.Row, cell.Column + 1}) == '#';
}

std::filesystem::path WobbleMoneyLevels::DefaultFile() {
    return Utilities::LevelFile::AssetPath("wobble_money.json");
}

// Returns the first problem found, or empty text for a good maze. Rows and columns in the messages
// count from 0.
std::string WobbleMoneyLevels::Check(const WobbleMoneyMaze& maze) {
    int starts = 0;
    int exits = 0;
    std::set<char> openable;
    for (int r = 0; r < maze.RowCount(); ++r) {
        for (int c = 0; c < maze.ColumnCount(); ++c) {
            const char symbol = maze.At({r, c});
            if (!IsKnownSymbol(symbol)) {
                return fmt::format("row {} column {}: '{}' is not a maze symbol", r, c, symbol);
            }
            const bool edge = r == 0 || c == 0 || r == maze.RowCount() - 1 || c == maze.ColumnCount() - 1;
            if (edge && symbol != '#' && symbol != 'E') {
                return fmt::format("row {} column {}: the edge must be wall (or the exit)", r, c);
            }
            starts += symbol == 'S' ? 1 : 0;
            exits += symbol == 'E' ? 1 : 0;
            if (WobbleMoneyMaze::IsKey(symbol) && maze.DoorOpenedBy(symbol) == '\0') {
                return fmt::format("row {} column {}: key '{}' opens no door (see \"keys\")", r, c, symbol);
            }
            if (WobbleMoneyMaze::IsItem(symbol) && maze.DoorOpenedBy(symbol) != '\0') {
                // Gathered over the whole maze before any door is judged, because a door can come
                // before its pickup in reading order, as 'A' does in the fallback maze.
                openable.insert(maze.DoorOpenedBy(symbol));
            }
        }
    }
    if (starts != 1 || exits != 1) {
        return fmt::format("needs one start 'S' and one exit 'E', not {} and {}", starts, exits);
    }
    for (int r = 0; r < maze.RowCount(); ++r) {
        for (int c = 0; c < maze.ColumnCount(); ++c) {
            const char symbol = maze.At({r, c});
            if (!WobbleMoneyMaze::IsDoor(symbol)) {
                continue;
            }
            if (!openable.contains(symbol)) {
                return fmt::format("row {} column {}: nothing opens door '{}'", r, c, symbol);
            }
            // The other way to stand: walls above and below, with the passage running left and
            // right. A door with neither pair of walls is refused.
            const bool across = maze.At({r - 1, c}) == '#' && maze.At({r + 1, c}) == '#';
            if (!maze.DoorRunsVertically({r, c}) && !across) {
                return fmt::format("row {} column {}: door '{}' must stand between two walls", r, c, symbol);
            }
        }
    }
    // Finds what the symbol tests can't, such as a key shut in behind the door it opens.
    if (Route(maze).empty()) {
        return "the exit or a pickup cannot be reached";
    }
    return {};
}

// Goes to the nearest reachable pickup, again and again, then to the exit. Doors only ever open,
// so taking the nearest first can't cut off another pickup, though the whole walk need not be the
// shortest possible. Returns an empty route if a pickup or the exit can't be reached.
std::vector<WobbleMoneyMaze::Cell> WobbleMoneyLevels::Route(const WobbleMoneyMaze& maze) {
    const Cell start = maze.Find('S');
    const Cell exit = maze.Find('E');
    if (start.Row < 0 || exit.Row < 0) {
        return {};
    }
    std::set<char> open;
    std::vector<std::vector<bool>> picked(static_cast<std::size_t>(maze.RowCount()),
                                          std::vector<bool>(static_cast<std::size_t>(maze.ColumnCount()), false));
    const auto isPicked = [&picked](const Cell& c) {
        return picked[static_cast<std::size_t>(c.Row)][static_cast<std::size_t>(c.Column)];
    };
    // The exit ends the level, so it is walked through only at the end.
    const auto passable = [&](const Cell& c) {
        const char symbol = maze.At(c);
        return symbol != '#' && symbol != 'E' && (!WobbleMoneyMaze::IsDoor(symbol) || open.contains(symbol));
    };
    std::vector<Cell> route{start};
    std::vector<Cell> items = maze.FindAll(&WobbleMoneyMaze::IsItem);
    while (true) {
        std::vector<Cell> best;
        // Searched afresh each round, because both the standing place and the open doors have
        // changed since the last one.
        for (const Cell& item : items) {
            if (isPicked(item)) {
                continue;
            }
            std::vector<Cell> walk = ShortestWalk(maze, route.back(), item, passable);
            // Only a strictly shorter walk replaces the best, so on a tie the item first in
            // reading order wins.
            if (!walk.empty() && (best.empty() || walk.size() < best.size())) {
                best = std::move(walk);
            }
        }
        // Either everything is picked up or what is left is sealed off; the check after the loop
        // tells the two apart.
        if (best.empty()) {
            break;
        }
        // Everything on the way is picked up too.
        for (std::size_t i = 1; i < best.size(); ++i) {
            // Counting starts at 1, because the walk's first cell is already the last one in the
            // route.
            const Cell& cell = best[i];
            if (WobbleMoneyMaze::IsItem(maze.At(cell)) && !isPicked(cell)) {
                picked[static_cast<std::size_t>(cell.Row)][static_cast<std::size_t>(cell.Column)] = true;
                if (const char door = maze.DoorOpenedBy(maze.At(cell)); door != '\0') {
                    // Counts from the next search on; the walk being added was found with this
                    // door still shut.
                    open.insert(door);
                }
            }
            route.push_back(cell);
        }
    }
    for (const Cell& item : items) {
        if (!isPicked(item)) {
            return {};
        }
    }
    std::vector<Cell> last = ShortestWalk(maze, route.back(), exit, passable);
    if (last.empty()) {
        return {};
    }
    // Leaves out the first cell for the same reason as above, so no cell is doubled where the
    // walks join.
    route.insert(route.end(), last.begin() + 1, last.end());
    return route;
}

// One bad level fails the whole text, and the message gives its index, counted from 0.
Result<Mazes> WobbleMoneyLevels::Parse(std::string_view text, std::string_view sourceName) {
    auto json = Engine::JsonUtil::Parse(text, sourceName);
    if (!json) {
        return Result<Mazes>::Error(json.ErrorMessage());
    }
    const Json& root = json.Value();
    // The order matters: each lookup is made only after the tests before it have shown that the
    // list is there.
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array() || root["levels"].empty()) {
        return Result<Mazes>::Error(fmt::format("{}: needs a non-empty \"levels\" list", sourceName));
    }
    Mazes mazes;
    for (std::size_t i = 0; i < root["levels"].size(); ++i) {
        auto maze = ParseMaze(root["levels"][i], fmt::format("{}: level {}", sourceName, i));
        if (!maze) {
            return Result<Mazes>::Error(maze.ErrorMessage());
        }
        mazes.push_back(std::move(maze).Value());
    }
    return Result<Mazes>::Ok(std::move(mazes));
}

Result<Mazes> WobbleMoneyLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

// Built directly, without passing through Check here, so an edit must keep to the maze rules by
// itself. The route goes from 'S' at row 4 up column 2: 'a' at row 3 opens 'A' at row 2, and the
// exit is at row 1, four cells in all.
WobbleMoneyMaze WobbleMoneyLevels::Fallback() {
    return WobbleMoneyMaze{.Rows = {"#####", "#.E.#", "##A##", "#.a.#", "#.S.#", "#####"}, .Doors = {}, .Keys = {}};
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
