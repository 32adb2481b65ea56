/*
 * Finds and converts the line breaks of a PHP script, using the parser to tell those in strings
 * from the rest. Both public functions walk the script through the same splitter and differ in the
 * callbacks they give it.
 */
#include "gui/LineEnds.h"

namespace kemptor {
namespace {

constexpr TPHPTokenTypes Strings{ptSimpleStr, ptDoubleStr, ptHereDocStr, ptBacktipString};

TTextLineStyle StyleOf(std::string_view Break)
{
    return Break == LineEnd(tlsUnix) ? tlsUnix : Break == LineEnd(tlsMac) ? tlsMac : tlsDos;
}

/// Hands over the whole script in order: each line break to OnBreak, and what lies between to OnText.
void SplitAtLineBreaks(std::string Script, auto OnText, auto OnBreak)
{
    TPHPSynParser Parser;
    Parser.LoadFromBuffer(std::move(Script));
    // InCode is true after every token but an end tag, so HTML is expected only at the start or
    // after ptPHPEnd. HTML anywhere else is handed over whole, breaks included, and ends the walk.
    for (bool InCode = false; Parser.NextToken(); InCode = Parser.TokenType() != ptPHPEnd) {
        std::string_view Rest = Parser.GetToken();
        // Only __halt_compiler leaves the code without an end tag.
        if (InCode && Parser.TokenType() == ptHTML)
            return OnText(Rest);
        while (OnText(TakeWhile(Rest, std::not_fn(IsLineBreak))), !Rest.empty())
            OnBreak(StyleOf(TakeLineBreak(Rest)), Strings.Contains(Parser.TokenType()));
    }
}

} // namespace

TTextLineStyles FindLineEnds(std::string Script)
{
    constexpr TTextLineStyles None;
    TTextLineStyles First;
    TTextLineStyles OutsideStrings;
    SplitAtLineBreaks(
        std::move(Script), [](std::string_view /*Text*/) {},
        [&](TTextLineStyle Style, bool InString) {
            // Serves as the answer for a script whose breaks are all inside strings.
            if (First == None)
                First.Include(Style);
            if (!InString)
                OutsideStrings.Include(Style);
        });
    return OutsideStrings == None ? First : OutsideStrings;
}

std::string ConvertLineEnds(std::string Script, TTextLineStyles Own, TTextLineStyle Wanted)
{
    std::string Result;
    SplitAtLineBreaks(
        std::move(Script), [&](std::string_view Text) { Result += Text; },
        [&](TTextLineStyle Style, bool InString) {
            // With Own holding tlsUnix alone and Wanted being tlsDos, a tlsUnix break in a string
            // becomes tlsDos, while a tlsMac break there stays.
            Result += LineEnd(InString && !Own.Contains(Style) ? Style : Wanted);
        });
    return Result;
}

} // namespace kemptor
