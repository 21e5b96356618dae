/*
 * Checks the game's command line twice over: by calling the parser inside the test process, and by
 * running the built program through the shell. The parser gives back either the options or an exit
 * with a code and a text, so the parser tests first check which of the two they hold. The program
 * tests look at the exit code, the error output and the files left in a folder of their own. Code
 * 2 stands for a bad option or script, found before the data folder is made, and code 1 for a run
 * that could not claim its folder or write its trace.
 */
#include "engine/platform/BuildFolders.h"
#include "app/CommandLine.h"
#include "engine/platform/DataFolder.h"
#include "ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Puts a program name in front, as main receives it, so callers list only the options. The array
// has no closing null pointer as main's has, so the parser has to go by the count.
std::variant<App::AppOptions, App::CommandLineExit> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "money-arcade");
    return App::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsTheOptionsOfAHeadlessRun) {
    // The value of --utc is not compared below; that it is accepted is what counts here.
    auto parsed = Parse({"--headless", "--frames", "600", "--seed", "1", "--data-dir", "/tmp/x", "--screen",
                         "1080x1920", "--utc", "2026-12-23T10:00:00Z", "--network", "none"});
    ASSERT_TRUE(std::holds_alternative<App::AppOptions>(parsed));
    const auto& options = std::get<App::AppOptions>(parsed);
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.Frames, 600);
    EXPECT_TRUE(options.SeedGiven);
    EXPECT_EQ(options.Seed, 1u);
    EXPECT_EQ(options.DataDir, fs::path("/tmp/x"));
    EXPECT_EQ(options.ScreenWidth, 1080);
    EXPECT_EQ(options.ScreenHeight, 1920);
    EXPECT_EQ(options.Network, "none");
}

TEST(CommandLineTest, NumbersAtTheEdgesOfTheirRange) {
    // Each value sits at or near a limit that the usage errors below test from the other side: a
    // start level of 2147483646 is accepted and 2147483647 is not, while --levels takes 2147483647
    // but not 0. The seed is 2^64 - 1, the largest an unsigned 64-bit number holds.
    auto parsed = Parse({"--start-level", "2147483646", "--seed", "18446744073709551615", "--frames", "0",
                         "--level-timeout", "0.5", "--levels", "2147483647", "--frame-time", "1/240"});
    // The message is evaluated only when the check fails, and then the variant does hold an exit;
    // on success this std::get would throw.
    ASSERT_TRUE(std::holds_alternative<App::AppOptions>(parsed)) << std::get<App::CommandLineExit>(parsed).Output;
    const auto& options = std::get<App::AppOptions>(parsed);
    EXPECT_EQ(options.StartLevel, 2147483646);
    EXPECT_EQ(options.Seed, 18446744073709551615u);
    EXPECT_EQ(options.Frames, 0);
    EXPECT_DOUBLE_EQ(options.LevelTimeout, 0.5);
    EXPECT_EQ(options.Levels, 2147483647);
    EXPECT_DOUBLE_EQ(options.HeadlessFrameTime, 1.0 / 240.0);
    // A frame time may be a decimal or a fraction. 0.1 is accepted while 0.2 is refused below, and
    // 1/240 above is accepted while 1/241 is refused.
    for (const auto& [text, seconds] : {std::pair{"0.1", 0.1}, std::pair{"1/30", 1.0 / 30.0}, std::pair{"0.05", 0.05}}) {
        auto frame = Parse({"--frame-time", text});
        ASSERT_TRUE(std::holds_alternative<App::AppOptions>(frame)) << text;
        EXPECT_DOUBLE_EQ(std::get<App::AppOptions>(frame).HeadlessFrameTime, seconds) << text;
    }
}

