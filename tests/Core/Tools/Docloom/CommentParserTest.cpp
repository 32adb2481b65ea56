/*
 * Takes whole comments from source text with markers to nodes and back. Parsed builds the object;
 * the first two tests compare what Render makes of it, and the last one looks at the nodes
 * themselves.
 */
#include "Core/Tools/Docloom/CommentParser.h"

#include "Core/Tools/Docloom/TaskCommentNode.h"
#include "tests/support/Cases.h"

namespace kemptor {
namespace {

TCommentObject Parsed(std::string_view Text)
{
    TCommentObject Comment;
    Comment.Parse(Text);
    return Comment;
}

} // namespace

TEST(CommentParser, StripsMarkersAndFindsTags)
{
    // An @ begins a tag only behind white space and before a letter, so "a@b", "@1", "@@d" and
    // "{@e}" stay text. An empty line sets the tags apart from the text, and it is there even when
    // no text comes before them. A tag without text keeps one blank behind its name.
    ExpectResults(
        [](std::string_view Text) { return Parsed(Text).Render("", "\n", crsPEAR); },
        {
            {"the second star is a marker", "/** one line */", "/**\n * one line\n */"},
            {"and so is each further one", "/**** a */", "/**\n * a\n */"},
            {"also on further lines", "/**\n ** a\n * ** */", "/**\n * a\n */"},
            {"the closing marker always closes", "/** a/*/", "/**\n * a/\n */"},
            {"no content", "/**/", "/**\n */"},
            {"not closed", "/* a\n * b", "/**\n * a\n * b\n */"},
            {"other markers are text", "/* a // b # c /* d */", "/**\n * a // b # c /* d\n */"},
            {"any line end", "/**\r\n * a\r * b\n\tc\r\n **/", "/**\n * a\n * b\n * c\n */"},
            {"a row of stars is an empty line", "/**\n *\n * a\n * * **\n *\n * b\n *\n */",
             "/**\n * a\n * \n * \n * b\n */"},
            {"an indented example", "/**\n * Example:\n *  $a = 1;\n */",
             "/**\n * Example:\n *   $a = 1;\n */"},
            {"tags alone", "/** @var int @a\t@b */", "/**\n * \n * @var int \n * @a \n * @b \n */"},
            {"an @ that is no tag", "/** a@b @ c @1 @@d {@e} */", "/**\n * a@b @ c @1 @@d {@e}\n */"},
        });
}

TEST(CommentParser, RendersEachStyle)
{
    const TCommentObject Comment = Parsed("/**\n * Summary\n * line.\n * @todo -p3\n * @return int\n */");
    // The line end is "\r" here to show that Render uses the one it is given. The first line has
    // no indentation, and PEAR puts its stars one blank further in than PHPDoc.
    const std::string Pear =
        "/**\r   * Summary\r   * line.\r   * \r   * @todo -p3 \r   * @return int \r   */";

    EXPECT_EQ(Comment.Render("  ", "\r", crsPEAR), Pear);
    EXPECT_EQ(Comment.Render("  ", "\r", crsPHPDoc),
              "/**\r  * Summary\r  * line.\r  * \r  * @todo -p3 \r  * @return int \r  */");
    EXPECT_EQ(Comment.Render("  ", "\r", crsBare), "Summary\rline.\r\r@todo -p3 \r@return int \r  ");
    // A value that is no known style renders as PEAR.
    EXPECT_EQ(Comment.Render("  ", "\r", TCommentRenderingStyle{77}), Pear);
}

TEST(CommentParser, ListsItsNodes)
{
    // The blank before the first @ is node 0, so the tags start at 1. Their names match in any
    // case, as "@DONE" shows, but only in full: "@params" is no "@param".
    const TCommentObject Comment = Parsed("// @todo a @DONE b @params c");
    ASSERT_EQ(Comment.GetCount(), 4);
    EXPECT_EQ(Comment.GetNode(0).Text(), " ");
    EXPECT_TRUE(dynamic_cast<const TUnCompletedTaskCommentNode*>(&Comment.GetNode(1)));
    EXPECT_TRUE(dynamic_cast<const TCompletedTaskCommentNode*>(&Comment.GetNode(2)));
    EXPECT_FALSE(dynamic_cast<const TParamCommentNode*>(&Comment.GetNode(3)));
    EXPECT_THROW(Comment.GetNode(4), std::out_of_range);

    // Unlike "//" above, this marker leaves no blank before the @, so the whole text is one node.
    EXPECT_EQ(Parsed("# @todo -p3").GetCount(), 1) << "an @ at the very start is text";
    EXPECT_EQ(Parsed("no marker").GetCount(), 0);
}

} // namespace kemptor
