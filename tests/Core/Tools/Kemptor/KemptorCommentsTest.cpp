/*
 * Covers what the formatter does with comments: line comments rebuilt, block comments moved or
 * rendered, and comments removed. Four tests compare layouts in tables; the last two set a
 * rendering style on a TKemptorpad of their own. A line comment swallows the rest of its line, so
 * many rows check that no code ends up behind one.
 */
#include "tests/Core/Tools/Kemptor/LayoutCases.h"

namespace kemptor {

// clang-format off
TEST(KemptorComments, LineCommentsAreRebuilt)
{
    // Only two slashes are the marker, so "///f" becomes "// /f". A comment behind a statement or
    // a closing brace keeps its text, as "#c" does, while one on its own line or behind an opening
    // brace is rebuilt. "#[" begins an attribute in PHP and must not be taken for a comment.
    ExpectLayouts({
        {"one blank behind the marker", Defaults, "a\n//b\n//   c \n#d\n#!e\n///f\n", "a\n// b\n// c\n// d\n#!e\n// /f\n"},
        {"a shell comment may stay one", NoOptions, "#a\n#!b\n//c\n", "# a\n# !b\n// c\n"},
        {"a bare marker goes", Defaults, "a\n//\n// \nb", "a\n\n// \nb"},
        {"tags are rendered", Defaults, "a\n// @todo -p2 -ome @see function f", "a\n//  @todo -o\"me\" -p2  @see f()\n"},
        {"no empty line before, and the blank stays behind", Defaults, "a;\n\n\n  // b\nc", "a; \n// b\nc"},
        {"behind a statement or block as written", Defaults, "a {b;#c\n}  //d\ne", "a {\n  b; #c\n} //d\ne"},
        {"with the empty line behind it", Defaults, "a; // b\n\nc", "a; // b\n\nc"},
        {"but without the CR of its line", Defaults, "a; // b\r\nc; #d\re", "a; // b\nc; #d\ne"},
        {"behind an opening brace", Defaults, "a {#b\nc", "a { // b\n  c"},
        {"the brace moves before it", Defaults, "if (a) // b\n{c", "if (a) { // b\n  c"},
        {"or onto the next line", With(kmoOneTrueBrace), "if (a) { // b\nc", "if (a) // b\n{\n  c"},
        {"the closing tag gets a line", Defaults, "a # b ?>c", "a // b\n?>c"},
        {"an attribute is none", Defaults, "#[Pure]\na", "#[Pure]\na"},
    });
}

TEST(KemptorComments, CodeNeverJoinsALineComment)
{
    // Each text is name, source and expected layout at once, as it must not change. Without the
    // break behind "// c" the "->d();" would become part of the comment.
    for (const std::string_view Code : {"$a->b() // c\n->d();\n", "$a = 1 // c\n+ 2;\n", "f($a // c\n  , $b)", "a // c\n;\n",
                                        "$a // c\n&$b", "a; // c\n{\n  b", "a {\n} // c\n, b", "a { // c\n  ;\n  b"})
        ExpectLayouts({{Code, Defaults, Code, Code}});
    ExpectLayouts({
        {"the line break of an empty one stays too", Defaults, "$a = 1//\n+ 2", "$a = 1\n+ 2"},
        {"a brace with a comment of its own", With(kmoOneTrueBrace), "a; // b\n{ // c\nd", "a; // b\n// c\n{\n  d"},
        {"a brace on its own line leaves no empty one", With(kmoOneTrueBrace), "a; // b\n{d", "a; // b\n{\n  d"},
    });
}

TEST(KemptorComments, BlockComments)
{
    ExpectLayouts({
        {"a plain one stays", Defaults, "a {/* b\r\n c */", "a {\n  /* b\r\n c */"},
        {"or is rendered too", Without(kmoRewriteOnlyDocumentationComment), "/* b */", "/**\n * b\n */"},
        {"documentation is indented", Defaults, "a {/** b */\nc", "a {\n  /**\n   * b\n   */\n  c"},
        {"with TABs too", With(kmoIndentWithTab), "a {/**\nb */", "a {\n\t\t/**\n\t\t * b\n\t\t */"},
        {"the blank moves behind it", Defaults, "$a = /* b */ /* c */1 * /* d */ 2", "$a =/* b *//* c */ 1 */* d */ 2"},
        {"but a slash keeps one", Defaults, "$a / /* c */ 2", "$a / /* c */ 2"},
    });
}

TEST(KemptorComments, Removal)
{
    constexpr TKemptorOptions Removing = With(kmoRemoveComments);
    ExpectLayouts({
        {"with their lines", Removing, "a;\n// b\n# c\nd/* e */;", "a;\nd;\n"},
        {"but not behind ; { and }", Removing, "a { #b\nc; #d\n} #e", "a { // b\n  c; #d\n} #e\n"},
        {"words stay apart", Removing, "return/* c */1 or//d\nNULL/**/or new/**/\\A", "return 1 or null or new \\A"},
        {"and marks that would make another", Removing, "a?/**/?b:/**/:c?/**/->d??e", "a? ?b: :c? ->d??e"},
        {"and a digit and a point", Removing, "1/**/.5, 1/**/.$a", "1 .5, 1 . $a"},
        {"other tokens need no blank", Removing, "f/* c */(!/**/$a)", "f(!$a)"},
        {"no cast comes about", Removing, "f(/* c */OBJECT) + (object)$a", "f(OBJECT\n  ) + (object)$a"},
    });
}
// clang-format on

TEST(KemptorComments, TakeTheRenderingOfTheStyle)
{
    // PHPDoc puts the stars right below the slash, without the extra blank seen in the tables
    // above.
    TKemptorpad Kemptor;
    Kemptor.Settings().CommentRenderingStyle = crsPHPDoc;
    EXPECT_EQ(Formatted(Kemptor, "<?php {/** a */"), "<?php {\n    /**\n    * a\n    */");
}

TEST(KemptorComments, TheBareStyleStaysAComment)
{
    TKemptorpad Kemptor;
    Kemptor.Settings().CommentRenderingStyle = crsBare;
    EXPECT_EQ(Formatted(Kemptor, "<?php {/** a\n * b @see c */"), "<?php {\n    /** a\nb\n\n@see c\n    */");
}

} // namespace kemptor
