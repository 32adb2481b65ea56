/*
 * Checks how the tags of a comment become nodes and are rendered again in a uniform form. Most
 * cases are table rows of a name, a tag and the expected text, and go through Rewrite, which
 * parses one tag with TCommentObject and renders its node. The last test builds nodes directly and
 * reads the parts they keep.
 */
#include "Core/Tools/Docloom/CommentNodes.h"

#include "Core/Tools/Docloom/CommentParser.h"
#include "common/AsciiText.h"
#include "tests/support/Cases.h"

namespace kemptor {
namespace {

/// One tag rendered again, with "¦" as the prefix of a line.
std::string Rewrite(std::string_view Tag)
{
    TCommentObject Comment;
    // The blank in front matters, since an @ at the very start is text. It becomes node 0 and the
    // tag node 1, hence the count of 2 below. In the result "¦" stands where a line break was
    // rendered anew, while a "\n" is one that was kept raw.
    Comment.ParseTags(Concat({" ", Tag}));
    // A failed count is only recorded and the test goes on, so the tag is added to the message to
    // tell which row it was.
    EXPECT_EQ(Comment.GetCount(), 2) << Tag;
    return Comment.GetNode(1).Render("¦");
}

} // namespace

// Type, name and text are cut at white space and joined by one blank each, with line breaks and
// stars between them dropped. A missing type still leaves its blank, as in "@param  $name", and a
// missing text leaves one at the end.
TEST(CommentNodes, RenderTypesAndNames)
{
    // In "@param  string\t$name  The\nname\n" the TAB and the double blanks become single ones,
    // the break inside the text becomes "¦" and the one at the end goes. An access word is lowered
    // only if it stands alone: "Private." with its point is plain text and keeps even its double
    // blank.
    ExpectResults(
        Rewrite,
        {
            {"type, name and text", "@param  string\t$name  The\nname\n", "@param string $name The¦name"},
            {"across lines and stars", "@param\nint\n$a * b", "@param int $a b"},
            {"no type leaves two blanks", "@Parameter $name The name", "@Parameter  $name The name"},
            {"no $ is invented", "@param string The name", "@param string The name"},
            {"a type runs to white space", "@param int|null $x[0],", "@param int|null $x[0], "},
            {"a reference is a name", "@param array  &$x  it", "@param array &$x it"},
            {"a variadic is no type", "@param ...$x  them", "@param  ...$x them"},
            {"nor by reference", "@param &...$x  them", "@param  &...$x them"},
            {"a variable is no type", "@var $a  My_Class", "@var $a  My_Class"},
            {"a result has no name", "@return int  $a  b", "@return int $a  b"},
            {"stars behind an argument go", "@result My_Class   *  the   value",
             "@result My_Class the   value"},
            {"an access word is lowered", "@access Protected", "@access protected "},
            {"and keeps its text", "@access PUBLIC * a", "@access public a"},
            {"private is one", "@access Private\n", "@access private "},
            {"and published", "@access Published", "@access published "},
            {"any other word is text", "@access Private.  x", "@access Private.  x"},
            {"a tag name runs to white space", "@param-out  a  $b", "@param-out a  $b"},
            {"a tag without text", "@ORM\\Id", "@ORM\\Id "},
            {"plain tags", "@deprec \n 1.0\nuse g", "@deprec 1.0¦use g"},
            {"deprecated is one", "@deprecated 1.0  use g", "@deprecated 1.0  use g"},
            {"and since", "@Since 1.0\nbeta", "@Since 1.0¦beta"},
        });
}

// A special form applies only where the text fits it, and anything else is kept. "function foo"
// becomes "foo()", but with "and more" behind it the whole text stays as written. An address needs
// an @ between its angle brackets, so "<nobody>" is part of the name.
TEST(CommentNodes, RenderVersionsAuthorsAndReferences)
{
    // The two kinds of line break tell which node was made. The text of an http, ftp or www link
    // keeps its "\n", whereas an https link is a plain tag, whose break turns into "¦" and whose
    // three blanks stay.
    ExpectResults(
        Rewrite,
        {
            {"a version stays raw", "@VERSION $Revision: 1.5 $\nbeta ", "@version $Revision: 1.5 $\nbeta"},
            {"name and address", "@author A B \t <a.b@c.d.org>\n", "@author A B <a.b@c.d.org> "},
            {"what follows the address stays", "@author A <a@b.org>  and\nB", "@author A <a@b.org> and¦B"},
            {"and gets no blank of its own", "@author A <a@b.org>, B", "@author A <a@b.org>, B"},
            {"no address", "@author A <nobody>\n", "@author A <nobody> "},
            {"a method", "@see Foo::bar() ", "@see Foo::bar()"},
            {"a class variable", "@see Foo::$bar", "@see Foo::$bar"},
            {"a function", "@see function foo", "@see foo()"},
            {"more than a reference", "@see function foo\nand more", "@see function foo\nand more"},
            {"a copyright stays whole", "@copyright A\nB  2004 ", "@copyright A¦B  2004"},
            {"a link and its text", "@link HTTP://a.b:80/c?d=e#f   one\ntwo",
             "@link HTTP://a.b:80/c?d=e#f one\ntwo"},
            {"a link alone", "@link www.a.b\n", "@link www.a.b"},
            {"an FTP link", "@link ftp://a.b   one", "@link ftp://a.b one"},
            {"any other link is a plain tag", "@link https://a.b   one\ntwo", "@link https://a.b   one¦two"},
        });
}

// These tags come close to a reference or a link, or hold more than one. Each must come back
// unchanged: "too" may not be lost, and no blank may appear before ",d".
TEST(CommentNodes, LoseNoTextAroundAReferenceOrALink)
{
    for (const std::string_view Tag : {"@see A\\Foo::bar()", "@see Foo::bar() too", "@see A\\Foo::$bar",
                                       "@see Foo::$bar too", "@see $a->foo()", "@see foo() too",
                                       "@see the function foo", "@link at www.a.b", "@link http://a.b/c,d"})
        EXPECT_EQ(Rewrite(Tag), Tag);
}

// Switches are written in the fixed order o, c, p, d, s, $, whatever the order in the source.
// Values are put in quotes, except a priority and a percentage such as 50%.
TEST(CommentNodes, RenderTaskSwitchesInOneForm)
{
    // For "-p1 -p4 -obob -o" the second -p replaces the first, and the empty -o clears "bob",
    // which leaves "-p4 ". Priorities like 6, 10 or 03 are taken out of the text together with
    // their switch. In "-p 3 fix" the value ends at once, so the switch goes and "3 fix" is the
    // text.
    ExpectResults(Rewrite,
                  {
                      {"all, in their order", "@done -$9 -s50% -dmay -p2 -cx -obob it",
                       R"(@done -o"bob" -c"x" -p2 -d"may" -s50% -$"9" it)"},
                      {"only a percentage is bare", "@TODO -s50", R"(@TODO -s"50" )"},
                      {"with nothing before it", "@todo -sa5%", R"(@todo -s"a5%" )"},
                      {"or behind it", "@todo -s5%a", R"(@todo -s"5%a" )"},
                      {"a quoted value stays as written", R"(@todo -o"a \" b"c)", R"(@todo -o"a \" b" c)"},
                      {"an open quote is closed", R"(@todo -o"fix it\)", R"(@todo -o"fix it\" )"},
                      {"a blank ends the value", "@todo -p 3 fix", "@todo 3 fix"},
                      {"a mark begins none", "@todo -o(fix)", "@todo (fix)"},
                      {"priorities run from 1", "@todo -p1", "@todo -p1 "},
                      {"to 5", "@todo -p5", "@todo -p5 "},
                      {"and no further", "@todo -p6 fix", "@todo fix"},
                      {"in one digit", "@todo -p10 fix", "@todo fix"},
                      {"no priority", "@todo -p03 fix", "@todo fix"},
                      {"a hyphen without a switch goes", "@todo --p2 -x fix", "@todo -p2 x fix"},
                      {"a capital is no switch", "@todo -P2", "@todo P2"},
                      {"the later one holds", "@todo -p1 -p4 -obob -o", "@todo -p4 "},
                      {"switches end with the line", "@todo -p3\n-p4", "@todo -p3 -p4"},
                      {"and with the text", "@todo fix -p3", "@todo fix -p3"},
                  });
}

TEST(CommentNodes, KeepWhatTheyRead)
{
    // ParamName leaves out both "&" and "$", yet Render writes them, so the node has to remember
    // the reference mark apart from the name.
    const TParamCommentNode Param("int &$count of them");
    EXPECT_EQ(Param.TypeName(), "int");
    EXPECT_EQ(Param.ParamName(), "count");
    EXPECT_EQ(Param.Render(""), "@param int &$count of them");

    // Text takes the value out of a keyword: from $Id$ only the version and the time remain,
    // without file name, user and state. Rendering, as tested above, keeps the raw keyword.
    EXPECT_EQ(TVersionCommentNode("$Revision: 1.5 $").Text(), "1.5");
    EXPECT_EQ(TVersionCommentNode("$Id: a.php,v 1.2 2003/01/02 03:04:05 dev Exp $").Text(),
              "1.2, 2003/01/02 03:04:05");

    // The last address is the one that counts, so the first one and the line break stay part of
    // the name.
    const TAuthorCommentNode Author("A <a@b.org>\nB <b@c.org>");
    EXPECT_EQ(Author.AuthorName(), "A <a@b.org>\nB");
    EXPECT_EQ(Author.Mail(), "b@c.org");

    // The accessors give bare names without "::", "$" and "()"; the kind tells which of them
    // apply.
    const TSeeCommentNode Method("Foo::bar()");
    EXPECT_EQ(Method.SeeKind(), skMethod);
    EXPECT_EQ(Method.SeeClass(), "Foo");
    EXPECT_EQ(Method.SeeMethod(), "bar");
    EXPECT_EQ(TSeeCommentNode("Foo::$bar").SeeVar(), "bar");
    EXPECT_EQ(TSeeCommentNode("foo()").SeeText(), "foo");

    // A year is split off only at the end of the text. In "2004 The Group" it stays with the
    // holder, and blanks inside the holder are not reduced.
    const TCopyrightCommentNode Copyright("The  Group 2004\n");
    EXPECT_EQ(Copyright.Holder(), "The  Group");
    EXPECT_EQ(Copyright.Year(), "2004");
    EXPECT_EQ(TCopyrightCommentNode("2004 The Group ").Holder(), "2004 The Group");

    const TLinkCommentNode Link("www.example.org/~a  the site ");
    EXPECT_EQ(Link.URL(), "www.example.org/~a");
    EXPECT_EQ(Link.Text(), "the site");
}

} // namespace kemptor
