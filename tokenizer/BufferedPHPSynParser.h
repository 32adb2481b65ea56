#pragma once

#include "tokenizer/phpSynParser.h"

#include <vector>

namespace kemptor {

struct TPHPToken
{
    std::string_view Text;
    TPHPTokenType Type = ptNone;
};

/// The tokens that a text has been cut into so far. They follow each other without a gap, so all that is
/// kept of each is where it ends and its kind.
class TPHPTokenList
{
public:
    std::int32_t Count() const { return FCount; }

    TPHPToken operator[](std::int32_t Index) const
    {
        const TEntry& Entry = FEntries[Index + 1];
        return {{FText + FEntries[Index].End, FText + Entry.End}, Entry.Type};
    }

    /// Empties the list for the tokens of a text.
    void Reset(std::string_view Text);
    void Reserve(std::size_t TokenCount) { FEntries.reserve(TokenCount); }
    void Add(std::size_t End, TPHPTokenType Type)
    {
        FEntries.push_back({static_cast<std::uint32_t>(End), Type});
        ++FCount;
    }

private:
    struct TEntry
    {
        std::uint32_t End = 0;
        TPHPTokenType Type = ptNone;
    };

    const char* FText = nullptr;
    std::int32_t FCount = 0;
    std::vector<TEntry> FEntries{1}; ///< The first is no token: its end is the start of the text.
};

/// A cursor over the tokens of a script, which are scanned when first asked for and kept until the next
/// load or Restart; so are the views of their texts. Outside the script every token is ptNone and empty.
class TBufferedPHPSynParser
{
public:
    TBufferedPHPSynParser() = default;
    TBufferedPHPSynParser(const TBufferedPHPSynParser&) = delete;
    TBufferedPHPSynParser& operator=(const TBufferedPHPSynParser&) = delete;

    /// Both loads restart. They throw EReadError, and the script is empty then.
    void LoadFromBuffer(std::string Text);
    void LoadFromFile(const std::filesystem::path& FileName);
    /// Forgets the tokens and puts the cursor before the first.
    void Restart();

    const std::string& SourceName() const { return FParser.SourceName(); }
    std::size_t ScriptSize() const { return FParser.GetBuffer().size(); }
    const TPHPTokenList& Tokens() const { return FTokens; }
    /// How far the scanner, which may be ahead of the cursor, has got: 0 to 100.
    int GetProgress() const;

    /// Scans the rest of the script now.
    void FetchAll();

    /// The cursor; -1 before the first token.
    std::int32_t Index() const { return FIndex; }
    void SetIndex(std::int32_t Value) { FIndex = Value; }
    /// Steps onto each token and then once behind the last; false from there on.
    bool Next()
    {
        if (FIndex >= 0 && GetTokenType() == ptNone)
            return false;
        ++FIndex;
        return true;
    }
    /// False on the first token.
    bool Previous();

    /// The token at an offset from the cursor.
    TPHPToken GetToken(std::int32_t Offset = 0)
    {
        const std::int64_t Position = std::int64_t{FIndex} + Offset;
        return IsValidIndex(Position) || Fetch(Position) ? FTokens[static_cast<std::int32_t>(Position)]
                                                         : TPHPToken{};
    }
    std::string_view GetTokenText(std::int32_t Offset = 0) { return GetToken(Offset).Text; }
    TPHPTokenType GetTokenType(std::int32_t Offset = 0) { return GetToken(Offset).Type; }

    /// The offset of the nearest token after, or before, the one at From whose kind is not skipped.
    /// Skipped must not hold ptNone.
    std::int32_t NextOffset(TPHPTokenTypes Skipped, std::int32_t From = 0)
    {
        std::int32_t Offset = From + 1;
        while (Skipped.Contains(GetTokenType(Offset)))
            ++Offset;
        return Offset;
    }
    std::int32_t PrevOffset(TPHPTokenTypes Skipped, std::int32_t From = 0)
    {
        std::int32_t Offset = From - 1;
        while (Skipped.Contains(GetTokenType(Offset)))
            --Offset;
        return Offset;
    }

    // A significant token is no blank and, with SkipEOL, no line break.
    std::string_view NextSignificantText(bool SkipEOL)
    {
        return GetTokenText(NextSignificantOffset(SkipEOL));
    }
    TPHPTokenType NextSignificantType(bool SkipEOL) { return GetTokenType(NextSignificantOffset(SkipEOL)); }
    TPHPTokenType PrevSignificantType(bool SkipEOL) { return GetTokenType(PrevSignificantOffset(SkipEOL)); }

    /// Moves the cursor on while it is on one of the kinds; false when that leads beyond the script.
    bool SkipTokens(TPHPTokenTypes Kinds);
    bool SkipBlanks(bool SkipEOL) { return SkipTokens(MakeBlankSet(SkipEOL)); }
    bool SkipUntil(TPHPTokenTypes Kinds) { return SkipTokens(~Kinds); }

private:
    static constexpr TPHPTokenTypes MakeBlankSet(bool SkipEOL)
    {
        return SkipEOL ? TPHPTokenTypes{ptBlank, ptEOL} : TPHPTokenTypes{ptBlank};
    }
    std::int32_t NextSignificantOffset(bool SkipEOL) { return NextOffset(MakeBlankSet(SkipEOL)); }
    std::int32_t PrevSignificantOffset(bool SkipEOL) { return PrevOffset(MakeBlankSet(SkipEOL)); }

    bool IsValidIndex(std::int64_t Position) const
    {
        return static_cast<std::uint64_t>(Position) < static_cast<std::uint32_t>(FTokens.Count());
    }
    bool Fetch(std::int64_t Position);

    TPHPSynParser FParser;
    std::int32_t FIndex = -1;
    TPHPTokenList FTokens;
};

} // namespace kemptor
