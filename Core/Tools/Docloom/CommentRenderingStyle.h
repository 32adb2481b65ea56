#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kemptor {

/// A style file may hold any other value of the byte too; that renders as crsPEAR.
enum TCommentRenderingStyle : std::uint8_t { crsPEAR, crsPHPDoc, crsBare };

/// The styles that a user can choose, by value. Only a style file can select crsBare.
inline constexpr std::array<std::string_view, 2> CommentRenderingStyleLabels = {"PEAR", "PHPDoc"};

} // namespace kemptor
