#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace kemptor {

struct TTextCase
{
    std::string_view About;
    std::string_view Input;
    std::string_view Expected;
};

/// Holds what the function makes of each input against the expected text, byte for byte.
void ExpectResults(auto Function, std::initializer_list<TTextCase> Cases)
{
    for (const TTextCase& Case : Cases)
        EXPECT_EQ(Function(Case.Input), std::string(Case.Expected)) << Case.About;
}

} // namespace kemptor