TEST(CommandLineTest, RemoteSettingsComeInTheOrderGiven) {
    // The last setting has two equals signs: the split is at the first, so the name is AdShowDelay
    // and the value keeps the rest, 1.5=x.
    auto parsed = Parse({"--remote-config", "http://127.0.0.1:8080/", "--set", "WheelTurnCount=2", "--level-order",
                         "Ba,Aa", "--set", "AdShowDelay=1.5=x"});
    ASSERT_TRUE(std::holds_alternative<App::AppOptions>(parsed));
    const auto& options = std::get<App::AppOptions>(parsed);
    EXPECT_EQ(options.RemoteConfigUrl, "http://127.0.0.1:8080/");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // --level-order was given between the two --set options yet comes out first, with each level
    // name in quotes: Ba,Aa becomes "Ba","Aa". The --set pairs keep their order among themselves.
    EXPECT_EQ(options.RemoteSettings,
              (Pairs{{"LevelOrder", "\"Ba\",\"Aa\""}, {"WheelTurnCount", "2"}, {"AdShowDelay", "1.5=x"}}))
        << "--level-order goes first, so an explicit --set LevelOrder wins";
}

TEST(CommandLineTest, VolumesAndTheRecordingAreRead) {
    // --audio-out goes with --headless here; given alone it is one of the usage errors below.
    auto parsed = Parse({"--headless", "--audio-out", "run.wav", "--volume", "music=0", "--volume", "effects=0.5"});
    ASSERT_TRUE(std::holds_alternative<App::AppOptions>(parsed));
    const auto& options = std::get<App::AppOptions>(parsed);
    EXPECT_EQ(options.AudioOut, fs::path("run.wav"));
    // Compared exactly, which is sound because 0 and 0.5 have exact float values.
    EXPECT_EQ(options.MusicVolume, 0.0f);
    EXPECT_EQ(options.EffectsVolume, 0.5f);
}

TEST(CommandLineTest, UsageErrorsExitWithTwo) {
    // Each entry is a whole command line with one thing wrong, so a refusal can have no other
    // cause. Among the numbers, 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, and a
    // seed of -1 would become the largest seed if read as unsigned.
    const std::vector<std::vector<const char*>> cases{
        {"--bogus"},
        {"--frames", "-3"},
        {"--screen", "wide"},
        {"--utc", "yesterday"},
        {"--log-level", "chatty"},
        {"--set", "NoEquals"},
        {"--set", "=value"},
        {"--network", "5g"},
        {"--services", "mock"},
        {"--volume", "voice=0.5"},
        {"--volume", "music=2"},
        {"--volume", "music=loud"},
        {"--volume", "music"},
        {"--audio-out", "run.wav"},
        // Numbers beyond their range, or not numbers at all: none may wrap
        // round into a value that runs.
        {"--start-level", "2147483647"},
        {"--start-level", "-1"},
        {"--start-level", "99999999999"},
        {"--seed", "-1"},
        {"--seed", "99999999999999999999"},
        {"--seed", "12abc"},
        {"--frames", "99999999999999999999"},
        {"--frames", "1.5"},
        {"--levels", "0"},
        {"--levels", "4294967297"},
        {"--level-timeout", "nan"},
        {"--level-timeout", "inf"},
        {"--level-timeout", "-5"},
        {"--level-timeout", "0"},
        {"--frame-time", "0"},
        {"--frame-time", "1/241"},
        {"--frame-time", "0.2"},
        {"--frame-time", "1/0"},
        {"--frame-time", "/30"},
        {"--frame-time", "1/30/2"},
        {"--frame-time", "nan"},
        {"--data-dir", ""},
    };
    for (const auto& args : cases) {
        // Names only the option in a failure, not its value, so options listed several times look
        // alike there.
        SCOPED_TRACE(args.front());
        auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<App::CommandLineExit>(parsed));
        const auto& exit = std::get<App::CommandLineExit>(parsed);
        EXPECT_EQ(exit.Code, 2);
        EXPECT_NE(exit.Output.find("Usage:"), std::string::npos);
    }
    // Help also comes back as an exit instead of options, but with code 0, since asking for it is
    // no error.
    auto help = Parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<App::CommandLineExit>(help));
    EXPECT_EQ(std::get<App::CommandLineExit>(help).Code, 0);
}

