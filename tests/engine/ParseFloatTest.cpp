#include <gtest/gtest.h>

#include <optional>

#include "engine/services/ParseFloat.h"

// Read as std::from_chars reads a float, in both builds (the browser's
// standard library has no from_chars for floats and takes another way).
TEST(ParseFloat, TakesTheWholeTextAsFromCharsWouldAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"1.5", 1.5f}, {"-0.25", -0.25f}, {"3", 3.0f}, {"1e3", 1000.0f}, {".5", 0.5f},
        {"", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
        {"1x", std::nullopt}, {"0x10", std::nullopt}, {"1e50", std::nullopt}, {"-", std::nullopt},
    };
    for (const Case& c : cases) {
        float v = -7;
        const bool read = engine::ParseFloat(c.text, v);
        EXPECT_EQ(read, c.value.has_value()) << '"' << c.text << '"';
        if (c.value) {
            EXPECT_EQ(v, *c.value) << c.text;
        }
    }
}
