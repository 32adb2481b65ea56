#pragma once

// Finds where the things end whose inside is not the formatter's business: comments, strings, heredocs
// and the code in braces that a string or a variable embeds. Positions are byte offsets into Text.

#include "common/AsciiText.h"

#include <vector>

namespace kemptor {

/// What PHP allows in a name.
constexpr bool IsNameChar(char C)
{
    return IsWordChar(C) || !IsAscii(C);
}

/// The position of the line break or the closing tag that ends the comment at Start, or the end of the text.
/// "%>" is such a tag only InAspBlock.
std::size_t FindLineCommentEnd(std::string_view Text, std::size_t Start, bool InAspBlock);

/// The position behind the comment that opens at Start; nothing when it is not closed.
std::optional<std::size_t> FindBlockCommentEnd(std::string_view Text, std::size_t Start);

/// How a string or a heredoc was opened.
struct TLiteral
{
    std::size_t BodyStart = 0;
    char Quote = '\0';      ///< Closes a string.
    std::string_view Label; ///< Closes a heredoc; empty for a string.
    bool EmbedsCode = false;
};

/// The string or heredoc that opens at Start, if one does.
std::optional<TLiteral> ReadLiteralOpener(std::string_view Text, std::size_t Start);

/// Strings and code may nest in each other to any depth. One object serves one text.
class TLiteralScanner
{
public:
    /// The position behind the closing quote or label; nothing when there is none.
    std::optional<std::size_t> FindLiteralEnd(std::string_view Text, const TLiteral& Literal);

    /// The position behind the "}" that matches the "{" at Brace; nothing when there is none.
    std::optional<std::size_t> FindMatchingBrace(std::string_view Text, std::size_t Brace);

private:
    std::size_t SkipCode(std::string_view Text, std::size_t Position);

    /// What FindMatchingBrace is inside of, innermost last: a literal, or nothing for a pair of braces.
    std::vector<std::optional<TLiteral>> FOpen;
    /// A search that fails has read all the rest of the text, which is then no valid PHP. Giving up after a
    /// few keeps the scan linear.
    int FFailuresLeft = 16;
};

} // namespace kemptor
