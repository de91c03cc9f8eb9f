/*
 * Feeds whole, damaged and forbidden byte sequences through Sanitize and checks that just the
 * valid characters are left, then checks how character positions turn into byte offsets.
 */
#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

TEST(Utf8Test, SanitizeKeepsValidTextAndDropsBrokenBytes) {
    struct Case {
        const char* name;
        std::string input, output;
        int length;
    };
    const Case cases[] = {
        {"ascii", "Ada", "Ada", 3},
        {"two, three and four bytes", "é€😀", "é€😀", 3},
        {"stray continuation",
         "a\x80"
         "b",
         "ab", 2},
        {"invalid lead",
         "a\xff"
         "b",
         "ab", 2},
        {"truncated at the end", "ab\xe2\x82", "ab", 2},
        {"truncated before ascii", "\xe2\x82x", "x", 1},
        {"overlong slash", "\xc0\xaf", "", 0},
        {"surrogate", "\xed\xa0\x80", "", 0},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "", 0},
    };
    for (const Case& c : cases) {
        const std::string clean = Utf8::Sanitize(c.input);
        EXPECT_EQ(clean, c.output) << c.name;
        EXPECT_EQ(Utf8::Length(clean), c.length) << c.name;
    }
    // Z and o take one byte each, ë two and € three, so character 3 starts at byte 4 and character
    // 4 at byte 7. A position past the end gives the size in bytes.
    const std::string mixed = "Zoë€x";
    EXPECT_EQ(Utf8::Offset(mixed, 0), 0u);
    EXPECT_EQ(Utf8::Offset(mixed, 3), 4u);
    EXPECT_EQ(Utf8::Offset(mixed, 4), 7u);
    EXPECT_EQ(Utf8::Offset(mixed, 9), mixed.size());
}
