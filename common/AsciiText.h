#pragma once

// Helpers for text that is bytes: no locale, no decoding, and only ASCII letters have a case.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kemptor {

constexpr bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}
constexpr bool IsCapital(char C)
{
    return C >= 'A' && C <= 'Z';
}
constexpr char ToLower(char C)
{
    return IsCapital(C) ? static_cast<char>(C - 'A' + 'a') : C;
}
constexpr bool IsLetter(char C)
{
    return IsCapital(C) || (C >= 'a' && C <= 'z');
}
constexpr bool IsAscii(char C)
{
    return static_cast<unsigned char>(C) < 128;
}

/// A letter, a digit or "_".
constexpr bool IsWordChar(char C)
{
    return IsLetter(C) || IsDigit(C) || C == '_';
}

constexpr bool IsBlank(char C)
{
    return C == ' ' || C == '\t';
}
constexpr bool IsLineBreak(char C)
{
    return C == '\n' || C == '\r';
}
constexpr bool IsWhiteSpace(char C)
{
    return IsBlank(C) || IsLineBreak(C);
}

template <bool (*Test)(char)>
inline constexpr auto AnswersOf = [] {
    std::array<bool, 256> Answers{};
    for (std::size_t Byte = 0; Byte < Answers.size(); ++Byte)
        Answers[Byte] = Test(static_cast<char>(Byte));
    return Answers;
}();

/// The same test as one look-up, for the loops that see most bytes of a script.
template <bool (*Test)(char)>
inline constexpr auto Tabulated = [](char C) { return AnswersOf<Test>[static_cast<unsigned char>(C)]; };

/// NUL for a position outside the text.
constexpr char CharAt(std::string_view Text, std::size_t Position)
{
    return Position < Text.size() ? Text[Position] : '\0';
}

/// The first position from Position on whose character fails the test, or the end of the text.
constexpr std::size_t SkipWhile(std::string_view Text, std::size_t Position, auto Test)
{
    while (Position < Text.size() && Test(Text[Position]))
        ++Position;
    return Position;
}

/// The position of the first "*/" from From on, or npos. It goes by the slash, as comments are full of stars.
constexpr std::size_t FindStarSlash(std::string_view Text, std::size_t From)
{
    std::size_t Slash = Text.find('/', From + 1);
    while (Slash != std::string_view::npos && Text[Slash - 1] != '*')
        Slash = Text.find('/', Slash + 1);
    return Slash == std::string_view::npos ? Slash : Slash - 1;
}

/// Cuts the characters that pass the test off the front of Text, and returns them.
constexpr std::string_view TakeWhile(std::string_view& Text, auto Test)
{
    const std::string_view Taken = Text.substr(0, SkipWhile(Text, 0, Test));
    Text.remove_prefix(Taken.size());
    return Taken;
}

/// Cuts one line break off the front of Text, CR LF being one, and returns it; empty if there is none.
constexpr std::string_view TakeLineBreak(std::string_view& Text)
{
    const std::string_view Taken =
        Text.substr(0, Text.starts_with("\r\n") ? 2 : IsLineBreak(CharAt(Text, 0)));
    Text.remove_prefix(Taken.size());
    return Taken;
}

/// Text without the characters that pass the test at both of its ends.
constexpr std::string_view TrimIf(std::string_view Text, auto Test)
{
    TakeWhile(Text, Test);
    while (!Text.empty() && Test(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

/// Text without blanks and control characters at both of its ends.
constexpr std::string_view Trim(std::string_view Text)
{
    return TrimIf(Text, [](char C) { return static_cast<unsigned char>(C) <= ' '; });
}

/// Equality without regard to case.
constexpr bool SameText(std::string_view A, std::string_view B)
{
    return std::ranges::equal(A, B, [](char X, char Y) { return ToLower(X) == ToLower(Y); });
}

constexpr bool SameTextAsAny(std::string_view Text, std::initializer_list<std::string_view> Candidates)
{
    return std::ranges::any_of(Candidates, [Text](std::string_view Other) { return SameText(Text, Other); });
}

/// Whether Text begins with Prefix, without regard to case.
constexpr bool StartsText(std::string_view Prefix, std::string_view Text)
{
    return SameText(Text.substr(0, Prefix.size()), Prefix);
}

std::string LowerCase(std::string_view Text);

std::string Concat(std::initializer_list<std::string_view> Pieces);

/// Pattern with each "%s" or "%d" replaced by the next of the arguments.
std::string Format(std::string_view Pattern, std::initializer_list<std::string_view> Arguments);

/// Reads a signed decimal number, or 32 bits in hexadecimal behind one of the prefixes (in any case).
/// Nothing for any other text and for a number that does not fit.
std::optional<std::int32_t> ParseInteger(std::string_view Text,
                                         std::initializer_list<std::string_view> HexPrefixes);

} // namespace kemptor
