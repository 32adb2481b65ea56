#pragma once

// The hooks through which texts and forms would be translated. They translate nothing.

#include <string_view>

namespace kemptor {

constexpr std::string_view _(std::string_view Text)
{
    return Text;
}

template <typename TComponent>
void TranslateComponent(TComponent& /*Component*/, std::string_view /*TextDomain*/)
{}

} // namespace kemptor
