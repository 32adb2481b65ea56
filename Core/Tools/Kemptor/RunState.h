#pragma once

#include <cstdint>
#include <optional>
#include <streambuf>
#include <string_view>
#include <vector>

namespace kemptor {

/// A switch statement that has not ended yet.
struct TOpenSwitch
{
    std::int32_t Level;        ///< FIndentLevel at its keyword.
    std::int32_t OuterLevel;   ///< The same without what an enclosing "if" added: the level to come back to.
    std::int32_t BracketDepth; ///< FBracketDepth at its keyword.
    std::int32_t BraceDepth;   ///< FBraceDepth of its labels.
    bool InBody = false;
};

/// All that TKemptorpad remembers during a run. Each run starts from these values.
struct TRunState
{
    // The output
    std::streambuf* FOutput = nullptr;
    std::int64_t FPosition = 0;  ///< The bytes written so far.
    std::int64_t FLineStart = 0; ///< FPosition behind the last line break.
    std::int32_t FPendingNewLines = 0;
    std::int32_t FPendingSpaces = 0;
    bool FGlueNext = false;         ///< Requests for a blank are ignored until the next token.
    bool FSpaceWritten = false;     ///< WriteSpaces wrote a blank since the last token.
    bool FIndentationOwed = false;  ///< BreakLine began this line, and nothing stands on it yet.
    bool FAfterLineComment = false; ///< The line ends in a line comment.
    std::string_view FLastCode;     ///< What was written last, unless that was a comment or layout.

    // The levels. Unbalanced input can drive them below zero.
    std::int32_t FIndentLevel = 0;
    std::int32_t FBracketDepth = 0; ///< Open parentheses. Each indents as a level does.
    std::int32_t FBraceDepth = 0;
    std::vector<TOpenSwitch> FSwitchStack;
    bool FAfterFunction = false; ///< The keyword "function" has come since the last "{".

    // The "if", "elseif" and "else" since the last "{" or ";"
    bool FInControl = false;
    bool FControlIndented = false;               ///< The last of them has raised FIndentLevel for its body.
    std::int32_t FControlRaises = 0;             ///< How many of them have.
    bool FInColonBody = false;                   ///< The body of the last runs from a ":" to an "endif".
    std::optional<std::int32_t> FConditionDepth; ///< FBracketDepth outside its condition, while that is open.

    // What look-ahead has found already; asking again would make it quadratic.
    std::int32_t FNextColon = -1; ///< The token index of the ":" that the last label found.
    bool FLabelAfterColon = false;
    std::int32_t FMeasuredUpTo = 0; ///< No run of assignments starts before this token index.
};

} // namespace kemptor
