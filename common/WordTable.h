#pragma once

#include "common/AsciiText.h"

namespace kemptor {

/// A fixed list of words, each with a value, that is searched without regard to case.
template <typename TValue, std::size_t Count>
class TWordTable
{
public:
    using TEntry = std::pair<std::string_view, TValue>;

    constexpr TWordTable(TValue Default, const TEntry (&Entries)[Count])
        : FDefault(Default), FEntries(std::to_array(Entries))
    {
        for (const TEntry& Entry : Entries)
            FShapes[Shape(Entry.first)] = true;
    }

    /// The default for a word that is not listed.
    constexpr TValue Find(std::string_view Word) const
    {
        if (FShapes[Shape(Word)])
            for (const auto& [Text, Value] : FEntries)
                if (SameText(Word, Text))
                    return Value;
        return FDefault;
    }

private:
    /// Most words are told from all listed ones by their length and their first letter, in either case.
    static constexpr std::size_t Shape(std::string_view Word)
    {
        return Word.size() % 16 * 32 + static_cast<unsigned char>(CharAt(Word, 0)) % 32;
    }

    TValue FDefault;
    std::array<TEntry, Count> FEntries;
    std::array<bool, 16 * 32> FShapes{};
};

template <typename TValue, std::size_t Count>
TWordTable(TValue, const std::pair<std::string_view, std::type_identity_t<TValue>> (&)[Count])
    -> TWordTable<TValue, Count>;

} // namespace kemptor
