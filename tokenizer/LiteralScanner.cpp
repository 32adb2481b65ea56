/*
 * Finds the ends of comments, strings, heredocs and embedded code by running forward through the
 * text, without making tokens. An opener is read into a TLiteral, and SkipBody then goes through
 * the body up to the closing, the end of the text or a brace that begins embedded code. For such
 * code FindMatchingBrace keeps a stack of its own instead of recursing, so deep nesting does not
 * use up the call stack.
 */
#include "tokenizer/LiteralScanner.h"

namespace kemptor {
namespace {

std::optional<TLiteral> ReadHereDocOpener(std::string_view Text, std::size_t Start)
{
    const std::size_t Opening = SkipWhile(Text, Start + 3, IsBlank);
    const char Quote = CharAt(Text, Opening);
    const std::size_t QuoteSize = Quote == '\'' || Quote == '"' ? 1 : 0;
    const std::size_t LabelStart = Opening + QuoteSize;
    const std::size_t LabelEnd = SkipWhile(Text, LabelStart, IsNameChar);

    if (LabelEnd == LabelStart || IsDigit(Text[LabelStart]) || (QuoteSize && CharAt(Text, LabelEnd) != Quote))
        return std::nullopt;
    // The body starts right behind the label, in general on the line break, because MatchClosing
    // needs that break to close a heredoc without content.
    return TLiteral{.BodyStart = LabelEnd + QuoteSize,
                    .Label = Text.substr(LabelStart, LabelEnd - LabelStart),
                    .EmbedsCode = Quote != '\''};
}

/// The position behind the literal, if the character at Position begins its closing.
std::optional<std::size_t> MatchClosing(std::string_view Text, std::size_t Position, const TLiteral& Literal)
{
    if (Literal.Label.empty())
        return Text[Position] == Literal.Quote ? std::optional(Position + 1) : std::nullopt;
    // A closing label is looked for only from a line break. It may be indented and followed by
    // code: in "  EOT;" the literal ends before the semicolon.
    if (!IsLineBreak(Text[Position]))
        return std::nullopt;

    const std::size_t WordStart = SkipWhile(Text, Position + 1, IsBlank);
    // Reading the whole word keeps "EOTX" from closing a heredoc labelled EOT.
    const std::size_t WordEnd = SkipWhile(Text, WordStart, IsNameChar);
    return Text.substr(WordStart, WordEnd - WordStart) == Literal.Label ? std::optional(WordEnd)
                                                                        : std::nullopt;
}

// SkipBody leaps over plain characters, so each character that it or MatchClosing tests for has to
// be listed here.
constexpr bool IsPlainText(char C)
{
    return std::string_view("'\"`\r\n\\{$").find(C) == std::string_view::npos;
}

struct TBodyStop
{
    enum { Closed, EmbeddedCode, EndOfText } Reason;
    std::size_t Position; ///< Behind the literal, on the "{", or at the end of the text.
};

TBodyStop SkipBody(std::string_view Text, std::size_t Position, const TLiteral& Literal)
{
    for (; (Position = SkipWhile(Text, Position, Tabulated<IsPlainText>)) < Text.size(); ++Position) {
        if (const auto End = MatchClosing(Text, Position, Literal))
            return {TBodyStop::Closed, *End};

        const char C = Text[Position];
        // Steps over the escaped character, so that \" does not close a string. A line break is
        // not stepped over, since the closing label of a heredoc may follow it.
        if (C == '\\' && !IsLineBreak(CharAt(Text, Position + 1)))
            ++Position;
        else if (Literal.EmbedsCode && C == '{' && CharAt(Text, Position + 1) == '$')
            return {TBodyStop::EmbeddedCode, Position};
        else if (Literal.EmbedsCode && C == '$' && CharAt(Text, Position + 1) == '{')
            return {TBodyStop::EmbeddedCode, Position + 1};
    }
    return {TBodyStop::EndOfText, Text.size()};
}

} // namespace

std::size_t FindLineCommentEnd(std::string_view Text, std::size_t Start, bool InAspBlock)
{
    for (std::size_t Position = Start; Position < Text.size(); ++Position) {
        const char C = Text[Position];
        if (IsLineBreak(C) || ((C == '?' || (C == '%' && InAspBlock)) && CharAt(Text, Position + 1) == '>'))
            return Position;
    }
    return Text.size();
}

std::optional<std::size_t> FindBlockCommentEnd(std::string_view Text, std::size_t Start)
{
    const std::size_t Closing = FindStarSlash(Text, Start + 2);
    return Closing == std::string_view::npos ? std::nullopt : std::optional(Closing + 2);
}

std::optional<TLiteral> ReadLiteralOpener(std::string_view Text, std::size_t Start)
{
    const char C = Text[Start];
    if (C == '\'' || C == '"' || C == '`')
        return TLiteral{.BodyStart = Start + 1, .Quote = C, .Label = {}, .EmbedsCode = C != '\''};
    return Text.substr(Start).starts_with("<<<") ? ReadHereDocOpener(Text, Start) : std::nullopt;
}

std::optional<std::size_t> TLiteralScanner::FindLiteralEnd(std::string_view Text, const TLiteral& Literal)
{
    TBodyStop Stop = SkipBody(Text, Literal.BodyStart, Literal);
    // A brace without a match is treated as body text: the scan resumes one character behind it
    // and so cannot stop at it again.
    while (Stop.Reason == TBodyStop::EmbeddedCode)
        Stop = SkipBody(Text, FindMatchingBrace(Text, Stop.Position).value_or(Stop.Position + 1), Literal);
    return Stop.Reason == TBodyStop::Closed ? std::optional(Stop.Position) : std::nullopt;
}

std::optional<std::size_t> TLiteralScanner::FindMatchingBrace(std::string_view Text, std::size_t Brace)
{
    if (FFailuresLeft == 0)
        return std::nullopt;

    FOpen.clear();
    // The first step pushes the brace at Brace itself, so the stack is empty again just when that
    // one is closed. In {$a["}"]} the quote pushes a literal, SkipBody consumes the inner "}" with
    // it, and the last "}" empties the stack.
    std::size_t Position = SkipCode(Text, Brace);
    while (!FOpen.empty() && Position < Text.size()) {
        if (!FOpen.back()) {
            Position = SkipCode(Text, Position);
            continue;
        }
        const TBodyStop Stop = SkipBody(Text, Position, *FOpen.back());
        // For embedded code SkipCode pushes the brace on top of the literal, which stays below and
        // is resumed once the brace is closed.
        Position = Stop.Reason == TBodyStop::EmbeddedCode ? SkipCode(Text, Stop.Position) : Stop.Position;
        if (Stop.Reason == TBodyStop::Closed)
            FOpen.pop_back();
    }
    if (FOpen.empty())
        return Position;
    --FFailuresLeft;
    return std::nullopt;
}

// Steps over one comment, one opener of a literal, or one other character.
std::size_t TLiteralScanner::SkipCode(std::string_view Text, std::size_t Position)
{
    const std::string_view Code = Text.substr(Position);
    if (Code.starts_with("/*"))
        return FindBlockCommentEnd(Text, Position).value_or(Text.size());
    if (Code.starts_with("//") || (Code.starts_with('#') && !Code.starts_with("#[")))
        return FindLineCommentEnd(Text, Position, false);
    if (const auto Literal = ReadLiteralOpener(Text, Position)) {
        FOpen.push_back(Literal);
        return Literal->BodyStart;
    }
    // A "}" gets here only with a pair of braces on top, as SkipBody consumes those inside a
    // literal; pop_back therefore removes no literal and meets no empty stack.
    if (Code.starts_with('{'))
        FOpen.emplace_back();
    else if (Code.starts_with('}'))
        FOpen.pop_back();
    return Position + 1;
}

} // namespace kemptor
