/*
 * Decides whether a word is a keyword to the formatter. FindKeyword goes by spelling alone, so its
 * answer holds only together with IsUsedAsName, which reads the tokens around the cursor to rule
 * out names. The cast test works the same way, looking back from a ")" by offsets.
 */
#include "Core/Tools/Kemptor/Keywords.h"

#include "common/WordTable.h"

namespace kemptor {
namespace {

// clang-format off
constexpr TWordTable Keywords(kwNone, {
    {"if", kwIf}, {"elseif", kwElseIf}, {"else", kwElse}, {"endif", kwEndIf},
    {"switch", kwSwitch}, {"case", kwLabel}, {"default", kwLabel}, {"break", kwBreak}, {"endswitch", kwEndSwitch},
    {"while", kwWhile},
    {"true", kwConstant}, {"false", kwConstant}, {"null", kwConstant},
});
// clang-format on

/// The scanner cuts a name at each backslash and behind bytes above ASCII that begin it.
bool IsPieceOfName(TBufferedPHPSynParser& Tokens)
{
    // Needs a token with text before the cursor, as back() is undefined on an empty one.
    const char Before = Tokens.GetTokenText(-1).back();
    return Before == '\\' || IsNameChar(Before) || Tokens.GetTokenText(1) == "\\";
}

} // namespace

TKeyword FindKeyword(std::string_view Word)
{
    return Keywords.Find(Word);
}

bool IsUsedAsName(TBufferedPHPSynParser& Tokens, bool InSwitchBody)
{
    const std::int32_t BeforeOffset = Tokens.PrevOffset(Trivia);
    const TPHPToken Before = Tokens.GetToken(BeforeOffset);
    const TPHPTokenType After = Tokens.GetTokenType(Tokens.NextOffset(Trivia));
    // In "const A = 1, DEFAULT = 2" only the "=" reveals the second name, as "const" does not
    // stand directly before it.
    if (After == ptEqual || IsPieceOfName(Tokens))
        return true;

    switch (Before.Type) {
    case ptArrow:
    case ptIdentFunction:
        return true;
    case ptBraStart:
    case ptComma:
        return After == ptDoublePoint;
    case ptOperator:
        return Before.Text == "&" &&
               Tokens.GetTokenType(Tokens.PrevOffset(Trivia, BeforeOffset)) == ptIdentFunction;
    case ptIdentifiant:
        // "case Default;" declares an enum case, but in a switch "case null;" is a label that ends
        // in ";", and its null is a constant.
        if (SameText(Before.Text, "case"))
            return !InSwitchBody && After == ptDotComma;
        return SameTextAsAny(Before.Text, {"const", "namespace", "as"});
    default:
        return false;
    }
}

bool OnlyCommentsPreventCast(TBufferedPHPSynParser& Tokens)
{
    const std::int32_t Word = Tokens.PrevOffset(Trivia);
    const std::int32_t Opening = Tokens.PrevOffset(Trivia, Word);
    return Tokens.GetTokenType(Opening) == ptBraStart &&
           SameTextAsAny(Tokens.GetTokenText(Word),
                         {"array", "binary", "bool", "boolean", "double", "float", "int", "integer", "object",
                          "real", "string", "unset", "void"}) &&
           Tokens.PrevOffset(~TPHPTokenTypes{ptCommentLine, ptCommentStar, ptBraStart}) != Opening;
}

} // namespace kemptor
