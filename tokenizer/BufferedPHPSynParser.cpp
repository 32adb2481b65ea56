#include "tokenizer/BufferedPHPSynParser.h"

#include <cmath>

namespace kemptor {

void TPHPTokenList::Clear()
{
    FBounds.resize(1);
    FTypes.clear();
}

void TPHPTokenList::Add(const TPHPToken& Token)
{
    if (FTypes.empty())
        FText = Token.Text.data();
    FBounds.push_back(FBounds.back() + static_cast<std::uint32_t>(Token.Text.size()));
    FTypes.push_back(Token.Type);
}

void TBufferedPHPSynParser::LoadFromBuffer(std::string Text)
{
    Restart();
    FParser.LoadFromBuffer(std::move(Text));
}

void TBufferedPHPSynParser::LoadFromFile(const std::filesystem::path& FileName)
{
    Restart();
    FParser.LoadFromFile(FileName);
}

void TBufferedPHPSynParser::Restart()
{
    FParser.Reset();
    FIndex = -1;
    FTokens.Clear();
}

int TBufferedPHPSynParser::GetProgress() const
{
    if (FTokens.Count() == 0)
        return 0;
    // A double is exact enough for 32-bit positions, and lrint rounds a half to the even neighbour.
    return static_cast<int>(std::lrint(FParser.TokenPos() * 100.0 / FParser.BufferSize()));
}

bool TBufferedPHPSynParser::Next()
{
    if (FIndex >= 0 && GetTokenType() == ptNone)
        return false;
    ++FIndex;
    return true;
}

bool TBufferedPHPSynParser::Previous()
{
    if (FIndex <= 0)
        return false;
    --FIndex;
    return true;
}

std::int32_t TBufferedPHPSynParser::NextOffset(TPHPTokenTypes Skipped, std::int32_t From)
{
    std::int32_t Offset = From + 1;
    while (Skipped.Contains(GetTokenType(Offset)))
        ++Offset;
    return Offset;
}

std::int32_t TBufferedPHPSynParser::PrevOffset(TPHPTokenTypes Skipped, std::int32_t From)
{
    std::int32_t Offset = From - 1;
    while (Skipped.Contains(GetTokenType(Offset)))
        --Offset;
    return Offset;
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
    while (Position >= FTokens.Count() && FParser.NextToken())
        FTokens.Add({FParser.GetToken(), FParser.TokenType()});
    return IsValidIndex(Position);
}

} // namespace kemptor
