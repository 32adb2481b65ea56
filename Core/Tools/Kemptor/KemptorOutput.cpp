#include "Core/Tools/Kemptor/Kemptor.h"

#include "platform/Files.h"

namespace kemptor {
namespace {

/// No line needs more padding than this, and a few such lines would fill the memory.
constexpr std::int64_t MaxPaddingWidth = 1 << 24;

constexpr std::string_view TooLarge = "the result is too large for 32-bit positions";

constexpr bool IsInName(char C)
{
    return IsNameChar(C) || C == '\\';
}

/// Whether PHP would read two texts differently if nothing stood between them. Binary operators need
/// little care, as they are always written between blanks.
bool WouldFuse(std::string_view Left, std::string_view Right)
{
    if (Left.empty() || Right.empty())
        return false;
    const char Last = Left.back();
    const char First = Right.front();
    if (SameText(Left, "<?php"))
        return !IsWhiteSpace(First);

    const bool AdjacentInSource = Left.data() + Left.size() == Right.data();
    if (AdjacentInSource)
        return false;
    if (IsInName(First))
        return IsInName(Last) || Left == "<?";
    if (Left == "/" || Left == "&" || Left == "?" || Left == ":")
        return First == Last || (Last == '?' && Right == "->");
    return IsDigit(Last) && First == '.';
}

} // namespace

void TKemptorpad::ClearPendingNewLines()
{
    FPendingNewLines = 0;
    if (FAfterLineComment)
        BreakLine();
}

// Unlike a request, this blank stays when a line break follows.
void TKemptorpad::WriteSpaceNow()
{
    RequestSpace();
    WritePendingSpace();
}

// Any number of requests makes one blank.
void TKemptorpad::WritePendingSpace()
{
    if (FPendingSpaces > 0 && FSpaceWritten)
        ClearPendingSpaces();
    else
        WriteSpaces(FPendingSpaces > 0 ? 1 : 0);
}

void TKemptorpad::WriteSpaces(std::int64_t Count)
{
    FSpaceWritten = Count > 0 && !FIndentationOwed;
    if (FSpaceWritten)
        WriteRepeated(' ', Count);
    ClearPendingSpaces();
}

void TKemptorpad::FlushNewLines()
{
    if (FPendingNewLines == 0 && !FIndentationOwed)
        return;
    if (FPendingNewLines > 0)
        WriteEOL();
    if (FPendingNewLines > 1 && KeepsEmptyLine())
        WriteEOL();
    WriteIndentation();
    FPendingNewLines = 0;
    ClearPendingSpaces();
}

// Whether two or more pending line breaks stand for an empty line.
bool TKemptorpad::KeepsEmptyLine()
{
    const TPHPTokenType Current = FTokenizer.GetTokenType();
    if (Current == ptPHPEnd)
        return true;
    switch (FTokenizer.PrevSignificantType(true)) {
    case ptAccEnd:
    case ptDotComma:
        // A ";" or "}" requests a line break of its own, so it takes three to mean an empty source line.
        return FPendingNewLines >= 3 && Current != ptAccEnd;
    case ptAccStart:
    case ptCommentLine:
        return false;
    default:
        return true;
    }
}

// Ends the line for good. The next one is indented when its first token has had its say on the level.
void TKemptorpad::BreakLine()
{
    WriteEOL();
    FIndentationOwed = true;
}

void TKemptorpad::WriteOwedIndentation()
{
    if (FIndentationOwed)
        WriteIndentation();
}

// Flattened: for most tokens each step is no more than a test.
[[gnu::flatten]] void TKemptorpad::WriteTokenAs(std::string_view Text)
{
    FlushNewLines();
    WritePendingSpace();
    Write(Text);
    FGlueNext = false;
    FSpaceWritten = false;
}

void TKemptorpad::WriteTokenLowerCase()
{
    WriteTokenAs(LowerCase(FTokenizer.GetTokenText()));
    FLastCode = FTokenizer.GetTokenText();
}

void TKemptorpad::WriteComment(std::string_view Text)
{
    if (Text.empty())
        return;
    Write(Text);
    FLastCode = {};
}

// Writes past whatever is pending, and keeps the view as FLastCode.
void TKemptorpad::Write(std::string_view Code)
{
    WriteOwedIndentation();
    if (WouldFuse(FLastCode, Code))
        WriteBytes(" ");
    WriteBytes(Code);
    FLastCode = Code;
    FAfterLineComment = false;
}

void TKemptorpad::WriteEOL()
{
    WriteBytes(GetEOL());
    FLineStart = FPosition;
    FLastCode = {};
    FAfterLineComment = false;
}

void TKemptorpad::WriteIndentation()
{
    FIndentationOwed = false;
    WriteRepeated(GetIndentChar(), GetIndentWidth());
}

std::int64_t TKemptorpad::GetIndentWidth() const
{
    const std::int64_t Levels = std::int64_t{FIndentLevel} + FBracketDepth;
    return std::max<std::int64_t>(Levels, 0) * std::max(Settings().PaddingCharCount, 0);
}

void TKemptorpad::WriteRepeated(char C, std::int64_t Count)
{
    const std::string_view Chunk =
        C == ' ' ? "                                " : "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    if (Count > std::ssize(Chunk))
        CheckRoom(Count);
    for (; Count > 0; Count -= std::ssize(Chunk))
        WriteBytes(Chunk.substr(0, Count));
    FLastCode = {};
}

void TKemptorpad::WriteBytes(std::string_view Bytes)
{
    if (FPosition + Bytes.size() > MaxTextSize)
        Fail(TooLarge);
    // Most pieces are one byte, which the stream takes without a call.
    const bool Written = Bytes.size() == 1
                             ? FOutput->sputc(Bytes.front()) != EOF
                             : FOutput->sputn(Bytes.data(), std::ssize(Bytes)) == std::ssize(Bytes);
    if (!Written) [[unlikely]]
        throw EWriteError("the output stream");
    FPosition += std::ssize(Bytes);
}

// Fails before padding of this width, on this many lines, is made.
void TKemptorpad::CheckRoom(std::int64_t Width, std::int64_t LineCount) const
{
    if (Width > MaxPaddingWidth)
        Fail("the padding or the column is too large");
    if (FPosition + Width * LineCount > std::int64_t{MaxTextSize})
        Fail(TooLarge);
}

} // namespace kemptor
