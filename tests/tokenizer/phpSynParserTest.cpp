/*
 * Checks how TPHPSynParser cuts a script into tokens, which kind it gives them, and what it
 * reports about broken scripts. Cut and CutCode join the tokens into one text, so a wrong boundary
 * shows as a misplaced "¦". Problems collects the messages with their positions and scans to the
 * end, because brackets and blocks left open can be told only there.
 */
#include "tokenizer/phpSynParser.h"

#include "tests/support/Cases.h"

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace kemptor {
namespace {

/// The tokens of a script, joined by "¦".
std::string Cut(std::string_view Script)
{
    TPHPSynParser Scanner;
    Scanner.LoadFromBuffer(std::string(Script));
    std::string Result;
    while (Scanner.NextToken())
        Result.append(Result.empty() ? "" : "¦").append(Scanner.GetToken());
    return Result;
}

std::string CutCode(std::string_view Code)
{
    // Takes off the opening tag and the line break that were put in front, counted in bytes, as
    // "¦" has two in UTF-8.
    return Cut(Concat({"<?php\n", Code})).substr("<?php¦\n¦"sv.size());
}

/// Each message of a scan, behind its position.
std::vector<std::string> Problems(TPHPSynParser& Scanner, std::string Script)
{
    std::vector<std::string> Result;
    // The handler writes to the Result of this call, so a scanner that is used again must get a
    // new handler before it scans, as happens here ahead of the load.
    Scanner.SetOnError([&](const TErrorReporter&, std::int32_t Position, const std::string& Msg) {
        Result.push_back(std::to_string(Position) + " " + Msg);
    });
    Scanner.LoadFromBuffer(std::move(Script));
    while (Scanner.NextToken()) {
    }
    return Result;
}

// The default options are those of a new scanner, so a test that passes none sees the scanner's
// own defaults.
std::vector<std::string> Problems(std::string Script,
                                  TPHPSynParserOptions Options = TPHPSynParser().PHPOptions())
{
    TPHPSynParser Scanner;
    Scanner.SetPHPOptions(Options);
    return Problems(Scanner, std::move(Script));
}

} // namespace

TEST(PHPSynParser, GivesEachTokenItsKind)
{
    const std::pair<TPHPTokenType, std::vector<std::string_view>> Cases[] = {
        {ptPHPEnd, {"?>", "%>"}},
        {ptAccStart, {"{"}},
        {ptAccEnd, {"}"}},
        {ptCroStart, {"[", "#["}},
        {ptCroEnd, {"]"}},
        {ptOperator, {"+", "-", "*", "/", "%", "^", "&", "|", ".", "&&", "||", "<<", ">>", "**", "|>"}},
        {ptCommentLine, {"#", "// a", "# [a]"}},
        {ptCommentStar, {"/* a\n*/", "/*/"}},
        {ptArrow, {"->", "::", "?->"}},
        {ptArobase, {"@"}},
        {ptQuestionMark, {"?"}},
        {ptDoublePoint, {":"}},
        {ptOpTest, {"==", "===", "!=", "!==", "<", "<=", "<>", ">", ">=", "<=>", "<<< "}},
        {ptOpAffectation,
         {"+=", "-=", "*=", "/=", "%=", "^=", "&=", "|=", ".=", "~=", "<<=", ">>=", "**=", "?\?="}},
        {ptOpposite, {"!", "~"}},
        {ptMinusMinus, {"--"}},
        {ptMoreMore, {"++"}},
        {ptEqual, {"="}},
        {ptDoubleArrow, {"=>"}},
        {ptIdentClass, {"CLASS"}},
        {ptIdentExtends, {"extends"}},
        {ptIdentFunction, {"Function"}},
        {ptIdentVar, {"var"}},
        {ptIdentInclude, {"include"}},
        {ptIdentIncludeOnce, {"include_once"}},
        {ptIdentRequire, {"require"}},
        {ptIdentRequireOnce, {"require_once"}},
        {ptIdentNew, {"new"}},
        {ptIdentDefine, {"define"}},
        {ptSimpleStr, {R"("a\"?>")", R"("a\\")"}},
        {ptDoubleStr, {R"('it\'s')"}},
        {ptBacktipString, {"`ls`"}},
        {ptHereDocStr, {"<<< A\nA"}},
        {ptNumber, {"007", "5.", "-1.", "-1.5e10", ".5E3", "1e+3", "-1_0.5E+3", ".5e+1", "1_000."}},
        {ptIdentifiant, {"functions", "caf\xE9_1", "private(set)"}},
        {ptVariable, {"$a$b", "$$a", "$s{0}", "${a}", "$a{"}},
        {ptEOL, {"\r\n", "\r"}},
        {ptOther, {"$", "\\", "...", "\xE9", "\f", "\0"sv}},
        {ptHTML, {"__HALT_COMPILER(); \"?>\n<?php {"}},
    };
    for (const auto& [Type, Texts] : Cases) {
        for (const std::string_view Text : Texts) {
            TPHPSynParser Scanner;
            Scanner.LoadFromBuffer(Concat({"<?php ", Text}));
            // The tag and the blank are the first two tokens, so the third is the text under test,
            // and it must come out whole.
            for (int Count = 0; Count < 3; ++Count)
                ASSERT_TRUE(Scanner.NextToken());
            EXPECT_EQ(Scanner.GetToken(), Text);
            EXPECT_EQ(Scanner.TokenType(), Type) << Text;
        }
    }
}

TEST(PHPSynParser, NamesAllKindsButThree)
{
    EXPECT_EQ(ptBacktipString, 45);
    EXPECT_EQ(TokenTypeToString(ptBacktipString), "ptBacktipString");
    for (const int Nameless : {25, 35, 38})
        EXPECT_EQ(TokenTypeToString(TPHPTokenType(Nameless)), "");
}

TEST(PHPSynParser, TellsCodeFromHTML)
{
    // Outside a comment, "%>" closes a block of either tag, but a line comment heeds it only in a
    // block opened by "<%": behind "<?" the comment "// 5%>b" runs to the end.
    ExpectResults(
        Cut,
        {
            {"a line break behind the closing tag is HTML", "a<b<?PHP\t 1;?>\nx", "a<b¦<?PHP¦\t ¦1¦;¦?>¦\nx"},
            {"only lower-case xml opens no block", "<?xml '?><?XML", "<?xml '?>¦<?¦XML"},
            {"either tag closes either", "<%a?><?b%>", "<%¦a¦?>¦<?¦b¦%>"},
            {"a short tag before a word that begins with php", "<?phpinfo()", "<?¦phpinfo¦(¦)"},
            {"line comments end at the closing tag", "<?# a?>b<?// c?>d", "<?¦# a¦?>¦b¦<?¦// c¦?>¦d"},
            {"or before a CR", "<?// a\r\n# b\rc", "<?¦// a¦\r\n¦# b¦\r¦c"},
            {"%> ends a comment only behind <%", "<%// 5%>a<?// 5%>b", "<%¦// 5¦%>¦a¦<?¦// 5%>b"},
            {"NUL ends nothing", "a\0<?'\0'\0b"sv, "a\0¦<?¦'\0'¦\0¦b"sv},
            {"a member named __halt_compiler", "<?$a-> __halt_compiler;", "<?¦$a¦->¦ ¦__halt_compiler¦;"},
        });
}

TEST(PHPSynParser, CutsNumbersAndOperators)
{
    // A minus in front of a digit belongs to the number, so "$a-5" gives a variable and a number
    // with no operator between. In "-1.5e-3" the e is taken, but the minus does not continue the
    // exponent, and -3 is a number of its own.
    ExpectResults(CutCode,
                  {
                      {"an unsigned number has no exponent", "1.5e3", "1.5¦e3"},
                      {"a signed one only behind a fraction", "-5e3,-1.5e-3", "-5¦e3¦,¦-1.5e¦-3"},
                      {"hexadecimal letters are a word", "0x1F,0xA,0x1e+3", "0x1¦F¦,¦0¦xA¦,¦0x1¦e¦+¦3"},
                      {"a minus joins the digit", "$a-5", "$a¦-5"},
                      {"one point to a number", "3.14.15", "3.14¦.15"},
                      {"harmless splits", "?\?><", "?¦?>¦<"},
                      {"a digit in a name leaves .= whole",
                       "$\xE9"
                       "1.=2",
                       "$¦\xE9¦1¦.=¦2"},
                  });
}

TEST(PHPSynParser, FindsTheEndOfStringsAndHereDocs)
{
    // A quote within embedded braces does not end the string: in the first case it goes on to the
    // quote behind the closing brace. If no brace matches, the next quote ends it, as in the
    // fourth case.
    ExpectResults(
        CutCode,
        {
            {"an inner string", R"("{$a["x-y"]}";)", R"("{$a["x-y"]}"¦;)"},
            {"a brace in an inner string or comment", R"(`${a["}`"/*}*/]}`;)", R"(`${a["}`"/*}*/]}`¦;)"},
            {"code in a string in code", R"("{$a["{$b["c"]}"]}";)", R"("{$a["{$b["c"]}"]}"¦;)"},
            {"no matching brace", R"("{$a[";"b";)", R"("{$a["¦;¦"b"¦;)"},
            {"an escaped brace and single quotes embed nothing", R"("\{$a".'{$a';})",
             R"("\{$a"¦.¦'{$a'¦;¦})"},
            {"the braces of a variable match too", "${$a['}']};${${b}};", "${$a['}']}¦;¦${${b}}¦;"},
            {"quoted labels", "<<<'A'\n{$\nA,<<<\"B\"\nB;}", "<<<'A'\n{$\nA¦,¦<<<\"B\"\nB¦;¦}"},
            {"an indented label, not a longer word", "<<<A\nAB\n a A\n\t A;", "<<<A\nAB\n a A\n\t A¦;"},
            {"a label inside embedded code", "<<<A\n{$a[\nA]}\nA;", "<<<A\n{$a[\nA]}\nA¦;"},
            {"a backslash escapes no line break", "<<<A\nb\\\nA,<<<B\rc\\\rB;",
             "<<<A\nb\\\nA¦,¦<<<B\rc\\\rB¦;"},
        });
}

TEST(PHPSynParser, ReportsWhatIsLeftOpen)
{
    // Brackets are matched across blocks, so the { of the first is closed in the second, and the (
    // in the HTML between does not count. The second opening tag stands at 21.
    EXPECT_THAT(Problems("<?php f([1]); { ?> ( <?php } ..."),
                ElementsAre("21 The php code block starting here don't seems to be closed"));
    EXPECT_THAT(Problems("<?php /* open"),
                ElementsAre("6 The comment starting here don't seems to be closed"));
    // The string comes first, then the brackets from the innermost out. No message tells of the
    // open block here, unlike with the heredoc below, where it follows.
    EXPECT_THAT(Problems("<?php {[( `open"),
                ElementsAre("10 The string starting here don't seems to be closed",
                            "8 These ( character don't seems to have a matching )",
                            "7 These [ character don't seems to have a matching ]",
                            "6 These { character don't seems to have a matching }"));
    EXPECT_THAT(Problems("<?<<<A\nB"),
                ElementsAre("2 Malformed HereDoc string",
                            "0 The php code block starting here don't seems to be closed"));
}

TEST(PHPSynParser, ReportsProblemsAndGoesOn)
{
    EXPECT_THAT(Problems("<?$1\xE9<<<1)()===?>"),
                ElementsAre("2 Bad variable declaration", "4 Unknown character (ASCII Code: 233)",
                            "5 Malformed HereDoc string", "9 Matching ( seems to be missing"));
    // These options replace the defaults, so the unmatched } and ( go unreported.
    EXPECT_THAT(Problems("<?}===(?>", {ppoWarnPHP4Operators}),
                ElementsAre("3 === operator is only available in php4"));
}

TEST(PHPSynParser, ForgetsOpenBracketsAtANewLoad)
{
    TPHPSynParser Scanner;
    Problems(Scanner, "<?([{");
    // Were the three brackets of the first script kept, the closing ones here would match them,
    // and the messages at 2, 3 and 4 would be missing.
    EXPECT_THAT(Problems(Scanner, "<?)]}(?>"),
                ElementsAre("2 Matching ( seems to be missing", "3 Matching [ seems to be missing",
                            "4 Matching { seems to be missing",
                            "5 These ( character don't seems to have a matching )"));
}

TEST(PHPSynParser, RecordsTwentyOpenBrackets)
{
    const auto Nested = [](int Open, int Close) {
        return Problems("<?" + std::string(Open, '(') + std::string(Close, ')') + "?>");
    };
    EXPECT_THAT(Nested(25, 25), IsEmpty());
    EXPECT_THAT(Nested(20, 19), ElementsAre("2 These ( character don't seems to have a matching )"));
    // Nesting is counted beyond twenty, but the position is lost: with 21 opened and 20 closed,
    // the one left over is reported at -1.
    EXPECT_THAT(Nested(21, 20), ElementsAre("-1 These ( character don't seems to have a matching )"));
}

TEST(PHPSynParser, CountsCRLFAsOnePositionButInHereDocs)
{
    const std::string Script = "\r\n<?\r\n'\r\n'/*\r\n*/<<<A\r\nA$?>";
    // The $ is at byte 23. The pairs in the HTML, the code, the string and the comment count as
    // one position, which takes off four and gives 19, while the pair in the heredoc counts as
    // two. With no options set, the bytes are counted.
    EXPECT_THAT(Problems(Script), ElementsAre("19 Bad variable declaration"));
    EXPECT_THAT(Problems(Script, {}), ElementsAre("23 Bad variable declaration"));
}

} // namespace kemptor
