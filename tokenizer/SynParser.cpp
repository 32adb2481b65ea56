/*
 * Holds the text and the read position that a derived scanner moves, and counts the CR LF pairs
 * passed so that each can be one position. A load clears first and checks next, so a failure
 * leaves nothing loaded.
 */
#include "tokenizer/SynParser.h"

#include "platform/Files.h"

namespace kemptor {

void TSynParser::LoadFromBuffer(std::string Text)
{
    Clear();
    Load(std::move(Text), "<MEM>");
}

void TSynParser::LoadFromFile(const std::filesystem::path& FileName)
{
    Clear();
    Load(ReadWholeFile(FileName), FileName);
}

void TSynParser::Load(std::string Text, std::string Source)
{
    CheckTextSize(Source, Text.size());
    FBuffer = std::move(Text);
    FBufferSize = static_cast<std::int32_t>(FBuffer.size() + 1);
    FSourceName = std::move(Source);
}

void TSynParser::Clear()
{
    // The swap gives the memory back, which clear() need not do.
    std::string().swap(FBuffer);
    FBufferSize = 0;
    FSourceName.clear();
    Reset();
}

void TSynParser::Reset()
{
    FCurrent = 0;
    FTokenStart.reset();
    FCRLFCount = 0;
}

bool TSynParser::ScanLineBreak()
{
    if (!IsLineBreak(Peek()))
        return false;
    if (Peek() == '\r' && Peek(1) == '\n' && FOptions.Contains(spoCRLFAsOne)) {
        ++FCurrent;
        ++FCRLFCount;
    }
    ++FCurrent;
    return true;
}

bool TSynParser::ScanNumber(char DecimalSeparator)
{
    if (!IsDigit(Peek()))
        return false;
    if (Peek() == '0' && ToLower(Peek(1)) == 'x' && IsDigit(Peek(2)))
        FCurrent += 2;
    ScanWhile(IsDigit);
    if (!AtEnd() && Peek() == DecimalSeparator) {
        ++FCurrent;
        ScanWhile(IsDigit);
    }
    return true;
}

void TSynParser::ScanLinesTo(std::size_t End)
{
    // Leaps from pair to pair. Cutting the view at End leaves out a pair that End would split, so
    // FCurrent cannot pass End.
    const std::string_view Text = GetBuffer().substr(0, End);
    while ((FCurrent = std::min(Text.find("\r\n", FCurrent), End)) < End)
        ScanLineBreak();
}

} // namespace kemptor
