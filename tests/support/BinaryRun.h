#pragma once

#include "engine/platform/BuildFolders.h"
#include "engine/json/Json.h"
#include "ScratchFolder.h"

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Testing {

// Plays the real money-arcade binary headless, as bots and scripts do, each
// time from a fresh data folder, and reads its event trace back. The folder
// is unique to the process and the test, so parallel tests never meet.
class BinaryRun {
public:
    explicit BinaryRun(const std::string& tag)
        : _scratch(ScratchFolder::ForThisTest("ma-" + tag)), _dir(_scratch.Path()) {}
    BinaryRun(const BinaryRun&) = delete;
    BinaryRun& operator=(const BinaryRun&) = delete;

    // Returns the exit code (-1 when the binary did not exit normally).
    int Play(const std::string& arguments, int seed = 11) {
        std::filesystem::remove_all(_dir / "data");
        std::filesystem::remove(TraceFile());
        const std::string command = fmt::format(
            "{}/money-arcade --headless --seed {} --log-level off --data-dir {} --trace {} {} >/dev/null 2>&1",
            Engine::Platform::BinaryFolder(), seed, (_dir / "data").string(), TraceFile().string(), arguments);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The trace lines of one event, in order.
    std::vector<Engine::Json> Trace(const std::string& event) const {
        std::vector<Engine::Json> lines;
        std::ifstream in(TraceFile());
        for (std::string line; std::getline(in, line);) {
            auto parsed = Engine::JsonUtil::Parse(line, "trace");
            if (parsed && parsed.Value().value("event", std::string()) == event) {
                lines.push_back(parsed.Value());
            }
        }
        return lines;
    }

    // "Xa,Xb,..." for the first count levels of a block.
    static std::string BlockOrder(const std::string& block, std::size_t count) {
        std::string order;
        for (std::size_t i = 0; i < count; ++i) {
            order += fmt::format("{}{}{}", i == 0 ? "" : ",", block, static_cast<char>('a' + i));
        }
        return order;
    }

    const std::filesystem::path& Dir() const { return _dir; }
    std::filesystem::path TraceFile() const { return _dir / "trace.jsonl"; }

private:
    ScratchFolder _scratch;
    const std::filesystem::path& _dir;
};

} // namespace Testing
