/*
 * Checks two conversions of text: DisplayUtf8, which reads bytes that are no valid UTF-8 as
 * Latin-1, and ConvertLineEnds, which works with what FindLineEnds found and spares breaks that
 * are data of the script.
 */
#include "gui/DisplayText.h"
#include "gui/LineEnds.h"
#include "tests/support/Cases.h"

namespace kemptor {
namespace {

TEST(DisplayText, IsUtf8WhereValidAndLatin1Elsewhere)
{
    // Stray bytes become characters of their own: E2 A3 lacks its third byte, so it is shown as â
    // and £.
    ExpectResults(DisplayUtf8, {
                                   {"sequences of every length", "aé€😀", "aé€😀"},
                                   {"Latin-1 beside UTF-8", "\xE9t\xE9 €", "été €"},
                                   {"a sequence cut off by the end", "a\xE2\xA3", "aâ£"},
                                   {"a byte that only continues", "\xA9\xFF", "©ÿ"},
                                   {"an overlong sequence", "\xC0\xAF", "À¯"},
                                   {"a surrogate", "\xED\xB0\xB1", "í°±"},
                               });
}

// A break inside a string is changed if its kind also ends lines outside of strings: in a CR LF
// file a bare LF in backticks stays. With breaks in strings alone, the first one sets the kind.
TEST(LineEnds, ChangeWhereTheyAreNoData)
{
    const struct
    {
        const char* About;
        std::string Script;
        TTextLineStyle Wanted;
        std::string_view Saved;
    } Cases[] = {
        {"a mixed file gets one kind", "a\r<?php\r\n/*\n*/ 'b\rc\r\nd';\n", tlsUnix,
         "a\n<?php\n/*\n*/ 'b\nc\nd';\n"},
        {"LF CR is two", "<?php\n\r1;", tlsDos, "<?php\r\n\r\n1;"},
        {"a heredoc has line ends", "<?php\r\n<<<A\r\nb\r\nA;", tlsMac, "<?php\r<<<A\rb\rA;"},
        {"CR is data in an LF file", "<?php\n'a\n\rb' . \"\r\n\";", tlsUnix, "<?php\n'a\n\rb' . \"\r\n\";"},
        {"LF is data in a CR LF file", "<?php\r\n`a\nb`;", tlsDos, "<?php\r\n`a\nb`;"},
        {"the first decides if all are in strings", "<?php 'a\nb\rc';", tlsDos, "<?php 'a\r\nb\rc';"},
        {"a payload stays", "<?php\n__halt_compiler();\n\r\r\n", tlsDos,
         "<?php\r\n__halt_compiler();\n\r\r\n"},
        {"HTML is no payload", "<?php ?>__halt_compiler\n", tlsDos, "<?php ?>__halt_compiler\r\n"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ConvertLineEnds(Case.Script, FindLineEnds(Case.Script), Case.Wanted), Case.Saved)
            << Case.About;
}

} // namespace
} // namespace kemptor
