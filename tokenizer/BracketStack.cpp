/*
 * Tracks nesting as an exact depth plus the positions of the openings, of which at most twenty are
 * held.
 */
#include "tokenizer/BracketStack.h"

namespace kemptor {

void TBracketStack::Clear()
{
    FDepth = 0;
    FCount = 0;
}

void TBracketStack::Open(std::int32_t Position)
{
    ++FDepth;
    if (FCount < FPositions.size())
        FPositions[FCount++] = Position;
}

void TBracketStack::Close(std::int32_t Position)
{
    if (FDepth == 0) {
        DoError(Position, "Matching %s seems to be missing", {{&FOpenChar, 1}});
        return;
    }
    --FDepth;
    // After 21 openings and 20 closings FDepth is 1 but FCount 0, hence the -1 in CheckUnclosed.
    if (FCount > 0)
        --FCount;
}

void TBracketStack::CheckUnclosed() const
{
    if (FDepth != 0)
        DoError(FCount > 0 ? FPositions.front() : -1, "These %s character don't seems to have a matching %s",
                {{&FOpenChar, 1}, {&FCloseChar, 1}});
}

} // namespace kemptor
