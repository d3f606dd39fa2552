// The key=value reader of config.cfg and its typed getters.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/settings/settings_values.h"
#include "state/settings_keys.h"

namespace {

// Builds the map a getter sees for one key, bypassing the parser. The value therefore reaches the
// getter untrimmed.
ConfigMap One(const std::string& value) { return {{"K", value}}; }

TEST(SettingsValues, ReaderSkipsCommentsAndLinesWithoutEqualsAndTrims) {
    const ConfigMap map = ParseKeyValueText(
        "# comment\r\n"
        "#HIDDEN=1\r\n"
        "   #ALSO_HIDDEN=1\n"
        "no equals sign here\n"
        "\t KEY \t=\t value with blanks \r\n"
        "EMPTY=\n"
        "=no key\n"
        "TWICE=first\n"
        "TWICE=second\n"
        "A=b=c\n"
        "LAST=no line end");
    ConfigMap expected = {{"KEY", "value with blanks"}, {"EMPTY", ""}, {"", "no key"},
                          {"TWICE", "second"},       {"A", "b=c"},   {"LAST", "no line end"}};
    // Lines are trimmed before the "#" test, so an indented comment is dropped too. The split is
    // at the first "=", so "A=b=c" gives "b=c". A line with nothing before the "=" is kept under
    // an empty key, and the last line counts without a line end.
    EXPECT_EQ(map, expected);
}

TEST(SettingsValues, ReaderKeepsBinaryBytesWithoutFailing) {
    // The length 7 is given because the text starts with a NUL, where a plain C string would end
    // at once. The key below is built with length 3 for the same reason.
    std::string text = std::string("\0\xff\xfe=\x01\x02\n", 7) + "GOOD=1\n" + std::string(5000, '\0');
    const ConfigMap map = ParseKeyValueText(text);
    EXPECT_EQ(map.at("GOOD"), "1");
    EXPECT_EQ(map.count(std::string("\0\xff\xfe", 3)), 1u);
}

TEST(SettingsValues, TrimWhitespaceRemovesBlanksTabsAndLineEnds) {
    EXPECT_EQ(TrimWhitespace(" \t\r\n a b \r\n\t "), "a b");
    // With nothing but blanks there is no first character to keep, and the result must be empty.
    EXPECT_EQ(TrimWhitespace(" \t\r\n"), "");
    EXPECT_EQ(TrimWhitespace(""), "");
}

TEST(SettingsValues, GetBool) {
    struct Case {
        std::string value;
        bool expected;
    } cases[] = {{"1", true},      {"true", true},    {"OPEN", true},  {"open", false}, {"TRUE", false},
                 {"0", false},     {"CLOSED", false}, {"", false},     {"2", false},    {"1 ", false},
                 {"yes", false}};
    for (const Case& c : cases) {
        // The default passed is the opposite of the expected answer, so it can't be what makes a
        // case pass. An unknown value such as "yes" is false even when the default is true; only a
        // missing key takes the default. "1 " is false because the getter doesn't trim.
        EXPECT_EQ(GetBool(One(c.value), "K", !c.expected), c.expected) << c.value;
    }
    EXPECT_TRUE(GetBool({}, "K", true));
    EXPECT_FALSE(GetBool({}, "K", false));
}

TEST(SettingsValues, GetInt) {
    struct Case {
        std::string value;
        int32_t expected;
    } cases[] = {
        {"42", 42},          {"-3", -3},          {"+7", 7},          {"  12", 12},
        {"12abc", 12},       {"0x10", 0},         {"abc", -99},       {"", -99},
        {"-", -99},          {"2147483647", 2147483647},              {"-2147483648", INT32_MIN},
        {"2147483648", -99}, {"-2147483649", -99}, {"99999999999999999999999999", -99},
        {"1e3", 1},          {"3.9", 3},
    };
    // The number is read from the front and the rest ignored, so "0x10" gives 0 and "1e3" gives 1.
    // No digits, or a value beyond 32 bits, gives the fallback and not the nearest limit.
    for (const Case& c : cases) EXPECT_EQ(GetInt(One(c.value), "K", -99), c.expected) << c.value;
    EXPECT_EQ(GetInt({}, "K", 5), 5);
}

TEST(SettingsValues, GetByteClampsIntoByteRange) {
    struct Case {
        std::string value;
        uint8_t expected;
    } cases[] = {{"0", 0}, {"255", 255}, {"256", 255}, {"300", 255}, {"-3", 0}, {"abc", 7}, {"99999999999", 7}};
    // The value is parsed as an int first and clamped after that: 300 becomes 255, but 99999999999
    // fails to parse and gives the default 7.
    for (const Case& c : cases) EXPECT_EQ(GetByte(One(c.value), "K", 7), c.expected) << c.value;
}

TEST(SettingsValues, GetFloatFallsBackOrClamps) {
    struct Case {
        std::string value;
        float expected;
    } cases[] = {
        {"1.3", 1.3f}, {"0.5", 0.5f}, {"5", 2.0f},     {"0.1", 0.5f},  {"-7", 0.5f},    {"abc", 1.0f},
        {"nan", 1.0f}, {"NaN", 1.0f}, {"-nan", 1.0f},  {"inf", 2.0f},  {"-inf", 0.5f},  {"infinity", 2.0f},
        {"1e999", 1.0f}, {"", 1.0f},  {"1.5xyz", 1.5f}, {" 1.2", 1.2f},
    };
    // The arguments are the default 1.0 and the limits 0.5 and 2.0. A written "inf" is clamped to
    // 2.0, while "1e999" overflows in parsing and gives the default, as NaN does.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GetFloat(One(c.value), "K", 1.0f, 0.5f, 2.0f), c.expected) << c.value;
    EXPECT_FLOAT_EQ(GetFloat({}, "K", 1.25f, 0.5f, 2.0f), 1.25f);
}

TEST(SettingsValues, GetPositionNeedsBothParts) {
    struct Case {
        std::string value;
        WindowPosition expected;
    } cases[] = {
        {"100,200", {100, 200}}, {"120 , 80", {120, 80}}, {"-5,-6", {-5, -6}}, {"1,2,3", {1, 2}},
        {"120", {0, 22}},        {"120,abc", {0, 22}},    {"abc,5", {0, 22}}, {",", {0, 22}},
        {"", {0, 22}},           {"99999999999,1", {0, 22}},
    };
    // Both parts must parse, or both fall back together. Anything after the second number is
    // ignored, so "1,2,3" gives {1, 2}.
    for (const Case& c : cases) EXPECT_EQ(GetPosition(One(c.value), "K", 0, 22), c.expected) << c.value;
    EXPECT_EQ(GetPosition({}, "K", 3, 4), (WindowPosition{3, 4}));
}

TEST(SettingsValues, GetHotkey) {
    const HotkeySetting fallback{'M', kHotkeyControl};
    struct Case {
        std::string value;
        HotkeySetting expected;
    } cases[] = {
        {"CTRL+K", {'K', kHotkeyControl}},
        {"CMD+K", {'K', kHotkeySystem}},
        {"NONE+K", {'K', kHotkeyNoModifier}},
        {"ctrl + m", {'M', kHotkeyControl}},
        {"SHIFT+Q", {'Q', kHotkeyControl}},  // unknown modifier keeps the default's
        {"CTRL+F1", {'F', kHotkeyControl}},
        {"+x", {'X', kHotkeyControl}},
        {"CTRL+", fallback},
        {"CTRL+   ", fallback},
        {"M", fallback},
        {"", fallback},
    };
    // The key is the first character after the "+", blanks skipped and made upper case, so
    // "CTRL+F1" gives F. An unknown or empty modifier keeps the fallback's and still takes the
    // key, but without a "+" or a key the whole fallback is used.
    for (const Case& c : cases) EXPECT_EQ(GetHotkey(One(c.value), "K", fallback), c.expected) << c.value;
    EXPECT_EQ(GetHotkey({}, "K", fallback), fallback);
}

TEST(SettingsValues, HotkeyTextAndKeyCodes) {
    EXPECT_EQ(HotkeyToText({'K', kHotkeyControl}), "CTRL+K");
    EXPECT_EQ(HotkeyToText({'K', kHotkeySystem}), "CMD+K");
    EXPECT_EQ(HotkeyToText({'K', kHotkeyNoModifier}), "NONE+K");
    // A modifier value outside the known ones is written as NONE, so the text always has the
    // "modifier+key" form that GetHotkey needs.
    EXPECT_EQ(HotkeyToText({'K', 7}), "NONE+K");

    EXPECT_EQ(HotkeyLetterToKey('A'), 0);
    EXPECT_EQ(HotkeyLetterToKey('Z'), 25);
    EXPECT_EQ(HotkeyLetterToKey('k'), 10);
    EXPECT_EQ(HotkeyLetterToKey('1'), -1);
    // '@' is the character just before 'A', so it catches a lower bound that is off by one. 0xC3
    // lies outside ASCII and is negative where char is signed.
    EXPECT_EQ(HotkeyLetterToKey('@'), -1);
    EXPECT_EQ(HotkeyLetterToKey(0xC3), -1);
}

}  // namespace
