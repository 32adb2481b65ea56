/*
 * Checks one formatter option at a time, by running a short script under the option that should
 * change it and under the others, which should not. A table holds the script with its layout for
 * both situations; the test pairs its rows with the entries of KemptorOptions and hands each pair
 * to ExpectLayouts, which formats and compares. A new option needs a row here, as the loop does
 * not notice a missing one.
 */
#include "tests/Core/Tools/Kemptor/LayoutCases.h"

namespace kemptor {
namespace {

// Off is the layout without Option, On the one with it, both with Needs switched on. For "$a=1"
// under kmoAlignEqualStatementsToFixedPos, Off is "$a = 1", and On puts seven blanks behind "$a",
// so that "=" lands in column 10.
struct TOptionCase
{
    TKemptorOption Option;
    std::string_view Input;
    std::string_view Off;
    std::string_view On;
    TKemptorOptions AlsoChangedBy = {}; ///< The other options that have a say in this input.
    TKemptorOptions Needs = {};         ///< What must be on for the option to work.
};

// clang-format off
constexpr TOptionCase OptionCases[] = {
    {kmoSpaceAfterStartBracket, "f($a", "f($a", "f( $a"},
    {kmoSpaceBeforeEndBracket, "$a)", "$a)", "$a )"},
    {kmoSpaceAfterIf, "if(a elseif(b", "if(a elseif(b", "if (a elseif (b", {kmoSpaceAfterStartBracket}},
    {kmoSpaceAfterSwitch, "switch(a", "switch(a", "switch (a", {kmoSpaceAfterStartBracket}},
    {kmoSpaceAfterWhile, "while(a", "while(a", "while (a", {kmoSpaceAfterStartBracket}},
    {kmoSpaceBeforeStartAngleBracket, "a{b", "a{\n  b", "a {\n  b", {kmoOneTrueBrace, kmoIndentWithTab}},
    {kmoSpaceAfterEndAngleBracket, "}", "}\n", "} \n"},
    {kmoExtraPaddingForCaseStatement, "switch (a):case 1:b;c", "switch (a):case 1:b;\n  c", "switch (a):case 1:b;\n    c",
     {kmoSpaceAfterStartBracket, kmoSpaceBeforeEndBracket, kmoIndentWithTab}},
    {kmoOneTrueBraceFunctionDeclaration, "function f{b", "function f{\n  b", "function f\n{\n  b",
     {kmoSpaceBeforeStartAngleBracket, kmoOneTrueBrace, kmoIndentWithTab}},
    {kmoGlueAmperscore, "$a& $b", "$a & $b", "$a&$b"},
    {kmoGlueArrow, "$a-> b", "$a -> b", "$a->b"},
    {kmoChangeShellCommentToDoubleSlashesComment, "#a", "# a\n", "// a\n", {kmoRemoveComments}},
    {kmoIndentWithTab, "else\na", "else\n  a", "else\n\t\ta"},
    {kmoForceLargePHPCodeTag, "%><%a", "%><%a", "?><?php a"},
    {kmoForceTrueFalseNullContantLowercase, "NULL", "NULL", "null"},
    {kmoAlignEqualStatements, "$a=1", "$a       =1\n", "$a=1\n", {}, {kmoOptimizeEOL, kmoAlignEqualStatementsToFixedPos}},
    {kmoAlignEqualStatementsToFixedPos, "$a=1", "$a = 1", "$a       =1\n", {}, {kmoOptimizeEOL}},
    {kmoRemoveComments, "// a\n/** b */c", "// a\n/**\n * b\n */c", "c"},
    {kmoOptimizeEOL, "a\n\n\nb", "a\n\n\nb", "a\n\nb"},
    {kmoOneTrueBrace, "a{b", "a{\n  b", "a\n{\n  b", {kmoSpaceBeforeStartAngleBracket, kmoIndentWithTab}},
    {kmoRewriteOnlyDocumentationComment, "/* a */", "/**\n * a\n */", "/* a */", {kmoRemoveComments}},
};
// clang-format on

} // namespace

TEST(KemptorOptions, EachDoesItsOwnJobAndNoOthers)
{
    for (const TOptionCase& Case : OptionCases) {
        for (const TKemptorOption Option : KemptorOptions) {
            // Such a pair has a third layout that the row does not hold: "if(a elseif(b" under
            // kmoSpaceAfterStartBracket is neither Off nor On.
            if (Case.AlsoChangedBy.Contains(Option))
                continue;
            // Starts from Needs and not from the defaults, so that a change in the result can come
            // from Option alone. Where Option is itself in Needs, Include adds nothing and Off is
            // expected.
            TKemptorOptions Options = Case.Needs;
            Options.Include(Option);
            ExpectLayouts({{Format("the job of %s, under %s", {OptionName(Case.Option), OptionName(Option)}),
                            Options, Case.Input, Option == Case.Option ? Case.On : Case.Off}});
        }
    }
}

} // namespace kemptor
