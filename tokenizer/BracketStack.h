#pragma once

#include "tokenizer/ErrorReporter.h"

#include <array>

namespace kemptor {

/// Follows the nesting of one kind of bracket and reports those that have no partner.
class TBracketStack final : public TErrorReporter
{
public:
    TBracketStack(char OpenChar, char CloseChar) : FOpenChar(OpenChar), FCloseChar(CloseChar) {}

    void Clear();
    void Open(std::int32_t Position);
    void Close(std::int32_t Position);

    /// Reports the outermost opening that is still unclosed; at -1 if deep nesting lost its position.
    void CheckUnclosed() const;

private:
    char FOpenChar;
    char FCloseChar;
    std::array<std::int32_t, 20> FPositions{};
    std::size_t FCount = 0;
    std::int32_t FDepth = 0;
};

} // namespace kemptor
