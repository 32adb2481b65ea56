#pragma once

#include "common/EnumUtils.h"
#include "tokenizer/ErrorReporter.h"

#include <filesystem>

namespace kemptor {

enum TSynParserOption : std::uint8_t {
    spoCRLFAsOne,    ///< CR LF is one line break and counts as one position.
    spoReturnBlanks, ///< White space is left to the derived scanner instead of being skipped.
};
using TSynParserOptions = TEnumSet<TSynParserOption>;

/// The language-neutral base of a scanner: it owns the text, walks it and counts positions, and produces no
/// token of its own. The text is bytes, and NUL is one like any other.
class TSynParser : public TErrorReporter
{
public:
    /// Both loads rewind. They throw EReadError, and nothing is loaded then.
    void LoadFromBuffer(std::string Text);
    void LoadFromFile(const std::filesystem::path& FileName);

    /// Drops the text and rewinds.
    virtual void Clear();
    /// Rewinds to the start of the text.
    virtual void Reset();
    /// False at the end of the text, and at every call after that.
    virtual bool NextToken()
    {
        if (!FOptions.Contains(spoReturnBlanks))
            ScanLinesTo(SkipWhile(FBuffer, FCurrent, IsWhiteSpace));
        FTokenStart = FCurrent;
        return false;
    }

    std::string_view GetBuffer() const { return FBuffer; }
    /// The length of the text plus one; 0 when nothing is loaded.
    std::int32_t BufferSize() const { return FBufferSize; }
    /// The file's name, "<MEM>" for a text from memory, empty when nothing is loaded.
    const std::string& SourceName() const { return FSourceName; }

    /// The current token, as a view into the text.
    std::string_view GetToken() const
    {
        return FTokenStart ? GetBuffer().substr(*FTokenStart, FCurrent - *FTokenStart) : std::string_view();
    }

    /// The byte offset behind the current token.
    std::size_t TokenEnd() const { return FCurrent; }
    /// Where the last token starts, a CR LF pair before it counting as one.
    std::int32_t TokenPos() const { return FTokenPos; }

protected:
    /// The start of the current token less the CR LF pairs counted so far; -1 before the first token.
    std::int32_t GetTokenPos() const
    {
        if (!FTokenStart)
            return -1;
        return static_cast<std::int32_t>(*FTokenStart) - (FOptions.Contains(spoCRLFAsOne) ? FCRLFCount : 0);
    }
    void UpdateTokenPos() { FTokenPos = GetTokenPos(); }
    void Error(std::string_view Msg) const { DoError(FTokenPos, Msg); }

    bool AtEnd() const { return FCurrent == FBuffer.size(); }
    /// NUL behind the end of the text.
    char Peek(std::size_t Offset = 0) const { return CharAt(FBuffer, FCurrent + Offset); }
    std::string_view Rest() const { return GetBuffer().substr(FCurrent); }
    void ScanWhile(auto Test) { FCurrent = SkipWhile(FBuffer, FCurrent, Test); }

    // Each of these three consumes nothing and returns false when the text does not go on with its kind.
    bool ScanBlanks()
    {
        if (!FOptions.Contains(spoReturnBlanks) || !IsBlank(Peek()))
            return false;
        ScanWhile(IsBlank);
        return true;
    }
    bool ScanLineBreak();
    bool ScanNumber(char DecimalSeparator);

    /// Consumes the text up to End, counting its CR LF pairs as ScanLineBreak does.
    void ScanLinesTo(std::size_t End);

    TSynParserOptions FOptions{spoCRLFAsOne};
    /// The offset of the first byte not yet consumed.
    std::size_t FCurrent = 0;

private:
    void Load(std::string Text, std::string Source);

    std::string FBuffer;
    std::int32_t FBufferSize = 0;
    std::string FSourceName;
    std::optional<std::size_t> FTokenStart;
    std::int32_t FTokenPos = 0;
    std::int32_t FCRLFCount = 0;
};

} // namespace kemptor
