/*
 * Checks how command line arguments become formatter settings. Initialize runs
 * TKemptorpadInitializer on a fresh formatter and hands back the resulting style together with the
 * messages, so that a test can compare both. Switches with one hyphen turn an option on; those
 * with two take the next argument as their value.
 */
#include "cli/KemptorpadInitializer.h"

#include "tests/support/Cases.h"

#include <sstream>

namespace kemptor {
namespace {

struct TOutcome
{
    TKemptorpadSettings Style;
    std::string Messages;
};

// Returns copies, as the formatter and the stream end with the call. It expects success, so bad
// arguments may cause messages but no failure.
TOutcome Initialize(std::vector<std::string> Arguments)
{
    TKemptorpad Kemptor;
    std::ostringstream Messages;
    EXPECT_TRUE(TKemptorpadInitializer(std::move(Arguments), Messages).Initialize(&Kemptor));
    return {Kemptor.Settings(), Messages.str()};
}

} // namespace

TEST(KemptorpadInitializer, StartsWithEveryOptionOff)
{
    const auto [Style, Messages] =
        Initialize({"-SPACE-AFTER-IF", "--comment-rendering-style", "phpdoc", "--equal-align-position", "7",
                    "--equal-align-position", "8", "-force-true-false-null-contant-lowercase"});
    // Bit 2 is kmoSpaceAfterIf and bit 14 kmoForceTrueFalseNullContantLowercase; the default
    // options of a new style are gone. Of two values for one switch the later counts, and neither
    // the switches nor the style names depend on case.
    EXPECT_EQ(Style.FormatOptions, TKemptorOptions::FromBits(1 << 2 | 1 << 14));
    EXPECT_EQ(Style.CommentRenderingStyle, crsPHPDoc);
    EXPECT_EQ(Style.EqualAlignPosition, 8);
    EXPECT_EQ(Style.PaddingCharCount, 4);
    EXPECT_EQ(Messages, "");
}

TEST(KemptorpadInitializer, HasASwitchToEachOption)
{
    // In the order of the options.
    const std::string Switches[] = {
        "-space-after-start-bracket",
        "-space-before-end-bracket",
        "-space-after-if",
        "-space-after-switch",
        "-space-after-while",
        "-space-before-start-angle-bracket",
        "-space-after-end-angle-bracket",
        "-extra-padding-for-case-statement",
        "-one-true-brace-function-declaration",
        "-glue-amperscore",
        "-glue-arrow",
        "-change-shell-comment-to-double-slashes-comment",
        "-indent-with-tab",
        "-force-large-php-code-tag",
        "-force-true-false-null-contant-lowercase",
        "-align-equal-statements",
        "-align-equal-statements-to-fixed-pos",
        "-remove-comments",
        "-optimize-eol",
        "-one-true-brace",
        "-rewrite-only-documentation-comment",
    };
    // Bit moves one place per switch, so the list must keep the order of the options without a
    // gap: -glue-arrow, the eleventh, expects 1 << 10.
    for (std::uint32_t Bit = 1; const std::string& Switch : Switches) {
        EXPECT_EQ(Initialize({Switch}).Style.FormatOptions, TKemptorOptions::FromBits(Bit)) << Switch;
        Bit <<= 1;
    }
    // Repeating a switch does not turn the option off again.
    EXPECT_EQ(Initialize({"-glue-arrow", "-glue-arrow"}).Style.FormatOptions, TKemptorOptions{kmoGlueArrow});
}

TEST(KemptorpadInitializer, KeepsTheLastValueThatItUnderstood)
{
    const std::string Switch = "--comment-rendering-style";
    EXPECT_EQ(Initialize({Switch, "PHPDoc", Switch, "pear"}).Style.CommentRenderingStyle, crsPEAR);
    // Bare is refused here although crsBare exists, and the value read before it stays.
    EXPECT_EQ(Initialize({Switch, "PHPDoc", Switch, "Bare"}).Style.CommentRenderingStyle, crsPHPDoc);

    const TKemptorpadSettings Untouched = Initialize({}).Style;
    EXPECT_EQ(Untouched.CommentRenderingStyle, crsPEAR);
    EXPECT_EQ(Untouched.EqualAlignPosition, 50);
}

TEST(KemptorpadInitializer, ReadsIntegers)
{
    // Blanks may lead. "$", "x" and "0x" introduce hexadecimal digits, which fill the 32 bits as
    // they are, so that $FFFFFFFF is -1.
    const std::pair<std::string, std::int32_t> Cases[] = {
        {" 12", 12}, {"0", 0},     {"-3", -3},        {"$1F", 31},
        {"X1f", 31}, {"0x10", 16}, {"$FFFFFFFF", -1}, {"-2147483648", INT32_MIN},
    };
    for (const auto& [Text, Value] : Cases)
        EXPECT_EQ(Initialize({"--padding-char-count", Text}).Style.PaddingCharCount, Value) << Text;

    // Refused are text behind the number, a sign before "$", and values past 32 bits: $100000000
    // needs 33, and 2147483648 is one above the maximum. "-glue-arrow" is consumed as the value,
    // hence one warning and nothing else.
    for (const std::string Text :
         {"12abc", "1 ", "+-1", "$", "-$1", "$100000000", "2147483648", "-glue-arrow"}) {
        const auto [Style, Messages] = Initialize({"--padding-char-count", Text});
        EXPECT_EQ(Style.PaddingCharCount, 4);
        EXPECT_EQ(Messages, "[WARNING] Invalid padding char count parameter   : " + Text + "\n");
    }
}

TEST(KemptorpadInitializer, ReportsWhatItDoesNotUnderstand)
{
    // The percent sign comes out unchanged, so the argument must not be used as a format. The last
    // switch has no value behind it and warns with an empty one.
    EXPECT_EQ(Initialize({"--comment-rendering-style", "Bare", "%s.php", "--equal-align-position"}).Messages,
              "[WARNING] Unknown comment rendering style        : Bare\n"
              "An option (\"%s.php\") has been found, but no handler has been defined for it.\n"
              "[WARNING] Invalid equal align position parameter : \n");

    std::ostringstream Messages;
    // Without a formatter it returns false and reports nothing, not even the unknown switch.
    EXPECT_FALSE(TKemptorpadInitializer({"-x"}, Messages).Initialize(nullptr));
    EXPECT_EQ(Messages.str(), "");
}

} // namespace kemptor
