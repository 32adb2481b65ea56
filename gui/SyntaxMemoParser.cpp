/*
 * Gives QScintilla's HTML lexer a fixed look of its own for PHP. The editor asks the overridden
 * methods about one keyword set or style number at a time; numbers not treated here go on to
 * QsciLexerHTML, save that the font is decided here for every style. The constructor must have set
 * the default font first, as defaultFont(Style) starts from it.
 */
#include "gui/SyntaxMemoParser.h"

#include <QWidget>

namespace kemptor {
namespace {

constexpr int PHPKeywordSet = 5;
/// "{$a->b}" in a string, for which QsciLexerHTML has no name.
constexpr int PHPComplexVariable = 104;

// The pieces are joined without a gap, so each but the last ends in a space. The words are in
// lower case because the lexer lowers a script's word before it looks it up.
constexpr const char* PHPKeywords =
    "__class__ __dir__ __file__ __function__ __halt_compiler __line__ __method__ __namespace__ __trait__ "
    "abstract and array as bool break callable case catch class clone const continue declare default die do "
    "echo else elseif empty enddeclare endfor endforeach endif endswitch endwhile enum eval exit extends "
    "false final finally float fn for foreach function global goto if implements include include_once "
    "instanceof insteadof int interface isset iterable list match mixed namespace never new null object or "
    "parent print private protected public readonly require require_once return self static string switch "
    "throw trait true try unset use var void while xor yield";

} // namespace

TSyntaxMemoParser::TSyntaxMemoParser(QWidget* Editor) : QsciLexerHTML(Editor)
{
    setDefaultFont(Editor->font());
    setDefaultColor(Qt::black);
    setDefaultPaper(Qt::white);
}

const char* TSyntaxMemoParser::keywords(int Set) const
{
    return Set == PHPKeywordSet ? PHPKeywords : QsciLexerHTML::keywords(Set);
}

// The editor sets up only the styles that have a description.
QString TSyntaxMemoParser::description(int Style) const
{
    return QsciLexerHTML::description(Style == PHPComplexVariable ? PHPDoubleQuotedVariable : Style);
}

QColor TSyntaxMemoParser::defaultColor(int Style) const
{
    // The numbers are 0xRRGGBB, and QColor takes them as opaque: 0xA31515 is red 163, green 21,
    // blue 21.
    switch (Style) {
    case PHPStart:
        return 0xAF00DB;
    case PHPKeyword:
        return 0x0000C0;
    case PHPVariable:
    case PHPDoubleQuotedVariable:
    case PHPComplexVariable:
        return 0x006080;
    case PHPSingleQuotedString:
    case PHPDoubleQuotedString:
        return 0xA31515;
    case PHPNumber:
        return 0xB05A00;
    case PHPComment:
    case PHPCommentLine:
        return 0x2E7D32;
    case PHPDefault:
    case PHPOperator:
        return Qt::black;
    default:
        return QsciLexerHTML::defaultColor(Style);
    }
}

QFont TSyntaxMemoParser::defaultFont(int Style) const
{
    QFont Font = QsciLexer::defaultFont();
    Font.setBold(Style == PHPKeyword || Style == PHPStart);
    return Font;
}

} // namespace kemptor
