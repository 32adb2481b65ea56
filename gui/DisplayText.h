#pragma once

// Scripts, file names and captions are bytes. These decode them for the eye only: nothing goes back this way.

#include <QString>

#include <string>
#include <string_view>

namespace kemptor {

/// Keeps each valid UTF-8 sequence, and takes every other byte for a character of Latin-1.
std::string DisplayUtf8(std::string_view Bytes);

QString DisplayText(std::string_view Bytes);

} // namespace kemptor
