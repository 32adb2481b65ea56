/*
 * Pulls tokens from the scanner on demand and appends them to a list over which a cursor moves.
 * Both loads call Restart twice: before, so that the list is empty if loading throws, and after,
 * so that it points into the new text.
 */
#include "tokenizer/BufferedPHPSynParser.h"

#include <cmath>

namespace kemptor {

void TPHPTokenList::Reset(std::string_view Text)
{
    FText = Text.data();
    FCount = 0;
    // Keeps the leading entry, whose End of 0 is where token 0 starts.
    FEntries.resize(1);
}

void TBufferedPHPSynParser::LoadFromBuffer(std::string Text)
{
    Restart();
    FParser.LoadFromBuffer(std::move(Text));
    Restart();
}

void TBufferedPHPSynParser::LoadFromFile(const std::filesystem::path& FileName)
{
    Restart();
    FParser.LoadFromFile(FileName);
    Restart();
}

void TBufferedPHPSynParser::Restart()
{
    FParser.Reset();
    FIndex = -1;
    FTokens.Reset(FParser.GetBuffer());
}

int TBufferedPHPSynParser::GetProgress() const
{
    if (FTokens.Count() == 0)
        return 0;
    // A double is exact enough for 32-bit positions, and lrint rounds a half to the even neighbour.
    return static_cast<int>(std::lrint(FParser.TokenPos() * 100.0 / FParser.BufferSize()));
}

void TBufferedPHPSynParser::FetchAll()
{
    // Real code has a token to about five bytes.
    FTokens.Reserve(ScriptSize() / 4);
    Fetch(INT32_MAX);
}

bool TBufferedPHPSynParser::Previous()
{
    if (FIndex <= 0)
        return false;
    --FIndex;
    return true;
}

bool TBufferedPHPSynParser::SkipTokens(TPHPTokenTypes Kinds)
{
    while (Kinds.Contains(GetTokenType()))
        if (!Next())
            return false;
    return true;
}

bool TBufferedPHPSynParser::Fetch(std::int64_t Position)
{
    // Token N needs N + 1 tokens scanned; a negative Position scans nothing and fails in
    // IsValidIndex.
    while (Position >= FTokens.Count() && FParser.NextToken())
        FTokens.Add(FParser.TokenEnd(), FParser.TokenType());
    return IsValidIndex(Position);
}

} // namespace kemptor