// The command line is a contract: the README's table and --help name the
// same options, and --help shows --autoplay's value as the README does.
TEST(CommandLineTest, HelpAndTheReadmeNameTheSameOptions) {
    auto help = Parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<App::CommandLineExit>(help));
    const std::string text = std::get<App::CommandLineExit>(help).Output;
    std::set<std::string> helped;
    // Takes an option only where it starts an indented line, after an optional short form such as
    // "-h,", so options mentioned within a description are not counted. The long name is the
    // captured part.
    const std::regex helpOption(R"((?:^|\n)\s+(?:-\w,)?(--[a-z-]+))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), helpOption); it != std::sregex_iterator(); ++it) {
        helped.insert((*it)[1].str());
    }
    // Read from the source tree, so the test needs that folder to be present when it runs.
    std::ifstream readme(fs::path(Engine::Platform::SourceFolder()) / "README.md");
    ASSERT_TRUE(readme.good());
    std::set<std::string> documented;
    // Matches a table row whose first cell opens with an option in backticks. The capture ends at
    // the first character that is neither a small letter nor a hyphen, so a value after the name
    // is left out.
    const std::regex tableOption(R"(^\| `(-[-a-z]+)`?)");
    for (std::string line; std::getline(readme, line);) {
        std::smatch match;
        if (std::regex_search(line, match, tableOption)) {
            // A row that begins with -h yields just the short form, while the help set holds long
            // names, so it is entered as --help.
            documented.insert(match[1].str() == "-h" ? "--help" : match[1].str());
        }
    }
    // Equal sets catch a gap on either side: an option missing from the README as well as one
    // missing from the help.
    EXPECT_EQ(helped, documented);
    EXPECT_NE(text.find("--autoplay [=fail|human]"), std::string::npos) << text;
    EXPECT_EQ(text.find("=win"), std::string::npos) << "the default needs no value";
}

// The real binary, as scripts and people run it.
class BinaryTest : public ::testing::Test {
protected:

