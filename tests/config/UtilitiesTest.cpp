/*
 * Checks how Utilities splits configuration text into lists, and that number lists put a zero or
 * false in place of a bad piece and log it, so positions never shift.
 */
#include "config/Utilities.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using Config::Utilities;

TEST(UtilitiesTest, StringListsSplitOnlyAtQuotedSeparators) {
    struct Case {
        std::string Text;
        std::vector<std::string> Expected;
    };
    // All quotes at both ends are trimmed, then the text is split at each quote-comma-quote. That
    // leaves stray inner quotes in the third case, and an empty text still gives one empty piece.
    const Case cases[] = {
        {R"("Aa","Ba","Ca")", {"Aa", "Ba", "Ca"}},
        {"A,B", {"A,B"}},
        {R"(""A"",""B"")", {"A\"", "\"B"}},
        {R"("A","","B")", {"A", "", "B"}},
        {"\"\"", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Utilities::CSVToStringArray(c.Text), c.Expected);
    }
}

TEST(UtilitiesTest, NumberListsKeepTheirLengthAndLogEachBadPiece) {
    Engine::Log log;
    log.SetConsoleLevel(Engine::Log::Level::Off);
    Engine::LogCapture capture(log);
    // The letter, the empty piece and the number too large for an int each give 0 and one log
    // entry.
    EXPECT_EQ(Utilities::CSVToIntegerArray(" 3, -1,+15,x,,99999999999", log), (std::vector<int>{3, -1, 15, 0, 0, 0}));
    EXPECT_EQ(capture.Count(Engine::Log::Level::Exception), 3);
    EXPECT_EQ(Utilities::CSVToLongArray("99999999999,1", log), (std::vector<std::int64_t>{99999999999, 1}));
    EXPECT_EQ(Utilities::CSVToFloatArray("1.5, 2,nan", log), (std::vector<float>{1.5f, 2.0f, 0.0f}));
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Exception,
                                 "[CSVToFloatArray] Comma Separated Values are not in a valid format!"));
    EXPECT_EQ(Utilities::CSVToBoolArray("true,False,1", log), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Exception,
                                 "[CSVToBoolArray] Comma Separated Values are not in a valid format!"));
    // Three from the integers, plus nan and the 1 that is no bool.
    EXPECT_EQ(capture.Count(Engine::Log::Level::Exception), 5);
}

} // namespace
