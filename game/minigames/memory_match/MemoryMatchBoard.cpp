/*
 * Reads the board list from JSON and hands out boards by level index. Load reads the file and
 * passes its text to Parse, which stops at the first fault and returns an error naming the source,
 * the level and, where it applies, the block. A list that Parse returns therefore holds at least
 * one board, which ForIndex relies on.
 */
#include "game/minigames/memory_match/MemoryMatchBoard.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <cassert>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

namespace GameMechBehaviours::MiniGames::MemoryMatch {

using Engine::Json;
using Engine::Result;

bool MemoryMatchBoardList::IsDenomination(int matchId) {
    return matchId == 50 || matchId == 100 || matchId == 200 || matchId == 500 || matchId == 1000;
}

const MemoryMatchBoard& MemoryMatchBoardList::ForIndex(int levelIndex) const {
    assert(!Levels.empty());
    const int count = static_cast<int>(Levels.size());
    // C++ remainders take the sign of the left side, so count is added before the second
    // remainder. With 3 boards, index -1 gives -1, then 2, the last board; index 7 gives 1, then
    // 4, then 1.
    const int wrapped = ((levelIndex % count) + count) % count;
    return Levels[static_cast<std::size_t>(wrapped)];
}

Result<MemoryMatchBoardList> MemoryMatchBoardList::Parse(std::string_view text, std::string_view sourceName) {
    using R = Result<MemoryMatchBoardList>;
    auto parsed = Engine::JsonUtil::Parse(text, sourceName);
    if (!parsed) {
        return R::Error(parsed.ErrorMessage());
    }
    const Json& root = parsed.Value();
    const std::string source(sourceName);
    // The order matters: each test makes the next one valid, and \"levels\" is only looked up once
    // the root is known to be an object that has it.
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array() || root["levels"].empty()) {
        return R::Error(fmt::format("{}: needs a non-empty \"levels\" list", source));
    }
    MemoryMatchBoardList list;
    const Json& levels = root["levels"];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // This prefix opens every message about the level; levels and blocks are both numbered
        // from 0.
        const std::string where = fmt::format("{}: level {}", source, i);
        const Json& entry = levels[i];
        if (!entry.is_object()) {
            return R::Error(fmt::format("{}: not an object", where));
        }
        auto columns = Engine::JsonUtil::GetInt(entry, "columns", where);
        if (!columns) {
            return R::Error(columns.ErrorMessage());
        }
        if (columns.Value() < 2 || columns.Value() > MaxColumns) {
            return R::Error(fmt::format("{}: \"columns\" must be 2 to {}, not {}", where, MaxColumns, columns.Value()));
        }
        if (!entry.contains("blocks") || !entry["blocks"].is_array()) {
            return R::Error(fmt::format("{}: needs a \"blocks\" list", where));
        }
        const Json& blocks = entry["blocks"];
        if (blocks.size() < 2 || static_cast<int>(blocks.size()) > MaxBlocks) {
            return R::Error(fmt::format("{}: needs 2 to {} blocks, not {}", where, MaxBlocks, blocks.size()));
        }
        MemoryMatchBoard level;
        level.Columns = columns.Value();
        std::map<int, int> counts;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            // The integer test comes first, so text or a fraction is reported by the message below
            // and get is not tried on it.
            if (!blocks[b].is_number_integer() || !IsDenomination(blocks[b].get<int>())) {
                return R::Error(fmt::format("{}: block {}: {} is not a denomination (50, 100, 200, 500, 1000)", where,
                                            b, blocks[b].dump()));
            }
            level.blocks.push_back(blocks[b].get<int>());
            ++counts[level.blocks.back()];
        }
        // The map is ordered by denomination, so the smallest unpaired one is reported: 50, 100,
        // 100, 200 fails on 50 with a count of 1.
        for (const auto& [id, count] : counts) {
            // A block left without partner could never be cleared.
            if (count % 2 != 0) {
                return R::Error(fmt::format("{}: {} blocks of {}, which cannot all be paired", where, count, id));
            }
        }
        list.Levels.push_back(std::move(level));
    }
    return R::Ok(std::move(list));
}

Result<MemoryMatchBoardList> MemoryMatchBoardList::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        return Result<MemoryMatchBoardList>::Error(fmt::format("{}: cannot be read", file.string()));
    }
    std::stringstream text;
    text << in.rdbuf();
    // Only the file name goes into error messages, not the whole path.
    return Parse(text.str(), file.filename().string());
}

std::filesystem::path MemoryMatchBoardList::DefaultFile() {
    return Utilities::LevelFile::AssetPath("memory_match.json");
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
