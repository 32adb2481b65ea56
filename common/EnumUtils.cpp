/*
 * Splits an enumerator's name into words at its capitals, keeping a run of capitals together.
 */
#include "common/EnumUtils.h"

#include "common/AsciiText.h"

namespace kemptor {

std::string EnumNameToWords(std::string_view Name, char Separator)
{
    TakeWhile(Name, std::not_fn(IsCapital));

    std::string Words;
    for (std::size_t I = 0; I < Name.size(); ++I) {
        const bool IsInnerCapital = I > 0 && I + 1 < Name.size() && IsCapital(Name[I]);
        // In "PHPCode" the C starts a word because a small letter follows. A final capital never
        // does, so "OptimizeEOL" gives "optimize-eol".
        if (IsInnerCapital && !(IsCapital(Name[I - 1]) && IsCapital(Name[I + 1])))
            Words += Separator;
        Words += ToLower(Name[I]);
    }
    return Words;
}

} // namespace kemptor
