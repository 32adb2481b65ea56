/*
 * Builds and reads byte strings without regard to a locale. Concat measures its pieces before
 * copying, so that one reservation is enough. ParseInteger removes what std::from_chars would not
 * accept, and ParseWhole then insists that the number fills the text.
 */
#include "common/AsciiText.h"

#include <charconv>

namespace kemptor {
namespace {

template <typename TNumber>
std::optional<std::int32_t> ParseWhole(std::string_view Text, int Base)
{
    TNumber Value{};
    const char* const End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value, Base);
    // Leftover text counts as a failure, so "12a" gives nothing rather than 12.
    if (Error != std::errc{} || Stop != End)
        return std::nullopt;
    // Hexadecimal is read as unsigned to let all 32 bits through: "$FFFFFFFF" becomes -1.
    return static_cast<std::int32_t>(Value);
}

} // namespace

std::string LowerCase(std::string_view Text)
{
    std::string Result(Text);
    std::ranges::transform(Result, Result.begin(), ToLower);
    return Result;
}

std::string Concat(std::initializer_list<std::string_view> Pieces)
{
    std::size_t Size = 0;
    for (const std::string_view Piece : Pieces)
        Size += Piece.size();

    std::string Result;
    Result.reserve(Size);
    for (const std::string_view Piece : Pieces)
        Result += Piece;
    return Result;
}

std::string Format(std::string_view Pattern, std::initializer_list<std::string_view> Arguments)
{
    std::string Result;
    for (const std::string_view Argument : Arguments) {
        // npos is the largest value, so the minimum is whichever placeholder comes first. Inserted
        // text goes straight to Result and is not searched, so a "%s" inside an argument survives.
        const std::size_t Place = std::min(Pattern.find("%s"), Pattern.find("%d"));
        if (Place == std::string_view::npos)
            break;
        Result.append(Pattern.substr(0, Place)).append(Argument);
        Pattern.remove_prefix(Place + 2);
    }
    return Result.append(Pattern);
}

std::optional<std::int32_t> ParseInteger(std::string_view Text,
                                         std::initializer_list<std::string_view> HexPrefixes)
{
    for (const std::string_view Prefix : HexPrefixes)
        if (StartsText(Prefix, Text))
            return ParseWhole<std::uint32_t>(Text.substr(Prefix.size()), 16);
    // std::from_chars takes a "-" but no "+". The digit test keeps "+-5" from being read as -5.
    if (Text.starts_with('+') && IsDigit(CharAt(Text, 1)))
        Text.remove_prefix(1);
    return ParseWhole<std::int32_t>(Text, 10);
}

} // namespace kemptor
