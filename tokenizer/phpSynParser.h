#pragma once

#include "tokenizer/BracketStack.h"
#include "tokenizer/LiteralScanner.h"
#include "tokenizer/SynParser.h"
#include "tokenizer/phpTokenType.h"

namespace kemptor {

enum TPHPSynParserOption : std::uint8_t {
    ppoCRLFAsOne,
    ppoCheckParentheses,
    ppoCheckBraces,
    ppoCheckBrackets,
    ppoWarnPHP4Operators,
};
using TPHPSynParserOptions = TEnumSet<TPHPSynParserOption>;

enum TPHPSynParserState : std::uint8_t {
    psHTML,
    psPHP,
    psUnclosedComment,
    psUnclosedDoubleQuoted,
    psUnclosedSingleQuoted,
    psUnclosedBacktick,
};

/// Splits a PHP script, and the HTML around it, into tokens whose texts add up to the script. It cuts
/// finer than PHP where the formatter leaves the pieces together anyway: "1.5e3", "0x1F", "??", "A\B".
class TPHPSynParser final : public TSynParser
{
public:
    TPHPSynParser();

    /// The bracket stacks report to the same handler.
    void SetOnError(const TSynParserErrorEvent& Handler) override;
    void Reset() override;
    /// Each call at the end of the text reports what is still open there.
    bool NextToken() override;

    TPHPTokenType TokenType() const { return FTokenType; }

    TPHPSynParserOptions PHPOptions() const { return FPHPOptions; }
    void SetPHPOptions(TPHPSynParserOptions Options);

private:
    void ReportUnclosed() const;

    // Each of these consumes one token and returns its kind.
    TPHPTokenType ScanHTML();
    TPHPTokenType ScanOpeningTag();
    TPHPTokenType ScanCode();
    TPHPTokenType ScanClosingTag();
    TPHPTokenType ScanOpening(TBracketStack& Stack, TPHPSynParserOption Check, TPHPTokenType Type);
    TPHPTokenType ScanClosing(TBracketStack& Stack, TPHPSynParserOption Check, TPHPTokenType Type);
    TPHPTokenType ScanAttributeOpening();
    TPHPTokenType ScanSymbol();
    TPHPTokenType ScanLineComment();
    TPHPTokenType ScanBlockComment();
    TPHPTokenType ScanAnyNumber();
    TPHPTokenType ScanWord();
    TPHPTokenType ScanVariable();
    TPHPTokenType ScanString(TPHPTokenType Type, TPHPSynParserState StateIfUnclosed);
    TPHPTokenType ScanHereDoc();

    void ScanSignedNumber();
    void ScanLinesToClosing(std::optional<std::size_t> End, TPHPSynParserState StateIfUnclosed);
    bool ContinuesName() const;

    static constexpr char FDecimalSeparator = '.';
    TPHPSynParserOptions FPHPOptions;
    TPHPSynParserState FState = psHTML;
    TPHPTokenType FTokenType = ptNone;
    TBracketStack FParenStack{'(', ')'};
    TBracketStack FBraceStack{'{', '}'};
    TBracketStack FSquareStack{'[', ']'};
    std::int32_t FPHPStartPos = -1;
    std::int32_t FCommentStartPos = -1;
    std::int32_t FStringStartPos = -1;
    TLiteralScanner FLiterals;
    bool FInAspBlock = false; ///< The PHP block was opened by "<%".
    bool FAfterArrow = false; ///< Only white space and comments have come since "->" or "::".
};

} // namespace kemptor
