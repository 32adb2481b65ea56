#pragma once

#include "Core/Tools/Kemptor/Kemptor.h"

#include <gmock/gmock.h>

#include <sstream>

namespace kemptor {

inline constexpr TKemptorOptions Defaults = DefaultFormatOptions;
inline constexpr TKemptorOptions NoOptions;

constexpr TKemptorOptions With(std::same_as<TKemptorOption> auto... Added)
{
    TKemptorOptions Options = Defaults;
    (Options.Include(Added), ...);
    return Options;
}

constexpr TKemptorOptions Without(std::same_as<TKemptorOption> auto... Removed)
{
    TKemptorOptions Options = Defaults;
    (Options.Exclude(Removed), ...);
    return Options;
}

inline std::string Formatted(TKemptorpad& Kemptor, std::string_view Script)
{
    std::ostringstream Output;
    Kemptor.LoadFromBuffer(std::string(Script));
    Kemptor.Execute(Output);
    return Output.str();
}

struct TLayoutCase
{
    std::string_view About;
    TKemptorOptions Options;
    std::string_view Input;
    std::string_view Expected;
};

/// Both texts of each case follow Opening. A level is two blanks, and a fixed "=" stands in column 10.
/// One formatter serves all cases, so that nothing may be left over from a run.
inline void ExpectLayouts(std::string_view Opening, std::initializer_list<TLayoutCase> Cases)
{
    TKemptorpad Kemptor;
    Kemptor.Settings().PaddingCharCount = 2;
    Kemptor.Settings().EqualAlignPosition = 10;
    for (const TLayoutCase& Case : Cases) {
        Kemptor.Settings().FormatOptions = Case.Options;
        EXPECT_EQ(Formatted(Kemptor, Concat({Opening, Case.Input})), Concat({Opening, Case.Expected}))
            << Case.About;
    }
}

/// The cases begin on the line after the opening tag.
inline void ExpectLayouts(std::initializer_list<TLayoutCase> Cases)
{
    ExpectLayouts("<?php\n", Cases);
}

} // namespace kemptor
