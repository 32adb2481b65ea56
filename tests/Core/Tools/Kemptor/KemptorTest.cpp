/*
 * Runs the formatter as a whole, with little regard to layout: its line ends, progress reports,
 * output position, choice of settings and refusals. Formatted loads a script and executes it into
 * a fresh string; tests that need their own stream call LoadFromBuffer and Execute themselves, in
 * that order.
 */
#include "platform/Files.h"
#include "tests/Core/Tools/Kemptor/LayoutCases.h"

#include <fstream>

using namespace testing;

namespace kemptor {

TEST(Kemptor, WritesItsLineEnd)
{
    // A style value of 9 gives the same result as tlsDos. The plain comment at the end keeps its
    // own "\n" throughout, while the documentation comment is written anew.
    const std::pair<TTextLineStyle, std::string_view> Cases[] = {
        {tlsDos, "<?php a;\r\n/**\r\n * b\r\n *//* \n */"},
        {tlsMac, "<?php a;\r/**\r * b\r *//* \n */"},
        {TTextLineStyle{9}, "<?php a;\r\n/**\r\n * b\r\n *//* \n */"},
    };
    for (const auto& [Style, Expected] : Cases) {
        TKemptorpad Kemptor;
        Kemptor.EndOfLineStyle = Style;
        EXPECT_EQ(Formatted(Kemptor, "<?php a;\n/** b *//* \n */"), Expected);
    }
}

TEST(Kemptor, ReportsEachNewPercentageOnce)
{
    TKemptorpad Kemptor;
    std::vector<int> Reported;
    Kemptor.OnProgress = [&](TKemptor&, std::uint8_t Percent) { Reported.push_back(Percent); };

    // The script has 999 characters. The first 500 give 50 percent, and the tags up to 505 still
    // give 50 when rounded down, so that is not reported again. The empty script starts over with
    // 0 and ends with 100.
    Formatted(Kemptor, std::string(500, 'x') + "<?a?>" + std::string(494, 'x'));
    Formatted(Kemptor, "");
    EXPECT_THAT(Reported, ElementsAre(0, 50, 100, 0, 100));
}

TEST(Kemptor, WritesFromTheStartOfTheStreamOncePerLoad)
{
    TKemptorpad Kemptor;
    // The stream stands at its end, yet the seven characters of "<?php a" replace the first seven,
    // and "789" is left over.
    std::ostringstream Stream("0123456789", std::ios::ate);
    Kemptor.LoadFromBuffer("<?a");
    Kemptor.Execute(Stream);
    EXPECT_EQ(Stream.str(), "<?php a789");
    EXPECT_EQ(Kemptor.Tokenizer().Tokens().Count(), 2);

    std::ostringstream Second;
    Kemptor.Execute(Second);
    EXPECT_EQ(Second.str(), "");
}

TEST(Kemptor, UsesAStyleOfItsCallersUntilDetached)
{
    TKemptorpad Kemptor;
    auto Style = std::make_unique<TKemptorpadSettings>();
    Kemptor.SetSettings(*Style);
    // Set after SetSettings, so the formatter must read the caller's object and not a copy.
    Style->PaddingCharCount = 1;
    EXPECT_EQ(Formatted(Kemptor, "<?{a"), "<?php {\n a");

    // Has to come before the style is destroyed. The values stay: the second result still has one
    // blank.
    Kemptor.DetachSettings();
    Style.reset();
    EXPECT_EQ(Formatted(Kemptor, "<?{a"), "<?php {\n a");
}

TEST(Kemptor, FailsOnAStreamThatTakesNothing)
{
    TKemptorpad Kemptor;
    std::ofstream Closed;
    Kemptor.LoadFromBuffer("x");
    EXPECT_THROW(Kemptor.Execute(Closed), EWriteError);
}

TEST(Kemptor, RefusesAbsurdPaddingAndTakesNegativePaddingForNone)
{
    TKemptorpad Kemptor;
    Kemptor.Settings().FormatOptions = With(kmoAlignEqualStatementsToFixedPos);
    Kemptor.Settings().PaddingCharCount = Kemptor.Settings().EqualAlignPosition = INT32_MAX;
    EXPECT_THROW(Formatted(Kemptor, "<?php (((\na"), EFormatError);
    EXPECT_THROW(Formatted(Kemptor, "<?php\n$a = 1;"), EFormatError);

    Kemptor.Settings().PaddingCharCount = 1'000'000;
    // One level of a million blanks on some 100,000 comment lines would come to about 100 billion
    // characters.
    EXPECT_THROW(Formatted(Kemptor, "<?php {/** a" + std::string(100'000, '\n') + "b */"), EFormatError);

    // The surplus parenthesis and the negative padding must not multiply to a positive width.
    Kemptor.Settings().PaddingCharCount = Kemptor.Settings().EqualAlignPosition = INT32_MIN;
    EXPECT_EQ(Formatted(Kemptor, "<?php )\n$a = 1;"), "<?php )\n$a = 1;\n");
}

} // namespace kemptor
