#pragma once

#include "BinaryRun.h"
#include "engine/json/Json.h"
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/framework/MiniGameTypes.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Testing {

// One run of the real binary on a kind's levels with its bot, and what the
// run must show. Every kind's folder lists its runs (KindRuns::Add); one
// harness (KindRunTest.cpp) plays them all, so what every kind must do is
// written once and what is a kind's own stays beside it. A registered kind
// that lists no runs is played all the same: every level of its block to
// win and to lose, each a session of the kind that ends as it should.
struct KindRun {
    // Names the run in the test's name: "Win", "Fail", "FailTwoLevels".
    std::string Name;
    Managers::MiniGameTypes Type;
    // Playing to win, or to lose (which loses where the kind can be lost).
    bool Win = true;
    // The letters of the kind's block played in order: "abc" plays Xa, Xb, Xc.
    std::string Letters;
    // More options for the binary ("--level-timeout 60").
    std::string Options;
    int Seed = 11;
    // The score each played level ends with; unset: the kind checks it itself.
    std::function<int(std::size_t level)> Score;
    // Whether each played level is won; unset: won unless played to lose a
    // kind that can be lost.
    std::function<bool(std::size_t level)> Won;
    // Trace events the run names and how often each comes (Some: at least
    // once), counting only lines whose Key is Value when a key is given.
    struct Event {
        std::string Name;
        int Count = 0;
        std::string Key;
        std::string Value;
    };
    std::vector<Event> Events;
    // Played a second time with the same seed, the levels end the same.
    bool Repeatable = false;
    // A winning run is played again on frames of 1/20 s and of 1/10 s (a
    // browser, a slow phone) and must show the same, down to this many frames
    // a second. A run that stops at 20 says why in its entry; 60 plays it at
    // 60 only, where what the run counts hangs on when ads and random draws
    // fall (the kind then lists a run of its own).
    int FewestFramesASecond = 10;
    // Whatever else the run must show that is the kind's own.
    std::function<void(const BinaryRun& run, const std::vector<Engine::Json>& completed)> Check;
};

inline constexpr int Some = -1;

inline void PrintTo(const KindRun& run, std::ostream* os) { *os << run.Name << " " << run.Letters << " " << run.Options; }

// "abcdef" for 6: the first levels of a block.
std::string FirstLetters(std::size_t count);

// The runs a kind whose tests list none is played with: every level of its
// block in the level table, to win and to lose, each one session of the kind.
std::vector<KindRun> DefaultRuns(const GameMechBehaviours::MiniGames::MiniGameKind& kind);

// How many lines of an event have key equal to value ("HapticPlayed", "kind", "Success").
std::size_t CountWhere(const BinaryRun& run, const std::string& event, const std::string& key, const std::string& value);

// A check for kinds whose score is all or nothing: a won level scores, a
// lost one does not.
std::function<void(const BinaryRun&, const std::vector<Engine::Json>&)> ScoresOnlyWhenWon();

class KindRuns {
public:
    // Called at start-up from a kind's test file; the runs are made when the
    // tests are listed, so they may read the kind's level files.
    static bool Add(std::function<std::vector<KindRun>()> runs);
    static const std::vector<KindRun>& All();
};

} // namespace Testing
