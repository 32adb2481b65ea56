/*
 * Checks the lining up of "=" in runs of assignments. The first table is about which lines form a
 * run and where the column falls, the second about the indentation of the code in and behind a
 * run. A row gives a name, the options, the source and the expected layout.
 */
#include "tests/Core/Tools/Kemptor/LayoutCases.h"

namespace kemptor {
namespace {

// With this option alone "=" stands behind nine characters, indentation included: "$a" gets seven
// blanks, and "$y" indented by two gets five. A left side that reaches further stays as it is.
constexpr TKemptorOptions Fixed = With(kmoAlignEqualStatementsToFixedPos);
// Both options together put "=" one blank behind the longest left side of the run. The first one
// alone aligns nothing, as a row below shows.
constexpr TKemptorOptions Longest = With(kmoAlignEqualStatements, kmoAlignEqualStatementsToFixedPos);

} // namespace

// clang-format off
TEST(KemptorAlignment, Runs)
{
    // In "$a = 1;\n\t$b = 2;" the TAB counts as one character, so the longest left side has three
    // and "=" stands behind four, although the TAB itself is gone from the result.
    ExpectLayouts({
        {"at the column", Fixed, "$a = 1;\n$bb=2;\n$too_long_for_it= 3;", "$a       = 1;\n$bb      =2;\n$too_long_for_it= 3;\n"},
        {"behind the longest left side", Longest, "$a = 1;\n$bb = 2;\necho $a == $long;", "$a  = 1;\n$bb = 2;\necho $a == $long;\n"},
        {"on whichever line", Longest, "$a = 1;\n$ccc = 2;\n$bb = 3;", "$a   = 1;\n$ccc = 2;\n$bb  = 3;\n"},
        {"whose source indentation counts", Longest, "$a = 1;\n\t$b = 2;", "$a  = 1;\n$b  = 2;\n"},
        {"not without the column option", With(kmoAlignEqualStatements), "$a=1;\n$bb=2;", "$a = 1;\n$bb = 2;\n"},
        {"nor where line ends stay", {kmoAlignEqualStatementsToFixedPos}, "$a=1;", "$a = 1;\n"},
        {"empty lines go, but for one behind", Longest, "a;\n\n$b = 1;\n\n$cc = 2;\n\nd;", "a;\n$b  = 1;\n$cc = 2;\n\nd;\n"},
        {"a line of blanks ends a run", Longest, "$a = 1;\n \n$bb = 2;", "$a = 1;\n\n$bb = 2;\n"},
        {"the rest keeps its source text", Longest, "$a = f( TRUE,1 ) ;#b\n", "$a = f( TRUE,1 ) ;#b\n"},
        {"an operator on the next line has both its blanks", Fixed, "a {\n$b = $c\n    + $d;\n$e = $f\n. $g",
         "a {\n  $b     = $c\n   + $d;\n  $e     = $f\n   . $g"},
        {"and so has an arrow that is not glued", {kmoOptimizeEOL, kmoAlignEqualStatementsToFixedPos}, "$a = $b\n->c",
         "$a       = $b\n -> c"},
        {"what is glued gets none from its indentation", Fixed, "$a = $b\n  ->c;\n$d = $e\n  & $f", "$a       = $b\n->c;\n$d       = $e\n&$f"},
        {"an echo tag is no assignment", Fixed, "?><?= $a ?>", "?><?= $a ?>"},
        {"nothing is added to HTML", Fixed, "$a = 1 ?>b", "$a       = 1 ?>b"},
        {"nor to a closing tag", Fixed, "$a = 1 ?>", "$a       = 1 ?>"},
    });
}

// Aligned lines keep their source text, but the braces, parentheses and labels in them must still
// move the indentation, or the code behind them would end up on the wrong level.
TEST(KemptorAlignment, AlignedLinesMoveTheLevels)
{
    // In the first row "if ($x" has six characters and gets three blanks. "} elseif ($z" is
    // already past the column and keeps its one blank, and its brace still indents the next line.
    ExpectLayouts({
        {"braces", Fixed, "if ($x = f()) {\n  g();\n  $y = 1;\n} elseif ($z = 2) {\n$y = 2;\n    }\nh();",
         "if ($x   = f()) {\n  g();\n  $y     = 1;\n} elseif ($z = 2) {\n  $y     = 2;\n} \nh();\n"},
        {"parentheses", Fixed, "$a = f(\ng,\n$b = 1);\nh();", "$a       = f(\n  g,\n  $b     = 1);\nh();\n"},
        {"a body without braces", Fixed, "if ($x = f())\n$y = 1;\ng();", "if ($x   = f())\n  $y     = 1;\ng();\n"},
        {"a switch and its labels", Fixed, "switch ($x = 1) {\ncase 1: $y = 2;\nf();\n$y = 3;\ndefault:\ng();\n}\nh();",
         "switch ($x = 1) {\n  case 1: $y = 2;\n    f();\n    $y   = 3;\n  default:\n    g();\n} \nh();\n"},
        {"a brace behind the run", Fixed, "function f($a = 1)\n{\nif ($b = 2)\n  {\nc;", "function f($a = 1)\n{\n  if ($b = 2)\n  {\n    c;\n    "},
        {"a comment behind the run", Fixed, "a {\n$b = 1;\n    // c\nd", "a {\n  $b     = 1;\n  // c\n  d"},
        {"an empty line behind the run", Fixed, "a {\n$b = 1;\n\nc", "a {\n  $b     = 1;\n  \n  c"},
    });
}
// clang-format on

} // namespace kemptor
