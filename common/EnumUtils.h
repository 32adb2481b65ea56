#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// An enumeration whose names are needed at run time is written once, as a macro that applies its
// argument to each name. These two make the enumerators and the table of names from that list.
#define KEMPTOR_ENUMERATOR(Name) Name,
#define KEMPTOR_ENUM_NAME(Name) #Name,

namespace kemptor {

/// A set of the values of an enumeration: bit n of TBits stands for value n.
template <typename TEnum, typename TBits = std::uint8_t>
class TEnumSet
{
public:
    constexpr TEnumSet() = default;

    constexpr TEnumSet(std::initializer_list<TEnum> Values)
    {
        for (const TEnum Value : Values)
            Include(Value);
    }

    constexpr bool Contains(TEnum Value) const { return (FBits & Bit(Value)) != 0; }
    constexpr void Include(TEnum Value) { FBits |= Bit(Value); }
    constexpr void Exclude(TEnum Value) { FBits &= static_cast<TBits>(~Bit(Value)); }
    constexpr void Set(TEnum Value, bool Included) { Included ? Include(Value) : Exclude(Value); }

    constexpr TEnumSet operator~() const { return FromBits(~FBits); }
    constexpr bool operator==(const TEnumSet&) const = default;

    static constexpr TEnumSet FromBits(TBits Bits)
    {
        TEnumSet Result;
        Result.FBits = Bits;
        return Result;
    }

private:
    static constexpr TBits Bit(TEnum Value) { return static_cast<TBits>(TBits{1} << Value); }

    TBits FBits = 0;
};

/// The lower-case words of an enumerator's name, without its prefix: "kmoForceLargePHPCodeTag" and '-'
/// give "force-large-php-code-tag". Empty for a name without a capital.
std::string EnumNameToWords(std::string_view Name, char Separator);

} // namespace kemptor