    // Goes through the shell, so the arguments are split at spaces and paths in them must contain
    // none. Each call overwrites out.txt and err.txt. Returns the exit code, or -1 when the
    // command did not end by exiting, which matches no code expected here.
    int Run(const std::string& arguments) {
        const std::string command = std::string(Engine::Platform::BinaryFolder()) + "/money-arcade " + arguments + " >" +
                                    (_dir / "out.txt").string() + " 2>" + (_dir / "err.txt").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Holds the error output of the latest Run only, so it must be read before the next one.
    std::string Errors() const {
        std::ifstream in(_dir / "err.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Must be declared before _dir, which is initialised from it; members are set up in the order
    // they are declared.
    const Testing::ScratchFolder _scratch = Testing::ScratchFolder::ForThisTest("ma-app");
    const fs::path _dir = _scratch.Path();
};

TEST_F(BinaryTest, HeadlessRunOfSomeFramesExitsCleanly) {
    EXPECT_EQ(Run("--headless --frames 600 --seed 1 --log-level error --data-dir " + (_dir / "data").string()), 0);
    EXPECT_TRUE(fs::exists(_dir / "data" / "store.sqlite"));
}

TEST_F(BinaryTest, BadInputFileStopsBeforeAnythingIsTouched) {
    const fs::path script = _dir / "input.json";
    // The comma between 1 and "y" is left out on purpose, so the file is not valid JSON and the
    // error must give the place.
    std::ofstream(script) << "[{\"frame\": 3, \"kind\": \"press\", \"x\": 1 \"y\": 2}]";
    const fs::path data = _dir / "data";
    EXPECT_EQ(Run("--headless --frames 10 --input " + script.string() + " --data-dir " + data.string()), 2);
    EXPECT_NE(Errors().find(script.string() + ": line 1, column"), std::string::npos) << Errors();
    // The folder would be made by a run that starts, so its absence shows that the script was
    // checked first.
    EXPECT_FALSE(fs::exists(data));

    // A frame beyond the integer range would wrap round to frame 30.
    std::ofstream(script, std::ios::trunc) << "[{\"frame\": 4294967326, \"kind\": \"pause\"}]";
    EXPECT_EQ(Run("--headless --frames 10 --input " + script.string() + " --data-dir " + data.string()), 2);
    EXPECT_NE(Errors().find("\"frame\" must be a whole number from 0"), std::string::npos) << Errors();
    EXPECT_FALSE(fs::exists(data));

    // Valid JSON this time, with a good frame number; only the event kind is unknown.
    std::ofstream(script, std::ios::trunc) << "[{\"frame\": 3, \"kind\": \"wiggle\"}]";
    EXPECT_EQ(Run("--headless --frames 10 --input " + script.string() + " --data-dir " + data.string()), 2);
    EXPECT_NE(Errors().find("unknown event kind \"wiggle\""), std::string::npos) << Errors();
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(BinaryTest, BadAdsScriptStopsBeforeAnythingIsTouched) {
    const fs::path script = _dir / "ads.json";
    std::ofstream(script) << R"({"default": {"fill": 2}})";
    const fs::path data = _dir / "data";
    EXPECT_EQ(Run("--headless --frames 10 --ads " + script.string() + " --data-dir " + data.string()), 2);
    // The message leads from the option to the file to the field inside it, default.fill, and
    // repeats the refused value.
    EXPECT_NE(Errors().find("--ads: " + script.string() + ": default.fill: 2 is out of range"), std::string::npos) << Errors();
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(BinaryTest, ProductionServicesReachTheAnalyticsFilesAndTheDoublesSendNothing) {
    // A file that cannot be opened reads as an empty string, so the checks for "" below hold for a
    // missing file as well as an empty one.
    auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string run = "--headless --frames 900 --seed 4 --log-level error --data-dir ";
    ASSERT_EQ(Run(run + (_dir / "prod").string()), 0);
    EXPECT_NE(read(_dir / "prod" / "analytics-gameanalytics.jsonl").find("\"AD_INT_REQ_FILLED_Mopub\""), std::string::npos);
    // Same frames and seed as the run before, in a folder of its own, so the choice of services is
    // what makes the difference.
    ASSERT_EQ(Run(run + (_dir / "dev").string() + " --services development"), 0);
    EXPECT_EQ(read(_dir / "dev" / "analytics-gameanalytics.jsonl"), "");
    EXPECT_EQ(read(_dir / "dev" / "attribution.jsonl"), "");
}

TEST_F(BinaryTest, ASecondGameOnAFolderInUseRefusesToStart) {
    const fs::path data = _dir / "data";
    // A first run creates the store, so there is a write time to compare once the second game has
    // been refused.
    ASSERT_EQ(Run("--headless --frames 10 --log-level off --data-dir " + data.string()), 0);
    const auto stored = fs::last_write_time(data / "store.sqlite");
    {
        // Held as a running game holds it.
        auto running = Engine::DataFolder::Claim(data);
        // The test process itself holds the claim while the program starts as another process. It
        // ends with this block, and the last run then succeeds on the same folder.
        ASSERT_TRUE(running);
        EXPECT_EQ(Run("--headless --frames 10 --log-level off --data-dir " + data.string()), 1);
        EXPECT_NE(Errors().find("the data folder " + data.string() + " is in use"), std::string::npos) << Errors();
        EXPECT_EQ(fs::last_write_time(data / "store.sqlite"), stored) << "the second game wrote nothing";
    }
    EXPECT_EQ(Run("--headless --frames 10 --log-level off --data-dir " + data.string()), 0);
}

TEST_F(BinaryTest, DataFoldersThatCannotBeUsedStopTheStartWithAMessage) {
    std::ofstream(_dir / "plain") << "x";
    // Two folders that cannot be created: one lies beneath a plain file, the other has a name of
    // 300 characters, beyond the 255 that common file systems allow. Neither depends on
    // permissions, so both fail for root too.
    for (const fs::path& folder : {_dir / "plain" / "data", _dir / std::string(300, 'a')}) {
        SCOPED_TRACE(folder.string().substr(0, 100));
        EXPECT_EQ(Run("--headless --frames 10 --log-level off --data-dir " + folder.string()), 1) << Errors();
        EXPECT_NE(Errors().find("the data folder " + folder.string()), std::string::npos) << Errors();
    }
}

TEST_F(BinaryTest, ATraceThatCannotBeWrittenFailsTheRun) {
    // /dev/full can be opened, but every write to it fails for lack of space. This reaches the
    // failure that shows only when the trace is written out, and that must still turn the exit
    // code to 1.
    EXPECT_EQ(Run("--headless --frames 10 --log-level off --trace /dev/full --data-dir " + (_dir / "data").string()), 1);
    EXPECT_NE(Errors().find("--trace: could not write \"/dev/full\" (No space left on device)"), std::string::npos)
        << Errors();
}

} // namespace
