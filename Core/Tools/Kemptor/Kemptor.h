#pragma once

#include "Core/Tools/Kemptor/Keywords.h"
#include "Core/Tools/Kemptor/RunState.h"
#include "Core/Tools/Kemptor/Settings.h"
#include "tokenizer/BufferedPHPSynParser.h"

#include <iosfwd>
#include <memory>

namespace kemptor {

enum TTextLineStyle : std::uint8_t { tlsDos, tlsMac, tlsUnix };

/// CR LF, CR or LF; CR LF for any other value.
constexpr std::string_view LineEnd(TTextLineStyle Style)
{
    return Style == tlsUnix ? "\n" : Style == tlsMac ? "\r" : "\r\n";
}

/// The formatted script, or one indentation or alignment in it, would be too large.
class EFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TKemptor;
using TProgressEvent = std::function<void(TKemptor& Sender, std::uint8_t PercentComplete)>;

/// A formatter of any language. It is not re-entrant: while Execute runs, nothing may load a script, start
/// another run or change the style.
class TKemptor
{
public:
    virtual ~TKemptor() = default;

    /// Both loads throw EReadError.
    virtual void LoadFromFile(const std::filesystem::path& FileName) = 0;
    virtual void LoadFromBuffer(std::string Buffer) = 0;
    /// Formats the loaded script into the stream, from its position 0 and without truncating it. Each run
    /// needs a load of its own.
    virtual void Execute(std::ostream& Stream);

    TTextLineStyle EndOfLineStyle = tlsUnix;
    /// Gets 0 at the start of a run, 100 at its end, and each new value between them.
    TProgressEvent OnProgress;

protected:
    explicit TKemptor(std::unique_ptr<TKemptorSettings> OwnSettings)
        : FOwnSettings(std::move(OwnSettings)), FSettings(FOwnSettings.get())
    {}

    void DoProgress(std::uint8_t PercentComplete);

    const std::unique_ptr<TKemptorSettings> FOwnSettings;
    TKemptorSettings* FSettings;

private:
    static constexpr std::uint8_t NothingReported = 255;
    std::uint8_t FLastProgress = NothingReported;
};

/// The formatter of PHP. Each token has a rule; the rules only request line breaks and blanks, so that a
/// later rule can still drop them, and the output renders what is left when the next token is written.
class TKemptorpad final : public TKemptor, private TRunState
{
public:
    TKemptorpad() : TKemptor(CreateSettings()) {}

    void LoadFromFile(const std::filesystem::path& FileName) override { FTokenizer.LoadFromFile(FileName); }
    void LoadFromBuffer(std::string Buffer) override { FTokenizer.LoadFromBuffer(std::move(Buffer)); }
    /// No script makes it fail but by its size: it throws EFormatError, or EWriteError for the stream.
    void Execute(std::ostream& Stream) override;

    /// The style of the next run; at first the formatter's own, with the defaults.
    TKemptorpadSettings& Settings() const { return static_cast<TKemptorpadSettings&>(*FSettings); }
    /// Refers to a style of the caller's, which must live as long as it is referred to.
    void SetSettings(TKemptorpadSettings& Style) { FSettings = &Style; }
    /// Goes on with a copy of the style in use, so that the original may be freed.
    void DetachSettings();

    /// After a run it holds every token of the script, until the next load.
    const TBufferedPHPSynParser& Tokenizer() const { return FTokenizer; }

private:
    static std::unique_ptr<TKemptorSettings> CreateSettings();
    bool Has(TKemptorOption Option) const { return Settings().FormatOptions.Contains(Option); }
    [[noreturn]] void Fail(std::string_view Cause) const;

    // KemptorRules.cpp: where blanks and line breaks go
    void ApplyRule();
    void WritePlainToken();
    bool JoinsLineBefore();
    void HandleLineEnd();
    void WritePHPStartTag();
    void WritePHPEndTag();
    void HandleOpenBrace();
    void OpenBrace(std::string_view Comment);
    void SpaceBeforeBrace();
    void CloseBrace();
    void OpenParenthesis();
    void CloseParenthesis();
    void WriteOperator();
    void WriteComma();
    void WriteSemicolon();
    void WriteArrow();
    void WriteIdentifier();
    void MoveToNextSignificant();
    void DropFollowing(TPHPTokenTypes Kinds);

    // KemptorLevels.cpp: how tokens move the indentation, on aligned lines as on others
    void WriteMovingLevels();
    void WriteKeyword(TKeyword Keyword);
    TKeyword CurrentKeyword();
    void EnterBlock();
    void WriteBlockEnd();
    void LeaveParenthesis();
    void BeginCondition();
    void BeginElse();
    void IndentControlBody();
    void EndControl();
    void EndControlAtEndTag();
    void BeginSwitch();
    void WriteSwitchEnd();
    void HandleCaseLabel();
    void HandleBreak();
    bool InSwitchBody() const;
    bool LabelFollows(TPHPTokenTypes Skipped);
    std::int32_t LabelLevel() const;
    TPHPTokenType NextCodeType() { return FTokenizer.GetTokenType(FTokenizer.NextOffset(Trivia)); }

    // KemptorComments.cpp
    void HandleLineComment();
    void HandleBlockComment();
    void WriteLineComment();
    void DropLineEnd();
    void WriteRewrittenLineComment(std::string_view Comment);
    void WriteBlockComment(std::string_view Text);
    std::string RewriteLineComment(std::string_view Text) const;
    bool MoveToTrailingComment();
    bool WriteTrailingComment();

    // KemptorAlignment.cpp
    void AlignEquals();
    void WriteAlignedLine(std::int64_t Target);

    // KemptorOutput.cpp: the one writer, which alone keeps tokens from fusing and code out of comments
    void RequestSpace() { FPendingSpaces += FGlueNext ? 0 : 1; }
    void RequestNewLine() { ++FPendingNewLines; }
    void ClearPendingSpaces() { FPendingSpaces = 0; }
    void ClearPendingNewLines();
    void WriteSpaceNow();
    void WritePendingSpace();
    void WriteSpaces(std::int64_t Count);
    void FlushNewLines();
    bool KeepsEmptyLine();
    void BreakLine();
    void WriteOwedIndentation();
    void WriteToken() { WriteTokenAs(FTokenizer.GetTokenText()); }
    void WriteTokenLowerCase();
    void WriteTokenAs(std::string_view Text);
    void WriteComment(std::string_view Text);
    void Write(std::string_view Code);
    void WriteEOL();
    void WriteIndentation();
    void WriteRepeated(char C, std::int64_t Count);
    void WriteBytes(std::string_view Bytes);
    void CheckRoom(std::int64_t Width, std::int64_t LineCount = 1) const;
    std::string_view GetEOL() const { return LineEnd(EndOfLineStyle); }
    char GetIndentChar() const { return Has(kmoIndentWithTab) ? '\t' : ' '; }
    std::int64_t GetIndentWidth() const;

    TBufferedPHPSynParser FTokenizer;
};

} // namespace kemptor
