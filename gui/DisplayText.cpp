/*
 * Turns bytes that may not be UTF-8 into text for Qt, one sequence at a time, with runs of ASCII
 * copied whole.
 */
#include "gui/DisplayText.h"

#include "common/AsciiText.h"

#include <bit>

namespace kemptor {

std::string DisplayUtf8(std::string_view Bytes)
{
    std::string Result;
    Result.reserve(Bytes.size());
    while (Result += TakeWhile(Bytes, IsAscii), !Bytes.empty()) {
        const auto Lead = static_cast<unsigned char>(Bytes.front());
        const std::string_view Sequence = Bytes.substr(0, std::countl_one(Lead));
        if (QByteArrayView(Sequence).isValidUtf8()) {
            Result += Sequence;
            Bytes.remove_prefix(Sequence.size());
        } else {
            // Code points 0x80 to 0xFF take two bytes: 0xE9 gives 0xC3 0xA9. A stray continuation
            // byte or a cut-off sequence lands here too, and only one byte is consumed, so the
            // next gets its own test.
            Result += {static_cast<char>(0xC0 | Lead >> 6), static_cast<char>(0x80 | (Lead & 0x3F))};
            Bytes.remove_prefix(1);
        }
    }
    return Result;
}

QString DisplayText(std::string_view Bytes)
{
    return QString::fromStdString(DisplayUtf8(Bytes));
}

} // namespace kemptor
