/*
 * Checks the JSON helpers that loaders are built on: reading a list element by element, reading
 * optional fields, and reading a file for a parser. Failures come back as results whose message
 * starts with the source or the place, and the tests hold those texts as well as the values. The
 * list reader and the file reader both work through a callback, so the tests record its calls to
 * show what was handed over and when reading stopped.
 */
#include "ScratchFolder.h"

#include "engine/json/Json.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Json;
namespace JsonUtil = Engine::JsonUtil;

TEST(JsonTest, ArrayElementsArriveOneByOneWithTheirIndex) {
    std::vector<std::string> seen;
    // Elements of the outer list arrive whole, with what is nested inside them; inner lists cause
    // no calls of their own. The callback returns an empty string to go on, or an error text to
    // stop, and the result holds the number of elements.
    auto read = JsonUtil::ReadArrayElements(R"([{"a": [1, {"b": 2}]}, 7, [3, [4]], "x", {}])", "list.json", "things",
                                            [&](const Json& element, std::size_t index) {
                                                seen.push_back(std::to_string(index) + "=" + element.dump());
                                                return std::string();
                                            });
    ASSERT_TRUE(read) << read.ErrorMessage();
    EXPECT_EQ(read.Value(), 5u);
    const std::vector<std::string> expected = {R"(0={"a":[1,{"b":2}]})", "1=7", "2=[3,[4]]", R"(3="x")", "4={}"};
    EXPECT_EQ(seen, expected);
}

TEST(JsonTest, ArrayElementsStopAtTheFirstRefusalOrBadText) {
    struct Case {
        const char* Text;
        const char* Expected;
        std::size_t Calls;
    };
    // Calls is how often the callback ran. Refusing index 2 makes three calls, and the fourth
    // element is not handed over. In the cut-off text, 1 and 2 arrive before the error is found,
    // so a caller may already hold elements when reading fails.
    const Case cases[] = {
        {R"([1, 2, 3, 4])", "list.json: element 2 refused", 3},
        {R"({"a": 1})", "list.json: expected a list of things", 0},
        {"5", "list.json: expected a list of things", 0},
        {R"([1, 2, )", "list.json: line 1, column", 2},
        {"[]", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::size_t calls = 0;
        auto read = JsonUtil::ReadArrayElements(c.Text, "list.json", "things", [&](const Json&, std::size_t index) {
            ++calls;
            return index == 2 ? std::string("list.json: element 2 refused") : std::string();
        });
        EXPECT_EQ(calls, c.Calls);
        // An empty Expected marks the case that succeeds: an empty list is valid and makes no
        // calls.
        if (std::string(c.Expected).empty()) {
            EXPECT_TRUE(read) << read.ErrorMessage();
            continue;
        }
        ASSERT_FALSE(read);
        EXPECT_NE(read.ErrorMessage().find(c.Expected), std::string::npos) << read.ErrorMessage();
    }
}

// A field a level may leave out: missing is the fallback, present is read
// as the plain getter reads it, errors and range included.
TEST(JsonTest, OptionalFieldsFallBackOnlyWhenMissing) {
    struct Case {
        const char* Text;
        bool Ok;
        double Value; // when Ok
        const char* Error; // otherwise
    };
    // Runs one table through one getter; values are compared as doubles so that both getters can
    // share it. A failed ASSERT leaves this lambda alone, so the second table is still checked.
    const auto check = [](const std::vector<Case>& cases, const auto& read) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Text);
            auto object = JsonUtil::Parse(c.Text, "test");
            ASSERT_TRUE(object);
            auto value = read(object.Value());
            ASSERT_EQ(value.IsOk(), c.Ok);
            if (c.Ok) {
                EXPECT_DOUBLE_EQ(static_cast<double>(value.Value()), c.Value);
            } else {
                EXPECT_EQ(value.ErrorMessage(), c.Error);
            }
        }
    };
    // A null counts as present and is an error: the fallback is for a missing key, not for a bad
    // value.
    check({{R"({})", true, 0.5, ""},
           {R"({"speed": 2})", true, 2.0, ""},
           {R"({"speed": 0.25})", true, 0.25, ""},
           {R"({"speed": null})", false, 0.0, "level 3: \"speed\" must be a number"},
           {R"({"speed": "fast"})", false, 0.0, "level 3: \"speed\" must be a number"}},
          [](const Json& object) { return JsonUtil::GetNumberOr(object, "speed", "level 3", 0.5); });
    // 4294967326 is 2^32 + 30. Cut to 32 bits it would turn into a believable 30, so the range has
    // to be checked before narrowing.
    check({{R"({})", true, 7, ""},
           {R"({"count": 12})", true, 12, ""},
           {R"({"count": 1.5})", false, 0, "level 3: \"count\" must be a whole number"},
           {R"({"count": 4294967326})", false, 0, "level 3: \"count\" = 4294967326 is out of range"}},
          [](const Json& object) { return JsonUtil::GetIntOr(object, "count", "level 3", 7); });
}

// A loader's messages name the file, not the folder it came from, and a
// file that is not there fails before the parser is asked.
TEST(JsonTest, ReadAndParseHandsTheParserTheTextAndTheFileName) {
    Testing::ScratchFolder folder("ma-json-read");
    const auto file = folder / "levels.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back.
    std::ofstream(file) << R"({"levels": [1]})";
    std::vector<std::string> sources;
    // Notes the source name and returns the text's length, which shows below that the whole file
    // was passed on.
    const auto parse = [&](std::string_view text, std::string_view sourceName) {
        sources.emplace_back(sourceName);
        return Engine::Result<std::size_t>::Ok(text.size());
    };
    auto read = JsonUtil::ReadAndParse(file, parse);
    ASSERT_TRUE(read) << read.ErrorMessage();
    EXPECT_EQ(read.Value(), std::string(R"({"levels": [1]})").size());
    EXPECT_EQ(sources, std::vector<std::string>{"levels.json"});

    auto missing = JsonUtil::ReadAndParse(folder / "gone.json", parse);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorMessage().find("gone.json: cannot be read"), std::string::npos) << missing.ErrorMessage();
    // Still the one name from the first read: the parser was not called for the missing file.
    EXPECT_EQ(sources.size(), 1u);
}

} // namespace
