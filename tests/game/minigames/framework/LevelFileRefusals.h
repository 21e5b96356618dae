#pragma once

#include <gtest/gtest.h>

#include <string>

namespace Testing {

// How a refused file's message is checked: all of it, or that it holds the
// case's words (where the rest quotes the JSON reader or a value's dump).
enum class Says { Exactly, Containing };

// A kind's level files that must be refused: each case of the table
// (fields Text and Message, and a Name to trace it by where the text is
// long) is read by parse(Text), which must fail saying Message.
template <typename Cases, typename Parse>
void ExpectEachRefused(const Cases& cases, Parse&& parse, Says says = Says::Exactly) {
    for (const auto& c : cases) {
        const std::string trace = [&c] {
            if constexpr (requires { c.Name; }) {
                return std::string(c.Name);
            } else {
                return std::string(c.Text);
            }
        }();
        SCOPED_TRACE(trace);
        const auto parsed = parse(c.Text);
        const std::string expected(c.Message);
        if (parsed) {
            ADD_FAILURE() << "read without complaint; it should have said: " << expected;
            continue;
        }
        if (says == Says::Exactly) {
            EXPECT_EQ(parsed.ErrorMessage(), expected);
        } else {
            EXPECT_NE(parsed.ErrorMessage().find(expected), std::string::npos) << parsed.ErrorMessage();
        }
    }
}

} // namespace Testing
