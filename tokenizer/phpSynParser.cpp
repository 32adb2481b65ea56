/*
 * Cuts a script into tokens without gaps, the HTML around the code included. NextToken goes by
 * FState: ScanHTML runs up to an opening tag, ScanCode chooses a scanner by the first character,
 * and a closing tag leads back to HTML. A string or block comment without an end takes the rest of
 * the text and leaves its state in FState, from which ReportUnclosed makes the message at the end.
 * Brackets are matched on the side, in three stacks that do not affect the tokens.
 */
#include "tokenizer/phpSynParser.h"

#include "common/WordTable.h"

namespace kemptor {
namespace {

// The first that matches is taken, so a symbol stands before those that it begins with.
// clang-format off
constexpr std::pair<std::string_view, TPHPTokenType> Symbols[] = {
    {"===", ptOpTest}, {"==", ptOpTest}, {"=>", ptDoubleArrow}, {"=", ptEqual},
    {"-=", ptOpAffectation}, {"->", ptArrow}, {"--", ptMinusMinus}, {"-", ptOperator},
    {".=", ptOpAffectation}, {"...", ptOther}, {".", ptOperator},
    {"::", ptArrow}, {":", ptDoublePoint},
    {"!==", ptOpTest}, {"!=", ptOpTest}, {"!", ptOpposite},
    {"&=", ptOpAffectation}, {"&&", ptOperator}, {"&", ptOperator},
    {"|=", ptOpAffectation}, {"||", ptOperator}, {"|>", ptOperator}, {"|", ptOperator},
    {"?\?=", ptOpAffectation}, {"?->", ptArrow}, {"?", ptQuestionMark},
    {"+=", ptOpAffectation}, {"++", ptMoreMore}, {"+", ptOperator},
    {"<<=", ptOpAffectation}, {"<<", ptOperator}, {"<=>", ptOpTest}, {"<=", ptOpTest}, {"<>", ptOpTest},
    {"<", ptOpTest},
    {">>=", ptOpAffectation}, {">>", ptOperator}, {">=", ptOpTest}, {">", ptOpTest},
    {"**=", ptOpAffectation}, {"**", ptOperator}, {"*=", ptOpAffectation}, {"*", ptOperator},
    {"/=", ptOpAffectation}, {"/", ptOperator},
    {"%=", ptOpAffectation}, {"%", ptOperator},
    {"^=", ptOpAffectation}, {"^", ptOperator},
    {"~=", ptOpAffectation}, {"~", ptOpposite},
    {"@", ptArobase},
};

constexpr TWordTable Keywords(ptIdentifiant, {
    {"function", ptIdentFunction}, {"class", ptIdentClass},
    {"var", ptIdentVar},           {"include_once", ptIdentIncludeOnce},
    {"include", ptIdentInclude},   {"require_once", ptIdentRequireOnce},
    {"require", ptIdentRequire},   {"extends", ptIdentExtends},
    {"new", ptIdentNew},           {"define", ptIdentDefine},
});
// clang-format on

constexpr bool BeginsWord(char C)
{
    return IsLetter(C) || C == '_';
}
constexpr bool ContinuesWord(char C)
{
    return IsNameChar(C) || C == '\x7F';
}
constexpr bool ContinuesVariable(char C)
{
    return ContinuesWord(C) || C == '$';
}

bool BeginsWithOpeningTag(std::string_view Text)
{
    return (Text.starts_with("<?") && !Text.starts_with("<?xml")) || Text.starts_with("<%");
}

/// Steps over digits that single underscores may group.
std::size_t SkipDigitGroups(std::string_view Text, std::size_t Start)
{
    std::size_t End = SkipWhile(Text, Start, IsDigit);
    // An underscore needs a digit on both sides: "1_000" is stepped over whole, but of "1__0" only
    // the "1".
    while (End > Start && CharAt(Text, End) == '_' && IsDigit(CharAt(Text, End + 1)))
        End = SkipWhile(Text, End + 1, IsDigit);
    return End;
}

/// The size of the decimal number that Text begins with, if cutting it would leave an operator among the
/// pieces: the "+" of "1e+3", the "." of "1_000.". Otherwise 0.
std::size_t IndivisibleNumberSize(std::string_view Text)
{
    const std::size_t IntegerEnd = SkipDigitGroups(Text, Text.starts_with('-') ? 1 : 0);
    const std::size_t End =
        CharAt(Text, IntegerEnd) == '.' ? SkipDigitGroups(Text, IntegerEnd + 1) : IntegerEnd;

    // Only the plus needs this: "1e-3" falls into "1", "e" and "-3", none of which is an operator.
    if (StartsText("e+", Text.substr(End)) && IsDigit(CharAt(Text, End + 2)))
        return SkipDigitGroups(Text, End + 2);
    // "1_000.5" gives 0, as its pieces "1", "_000" and ".5" hold no operator; in "1_000." the
    // point would be left alone.
    const bool EndsInPoint = End == IntegerEnd + 1;
    return EndsInPoint && Text.substr(0, End).find('_') != std::string_view::npos ? End : 0;
}

} // namespace

TPHPSynParser::TPHPSynParser()
{
    // Blanks have to be tokens: TPHPTokenList takes the end of one token as the start of the next,
    // so a skipped blank would become part of the token behind it.
    FOptions.Include(spoReturnBlanks);
    SetPHPOptions({ppoCRLFAsOne, ppoCheckParentheses, ppoCheckBraces, ppoCheckBrackets});
}

void TPHPSynParser::SetOnError(const TSynParserErrorEvent& Handler)
{
    TSynParser::SetOnError(Handler);
    // The stacks report by themselves, so the Sender of a bracket message is the stack and not the
    // parser.
    for (TBracketStack* Stack : {&FParenStack, &FBraceStack, &FSquareStack})
        Stack->SetOnError(Handler);
}

void TPHPSynParser::SetPHPOptions(TPHPSynParserOptions Options)
{
    FPHPOptions = Options;
    // The base class reads only its own option, which has to agree with the PHP one for positions
    // to be counted as asked.
    FOptions.Set(spoCRLFAsOne, Options.Contains(ppoCRLFAsOne));
}

void TPHPSynParser::Reset()
{
    TSynParser::Reset();
    FTokenType = ptNone;
    FState = psHTML;
    for (TBracketStack* Stack : {&FParenStack, &FBraceStack, &FSquareStack})
        Stack->Clear();
    FPHPStartPos = FCommentStartPos = FStringStartPos = -1;
    // Renews the budget of failed brace searches, which a broken text may have used up.
    FLiterals = {};
}

// Flattened: most tokens are so short that the calls would cost more than the scan.
[[gnu::flatten]] bool TPHPSynParser::NextToken()
{
    TSynParser::NextToken();
    if (AtEnd()) {
        ReportUnclosed();
        return false;
    }
    // Has to precede the scan: the scanners report at TokenPos, and a CR LF inside the token would
    // otherwise be subtracted from the token's own start.
    UpdateTokenPos();
    FTokenType = FState == psHTML ? ScanHTML() : ScanCode();
    // Kinds in Trivia leave the flag alone, so a word parted from its arrow by nothing else still
    // counts as a name in ScanWord.
    if (!Trivia.Contains(FTokenType))
        FAfterArrow = FTokenType == ptArrow;
    return true;
}

void TPHPSynParser::ReportUnclosed() const
{
    // FState holds one state, so at most one of these three is reported. The last branch serves
    // the states set by ScanString, which share FStringStartPos.
    if (FState == psPHP)
        DoError(FPHPStartPos, "The php code block starting here don't seems to be closed");
    else if (FState == psUnclosedComment)
        DoError(FCommentStartPos, "The comment starting here don't seems to be closed");
    else if (FState != psHTML)
        DoError(FStringStartPos, "The string starting here don't seems to be closed");

    if (FPHPOptions.Contains(ppoCheckParentheses))
        FParenStack.CheckUnclosed();
    if (FPHPOptions.Contains(ppoCheckBrackets))
        FSquareStack.CheckUnclosed();
    if (FPHPOptions.Contains(ppoCheckBraces))
        FBraceStack.CheckUnclosed();
}

TPHPTokenType TPHPSynParser::ScanHTML()
{
    if (BeginsWithOpeningTag(Rest()))
        return ScanOpeningTag();

    const std::string_view Text = GetBuffer();
    // The search starts at End + 1 because the current byte begins no tag, which also makes the
    // token at least one byte long.
    std::size_t End = FCurrent;
    do
        End = std::min(Text.find('<', End + 1), Text.size());
    while (End < Text.size() && !BeginsWithOpeningTag(Text.substr(End)));
    ScanLinesTo(End);
    return ptHTML;
}

TPHPTokenType TPHPSynParser::ScanOpeningTag()
{
    // Of "<?=" only "<?" is consumed here; the "=" comes back as the next token.
    FState = psPHP;
    FPHPStartPos = TokenPos();
    FInAspBlock = Peek(1) == '%';
    // "<?phpinfo()" is a short tag and a call.
    FCurrent += StartsText("<?php", Rest()) && !IsNameChar(Peek(5)) ? 5 : 2;
    return ptPHPStart;
}

TPHPTokenType TPHPSynParser::ScanCode()
{
    // clang-format off
    switch (Peek()) {
    case ' ':
    case '\t': ScanBlanks(); return ptBlank;
    case '\r':
    case '\n': ScanLineBreak(); return ptEOL;
    case '$':  return ScanVariable();
    case ',':  ++FCurrent; return ptComma;
    case ';':  ++FCurrent; return ptDotComma;
    case '(':  return ScanOpening(FParenStack, ppoCheckParentheses, ptBraStart);
    case ')':  return ScanClosing(FParenStack, ppoCheckParentheses, ptBraEnd);
    case '[':  return ScanOpening(FSquareStack, ppoCheckBrackets, ptCroStart);
    case ']':  return ScanClosing(FSquareStack, ppoCheckBrackets, ptCroEnd);
    case '{':  return ScanOpening(FBraceStack, ppoCheckBraces, ptAccStart);
    case '}':  return ScanClosing(FBraceStack, ppoCheckBraces, ptAccEnd);
    // Mind the names: a double-quoted string is ptSimpleStr and a single-quoted one ptDoubleStr.
    case '"':  return ScanString(ptSimpleStr, psUnclosedDoubleQuoted);
    case '\'': return ScanString(ptDoubleStr, psUnclosedSingleQuoted);
    case '`':  return ScanString(ptBacktipString, psUnclosedBacktick);
    case '#':  return Peek(1) == '[' ? ScanAttributeOpening() : ScanLineComment();
    case '/':  return Peek(1) == '/' ? ScanLineComment() : Peek(1) == '*' ? ScanBlockComment() : ScanSymbol();
    case '<':  return Rest().starts_with("<<<") ? ScanHereDoc() : ScanSymbol();
    case '?':
    case '%':  return Peek(1) == '>' ? ScanClosingTag() : ScanSymbol();
    // A minus or point right before a digit goes into the number, so "$a-1" gives "$a" and "-1"
    // with no operator between them.
    case '-':
    case '.':  return IsDigit(Peek(1)) ? ScanAnyNumber() : ScanSymbol();
    default:   return BeginsWord(Peek()) ? ScanWord() : IsDigit(Peek()) ? ScanAnyNumber() : ScanSymbol();
    }
    // clang-format on
}

TPHPTokenType TPHPSynParser::ScanClosingTag()
{
    FCurrent += 2;
    FState = psHTML;
    // The bracket stacks are left as they are, so a brace opened in one block of code can be
    // closed in a later one.
    FPHPStartPos = -1;
    return ptPHPEnd;
}

TPHPTokenType TPHPSynParser::ScanOpening(TBracketStack& Stack, TPHPSynParserOption Check, TPHPTokenType Type)
{
    ++FCurrent;
    if (FPHPOptions.Contains(Check))
        Stack.Open(TokenPos());
    return Type;
}

TPHPTokenType TPHPSynParser::ScanClosing(TBracketStack& Stack, TPHPSynParserOption Check, TPHPTokenType Type)
{
    ++FCurrent;
    if (FPHPOptions.Contains(Check))
        Stack.Close(TokenPos());
    return Type;
}

// "#[" is one token but counts as a square bracket, because a plain "]" closes it.
TPHPTokenType TPHPSynParser::ScanAttributeOpening()
{
    ++FCurrent;
    return ScanOpening(FSquareStack, ppoCheckBrackets, ptCroStart);
}

TPHPTokenType TPHPSynParser::ScanSymbol()
{
    const std::string_view Code = Rest();
    for (const auto& [Text, Type] : Symbols) {
        if (Text.front() != Code.front() || !Code.starts_with(Text))
            continue;
        FCurrent += Text.size();
        if (FPHPOptions.Contains(ppoWarnPHP4Operators) && Text == "===")
            Error("=== operator is only available in php4");
        return Type;
    }
    // Consuming the unknown byte keeps the scan moving; otherwise the next call would meet it
    // again.
    ++FCurrent;
    DoError(TokenPos(), "Unknown character (ASCII Code: %d)",
            {std::to_string(static_cast<unsigned char>(Code.front()))});
    return ptOther;
}

TPHPTokenType TPHPSynParser::ScanLineComment()
{
    // The comment stops before any line break, so there is no CR LF to count and FCurrent can be
    // set directly.
    FCurrent = FindLineCommentEnd(GetBuffer(), FCurrent, FInAspBlock);
    return ptCommentLine;
}

TPHPTokenType TPHPSynParser::ScanBlockComment()
{
    FCommentStartPos = TokenPos();
    ScanLinesToClosing(FindBlockCommentEnd(GetBuffer(), FCurrent), psUnclosedComment);
    return ptCommentStar;
}

TPHPTokenType TPHPSynParser::ScanString(TPHPTokenType Type, TPHPSynParserState StateIfUnclosed)
{
    FStringStartPos = TokenPos();
    // The optional is not checked, since ScanCode comes here only on a quote or backtick, for
    // which an opener is returned.
    const TLiteral Literal = *ReadLiteralOpener(GetBuffer(), FCurrent);
    ScanLinesToClosing(FLiterals.FindLiteralEnd(GetBuffer(), Literal), StateIfUnclosed);
    return Type;
}

void TPHPSynParser::ScanLinesToClosing(std::optional<std::size_t> End, TPHPSynParserState StateIfUnclosed)
{
    // Without an end the whole text is consumed, so the state set below is next read by
    // ReportUnclosed and not by a scan.
    ScanLinesTo(End.value_or(GetBuffer().size()));
    if (!End)
        FState = StateIfUnclosed;
}

TPHPTokenType TPHPSynParser::ScanHereDoc()
{
    const auto Literal = ReadLiteralOpener(GetBuffer(), FCurrent);
    const auto End = Literal ? FLiterals.FindLiteralEnd(GetBuffer(), *Literal) : std::nullopt;
    // Covers two cases. Without a valid opener, only "<<<" and the blanks after it are consumed
    // and the code goes on; without a closing label, the rest of the text becomes the token.
    if (!End)
        Error("Malformed HereDoc string");
    if (!Literal) {
        FCurrent = SkipWhile(GetBuffer(), FCurrent + 3, IsBlank);
        return ptOpTest;
    }
    FCurrent = End.value_or(GetBuffer().size());
    return ptHereDocStr;
}

TPHPTokenType TPHPSynParser::ScanAnyNumber()
{
    // Has to be asked before the digits are consumed, as ContinuesName looks at the byte before
    // FCurrent.
    const bool IsEndOfName = ContinuesName();
    // ScanNumber refuses a leading "-" or ".", and ScanSignedNumber then takes those.
    if (const std::size_t Size = IndivisibleNumberSize(Rest()))
        FCurrent += Size;
    else if (!ScanNumber(FDecimalSeparator))
        ScanSignedNumber();

    // In "$é1.= $a" the digit belongs to the name and the point to the operator.
    if (IsEndOfName && GetToken().ends_with('.') && Peek() == '=')
        --FCurrent;
    return ptNumber;
}

void TPHPSynParser::ScanSignedNumber()
{
    if (Peek() == '-')
        ++FCurrent;
    ScanWhile(IsDigit);
    if (Peek() == '.')
        ++FCurrent;
    // An exponent is taken only behind the digits of a fraction: "-1.5e3" is one token, while
    // "-1e3" stops here as "-1".
    if (!IsDigit(Peek()))
        return;
    ScanWhile(IsDigit);
    if (ToLower(Peek()) == 'e') {
        ++FCurrent;
        ScanWhile(IsDigit);
    }
}

TPHPTokenType TPHPSynParser::ScanWord()
{
    const bool IsName = FAfterArrow || ContinuesName();
    ScanWhile(Tabulated<ContinuesWord>);
    const std::string_view Word = GetToken();

    // The word and all that follows become one HTML token. With the state back at psHTML,
    // ReportUnclosed does not call the code block unclosed. Behind an arrow or a backslash the
    // word is an ordinary name.
    if (SameText(Word, "__halt_compiler") && !IsName) {
        ScanLinesTo(GetBuffer().size());
        FState = psHTML;
        return ptHTML;
    }
    // PHP allows no blank in "private(set)".
    if (constexpr std::string_view Set = "(set)";
        StartsText(Set, Rest()) && SameTextAsAny(Word, {"public", "protected", "private"})) {
        // As part of the word, these parentheses do not reach FParenStack.
        FCurrent += Set.size();
        return ptIdentifiant;
    }
    return Keywords.Find(Word);
}

// Neither a backslash nor a byte above ASCII begins a word, so one of PHP's names may be several tokens.
bool TPHPSynParser::ContinuesName() const
{
    // There is a byte before FCurrent, because code is scanned only after an opening tag has been
    // consumed.
    const char Before = GetBuffer()[FCurrent - 1];
    return Before == '\\' || !IsAscii(Before);
}

TPHPTokenType TPHPSynParser::ScanVariable()
{
    ++FCurrent;
    if (Peek() != '$' && Peek() != '{' && !BeginsWord(Peek())) {
        Error("Bad variable declaration");
        return ptOther;
    }
    ScanWhile(Tabulated<ContinuesVariable>);
    // "$a{0}" and "${'a'}" are one token each, and their braces do not reach FBraceStack.
    if (Peek() == '{') {
        const std::string_view Text = GetBuffer();
        const auto End = FLiterals.FindMatchingBrace(Text, FCurrent);
        // Without a matching brace the token ends behind the next "}", or at the end of the text
        // if there is none: npos is cut to the size less one, so that adding 1 gives the size
        // instead of wrapping to 0.
        FCurrent = End ? *End : std::min(Text.find('}', FCurrent), Text.size() - 1) + 1;
    }
    return ptVariable;
}

} // namespace kemptor
