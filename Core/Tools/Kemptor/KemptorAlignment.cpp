#include "Core/Tools/Kemptor/Kemptor.h"

namespace kemptor {
namespace {

constexpr TPHPTokenTypes LineEnds{ptEOL, ptNone};

bool AtLineEnd(TBufferedPHPSynParser& Tokens)
{
    return LineEnds.Contains(Tokens.GetTokenType());
}

/// The "=" of "<?=" is none.
bool AtAssignment(TBufferedPHPSynParser& Tokens)
{
    return Tokens.GetTokenType() == ptEqual && Tokens.PrevSignificantType(true) != ptPHPStart;
}

/// Lines that each hold an "=", with nothing but empty lines between them.
struct TAssignmentRun
{
    std::int32_t Count = 0;
    std::int64_t LongestLeftSide = 0; ///< In the source, its indentation included.
};

/// Moves the cursor from a line end to the end of the first line that is not part of the run behind it.
TAssignmentRun MeasureRun(TBufferedPHPSynParser& Tokens)
{
    for (TAssignmentRun Run;; ++Run.Count) {
        Tokens.SkipTokens({ptEOL});
        std::int64_t LeftSide = 0;
        for (; !AtAssignment(Tokens); Tokens.Next()) {
            if (AtLineEnd(Tokens))
                return Run;
            LeftSide += std::ssize(Tokens.GetTokenText());
        }
        Run.LongestLeftSide = std::max(Run.LongestLeftSide, LeftSide);
        Tokens.SkipUntil(LineEnds);
    }
}

} // namespace

// Writes the run of assignments behind the line end at the cursor, and leaves the cursor at its end.
void TKemptorpad::AlignEquals()
{
    const std::int32_t Start = FTokenizer.Index();
    if (!Has(kmoAlignEqualStatementsToFixedPos) || Start < FMeasuredUpTo)
        return;
    const TAssignmentRun Run = MeasureRun(FTokenizer);
    FMeasuredUpTo = FTokenizer.Index();
    FTokenizer.SetIndex(Start);

    const std::int64_t Target =
        Has(kmoAlignEqualStatements) ? Run.LongestLeftSide : std::int64_t{Settings().EqualAlignPosition} - 1;
    for (std::int32_t Line = 0; Line < Run.Count; ++Line)
        WriteAlignedLine(Target);
}

// The line keeps its source text but for its indentation and the blanks added before the "=".
void TKemptorpad::WriteAlignedLine(std::int64_t Target)
{
    for (FTokenizer.SkipBlanks(true); !AtAssignment(FTokenizer); FTokenizer.Next())
        WriteMovingLevels();

    WriteOwedIndentation();
    if (const std::int64_t Pad = Target - (FPosition - FLineStart); Pad > 0)
        WriteSpaces(Pad);

    for (; !AtLineEnd(FTokenizer); FTokenizer.Next())
        WriteMovingLevels();

    // Only the end of the script ends a line outside PHP, where a line break would be output.
    if (TPHPTokenTypes{ptHTML, ptPHPEnd}.Contains(FTokenizer.GetTokenType(-1)))
        return;
    BreakLine();
    if (FTokenizer.GetTokenType() == ptNone)
        WriteOwedIndentation();
}

} // namespace kemptor
