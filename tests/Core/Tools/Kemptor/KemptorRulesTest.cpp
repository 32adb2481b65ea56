/*
 * Pins the layout of small scripts, rule by rule: tags, line breaks, blanks, braces, keywords that
 * serve as names, and the levels of control statements and switches. A row gives its options, a
 * script and the exact text expected, and ExpectLayouts runs it. Read the descriptions downwards,
 * as many go on from the row above. The rows of one call share a formatter, so their order
 * matters: a script that leaves brackets open also tests that the next one starts afresh.
 */
#include "tests/Core/Tools/Kemptor/LayoutCases.h"

using namespace std::literals;

namespace kemptor {

// clang-format off
TEST(KemptorRules, Tags)
{
    // The opening is empty here because the tags themselves are under test, so a script is plain
    // text until its first tag. Where a comment is removed between "<?" and "php", a blank takes
    // its place, or the two would merge into the tag "<?php". The last row needs the sv suffix:
    // its text holds a zero character, at which a string_view made from a plain literal would end.
    ExpectLayouts("", {
        {"a short tag is written out", Defaults, "a<?echo 1%>\nb", "a<?php echo 1?>\nb"},
        {"or stays", NoOptions, "<%echo 1 %>", "<%echo 1 %>"},
        {"an echo tag is always joined", NoOptions, "<%\n= $a ?>", "<?= $a ?>"},
        {"a statement ends its line", Defaults, "<?php $a; ?>", "<?php $a;\n?>"},
        {"with its own line end it leaves an empty line", Defaults, "<?php $a;\n?>", "<?php $a;\n\n?>"},
        {"white space follows the tag before a comment", Defaults, "<?php /* c */ a", "<?php /* c */ a"},
        {"before a brace", NoOptions, "<?php {}", "<?php {\n}\n"},
        {"and directly behind a closing tag", Defaults, "<?php a ?><?php b", "<?php a ?><?php b"},
        {"a short tag does not grow", {kmoRemoveComments}, "<?/**/php()", "<? php()"},
        {"data stays", Defaults, "<?php a;__halt_compiler( );\0+ \r"sv, "<?php a;\n__halt_compiler( );\0+ \r"sv},
    });
}

TEST(KemptorRules, LineBreaks)
{
    // Under the defaults kmoOptimizeEOL cuts a run of line ends to two, which is one empty line;
    // without it, three in a row stay three, and "\r\n" comes out as "\n". Whether an argument
    // moves up to its parenthesis depends on the white space before it: " $a" on a line of its own
    // joins "f(", while "$a" at the margin stays on its line and is indented.
    ExpectLayouts({
        {"each statement gets a line", Defaults, "a;b;\nc;", "a;\nb;\nc;\n"},
        {"but not in parentheses", Defaults, "for (a; b;c)", "for (a; b;c)"},
        {"a single empty line stays", Defaults, "a;\n\nb {}\n\nc", "a;\n\nb {\n} \n\nc"},
        {"of several, one survives", Defaults, "a;\n\n\n\nb\n\n\nc", "a;\n\nb\n\nc"},
        {"none at the ends of a block", Defaults, "a {\n\n\nb;\n\n\n}", "a {\n  b;\n} \n"},
        {"or all of them", Without(kmoOptimizeEOL), "a;\r\n\r\n\r\n b \n{\nc", "a;\n\n\n b\n {\n  c"},
        {"a comma and a semicolon join the line before", Defaults, "f($a\n,$b)\n;", "f($a, $b);\n"},
        {"an operand joins its operator", Defaults, "$a =\n5\n+\n$b", "$a = 5 + $b"},
        {"of whatever kind", Defaults, "$a +=\n$b ==\n1", "$a += $b == 1"},
        {"a word does not, nor anything behind =>", Defaults, "$a =\nb =>\n1", "$a =\nb =>\n1"},
        {"a point stays at the start of a line", Defaults, "$a\n. $b", "$a\n . $b"},
        {"an indented argument joins the parenthesis", Defaults, "f(\n $a,\n $b\n)", "f($a,\n  $b\n  )"},
        {"one at the margin does not", Defaults, "f(\n$a)", "f(\n  $a)"},
    });
}

// With TABs the padding count stays the same, so a level of two blanks turns into two TABs. The
// sign in "1e+3" belongs to the number and gets no blanks, unlike the minus in "2**-$b".
TEST(KemptorRules, Blanks)
{
    // On top of the defaults, both blanks inside parentheses. An empty pair then gets none, so "g(
    // )" becomes "g()", but with the first option alone "f()" becomes "f( )".
    constexpr TKemptorOptions Airy = With(kmoSpaceAfterStartBracket, kmoSpaceBeforeEndBracket);
    ExpectLayouts({
        {"one around an operator", Defaults, "$a<<=2**-$b  <=>1e+3", "$a <<= 2 ** - $b <=> 1e+3"},
        {"and around =>", Defaults, "[1=>2]", "[1 => 2]"},
        {"none inside parentheses", Defaults, "f( ...$a )", "f(...$a)"},
        {"or one, unless they are empty", Airy, "f($a, g( ))", "f( $a, g() )"},
        {"only behind the opening one", With(kmoSpaceAfterStartBracket), "f()", "f( )"},
        {"never in a visibility", Airy, "private(set) $a", "private(set) $a"},
        {"behind keywords", Defaults, "while(a) switch(b) IF(c)", "while (a) switch (b) IF (c)"},
        {"or not", NoOptions, "while(a) switch(b) if(c) elseif(d)", "while(a) switch(b) if(c) elseif(d)"},
        {"arrows are glued", Defaults, "$a\n-> b ?->\n c :: d", "$a->b?->c::d"},
        {"or set apart", Without(kmoGlueArrow), "$a\n->b::c", "$a -> b :: c"},
        {"an ampersand is glued", Defaults, "$a=& $b & $c&&$d", "$a = &$b &$c && $d"},
        {"or an operator", Without(kmoGlueAmperscore), "$a&$b", "$a & $b"},
        {"but never to another", Defaults, "$a & & $b", "$a & &$b"},
        {"nor to the next line", Defaults, "$a &\n b", "$a &\nb"},
        {"TABs for blanks, one for one", With(kmoIndentWithTab), "a {b", "a {\n\t\tb"},
    });
}

TEST(KemptorRules, Braces)
{
    // Surplus closing braces count against later opening ones: after "}}" the brace of "a" does
    // not indent b, which stays at the margin. The last two rows belong together. The first leaves
    // a switch and two parentheses open, and if any of that outlived the run, "case B" of the enum
    // could be laid out as a label of that switch, with c a level deeper.
    ExpectLayouts({
        {"on the line of their statement", Defaults, "if (a)\n{b;}\nelse\n{c;}", "if (a) {\n  b;\n} else {\n  c;\n} \n"},
        {"without blanks", NoOptions, "if (a) {b;} else {}", "if (a){\n  b;\n}else{\n}\n"},
        {"on lines of their own", With(kmoOneTrueBrace), "if (a) {} elseif(b) {} else {}",
         "if (a)\n{\n} elseif (b)\n{\n} \nelse\n{\n} \n"},
        {"and so is the while behind them", With(kmoOneTrueBrace), "do {} while (a);", "do\n{\n} \nwhile (a);\n"},
        {"which otherwise keeps its blank", NoOptions, "do {} while (a);", "do{\n} while (a);\n"},
        {"only for a function", Defaults, "function f() {do {}\nwhile (a);}", "function f()\n{\n  do {\n  } while (a);\n} \n"},
        {"a function without a body passes that on", Defaults, "function f(); a {", "function f();\na\n{\n  "},
        {"too many closing ones", Defaults, "}} a {b", "} \n} \na {\nb"},
        {"a script may leave brackets open", Defaults, "switch (a) {f((", "switch (a) {\n  f(("},
        {"and the next one starts without them", Defaults, "enum A {case B;c", "enum A {\n  case B;\n  c"},
    });
}

TEST(KemptorRules, KeywordsUsedAsNames)
{
    // Input and expected text are the same, so Code has to be in its final layout already, line
    // ends and padding included. A word wrongly taken for a keyword shows as a lowered constant, a
    // blank before its parenthesis or a shifted brace.
    const auto Unchanged = [](std::string_view About, std::string_view Code) {
        ExpectLayouts({{About, Defaults, Code, Code}});
    };
    // The counterpart to the unchanged cases: where NULL or TRUE is a constant, it is lowered,
    // even before "=>" and as the label of a switch.
    ExpectLayouts({
        {"constants are lowered", Defaults, "f(TRUE ? False : NULL, NULL => 1)", "f(true ? false : null, null => 1)"},
        {"or not", NoOptions, "TRUE", "TRUE"},
        {"also as a label", Defaults, "switch (a) {case NULL;", "switch (a) {\n  case null;\n    "},
    });
    // A comment between the arrow and the name does not make while a keyword again, and the member
    // called function does not send its brace to a line of its own, as a declaration would under
    // the defaults.
    Unchanged("members", "A::NULL, $a->if(), $a?->/* c */while(), $a->function {\n  b");
    Unchanged("declarations", "const NULL;\nconst A = 1, TRUE = 2;\nfunction if();\nfunction &while();\n");
    Unchanged("namespaces", "namespace NULL;\nuse A\\Switch\\B, If\\C, \\TRUE;\n");
    // Unlike "case NULL" in a switch, an enum case is a declaration: its name keeps its spelling,
    // and the next line is not indented below it.
    Unchanged("enum cases", "enum A {\n  case NULL;\n  case Else;\n  case B;\n} \n");
    Unchanged("aliases", "use A\\B as Null;\n");
    // The colon makes the difference: "NULL:" names an argument here, whereas "NULL =>" above is a
    // constant.
    Unchanged("named arguments", "f(NULL: 1, if: 2)");
    // In PHP, bytes from 0x80 up may be part of a name, so TRUE and if are just the ends of longer
    // names. The literal is split because a hex escape takes in the digits that follow, and
    // "\xA91" would be one escape.
    Unchanged("the end of a name above ASCII", "$\xC3\xA9TRUE, \xC3\xA9" "1if()");
}

TEST(KemptorLevels, ControlStatements)
{
    // The statement behind a body shows whether its level was given back. In the nested case the
    // semicolon after f() ends both ifs at once, so g() returns from level two to the margin. A
    // closing tag ends a statement as a semicolon does, but a body in colon form runs on through
    // the text between tags until its endif.
    ExpectLayouts({
        {"a body without braces", Defaults, "if (a)\nb;\nelseif (c)\nd;\nelse\ne;\nf;",
         "if (a)\n  b;\nelseif (c)\n  d;\nelse\n  e;\nf;\n"},
        {"else if counts once", Defaults, "else if (a)\nb;\nc;", "else if (a)\n  b;\nc;\n"},
        {"a call in the condition indents early", Defaults, "if (f() &&\ng) {b;}", "if (f() &&\n    g) {\n  b;\n} \n"},
        {"nested bodies all end", Defaults, "if (a)\nif (b)\nf();\ng();", "if (a)\n  if (b)\n    f();\ng();\n"},
        {"in colon form too", Defaults, "if (a): if (b): else: endif; endif; g();",
         "if (a): if (b): else: endif;\nendif;\ng();\n"},
        {"a closing tag ends a statement", Defaults, "if (a) f() ?><?php\ng();", "if (a) f() ?><?php\ng();\n"},
        {"but no body in colon form", Defaults, "if (a): ?>w<?= 1 ?>x<?php\nendif ?>y<?php\ng();",
         "if (a): ?>w<?= 1 ?>x<?php\n  endif ?>y<?php\ng();\n"},
        {"nor that of an else", Defaults, "if (a): b; else: ?>x<?php\nendif ?>y<?php\ng();",
         "if (a): b;\nelse: ?>x<?php\n  endif ?>y<?php\ng();\n"},
    });
}

TEST(KemptorLevels, Switches)
{
    // One script for two option sets, so that the results differ by the extra level of the labels
    // alone. A comment that leads up to a label takes the label's level, not that of the
    // statements before it: "// c" lines up with default, though it follows break. The block of h
    // at the end shows that the level is back at zero.
    constexpr std::string_view Switch = "switch (a) {\ncase 1:\n// b\ncase 2:\nf();\nbreak;\n// c\n/* d */default:\ng();\n}\nh {i";
    // As the body of an if, a switch has two levels to give back: its closing brace or endswitch
    // ends the if as well, so the next statement stands at the margin. In the match, default opens
    // no statements of its own, and the c behind it keeps the level of case 1.
    ExpectLayouts({
        {"labels one level in", Defaults, Switch,
         "switch (a) {\n  case 1:\n  // b\n  case 2:\n    f();\n    break;\n  // c\n  /* d */default:\n    g();\n} \nh {\n  i"},
        {"or at the keyword's level", Without(kmoExtraPaddingForCaseStatement), Switch,
         "switch (a) {\ncase 1:\n// b\ncase 2:\n  f();\n  break;\n// c\n/* d */default:\n  g();\n} \nh {\n  i"},
        {"without labels", Defaults, "a {switch (b) {} c;", "a {\n  switch (b) {\n  } \n  c;\n  "},
        {"one inside another", Defaults, "a {switch (b) {case 1:\nswitch (c) {case 2:\nd;} e;\ncase 3:\nf;} g;",
         "a {\n  switch (b) {\n    case 1:\n      switch (c) {\n        case 2:\n          d;\n      } \n      e;\n"
         "    case 3:\n      f;\n  } \n  g;\n  "},
        {"in colon form", Defaults, "a {switch (b):\ncase 1:\nc;\nendswitch;\nd;",
         "a {\n  switch (b):\n    case 1:\n      c;\n  endswitch;\n  d;\n  "},
        {"as the body of an if", Defaults, "if (a)\nswitch (b) {case 1:\nc;} d;",
         "if (a)\n  switch (b) {\n    case 1:\n      c;\n  } \nd;\n"},
        {"and so in colon form, around a block", Defaults, "if (a)\nswitch (b):\ncase 1:\nc;\nd {e;}\nendswitch;\nf;",
         "if (a)\n  switch (b):\n    case 1:\n      c;\n      d {\n        e;\n      } \n  endswitch;\nf;\n"},
        {"the default of a match is no label", Defaults, "switch (a) {case 1:\nmatch (b) {default => 1};c;} d;",
         "switch (a) {\n  case 1:\n    match (b) {\n      default => 1} ;\n    c;\n} \nd;\n"},
        {"braces in the head are not the body", Defaults, "switch (a{}) {case 1:\nb;} c;",
         "switch (a {\n  } \n  ) {\n  case 1:\n    b;\n} \nc;\n"},
    });
}
// clang-format on

} // namespace kemptor
