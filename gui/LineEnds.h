#pragma once

#include "Core/Tools/Kemptor/Kemptor.h"

namespace kemptor {

using TTextLineStyles = TEnumSet<TTextLineStyle>;

/// The kinds of line break that the script has outside its strings; if it has none there, that of its first.
TTextLineStyles FindLineEnds(std::string Script);

/// The script with every line end as Wanted; LF CR is two of them. Inside a string only a break of one of
/// the Own kinds is a line end. Any other is data and stays, as does all from __halt_compiler on.
std::string ConvertLineEnds(std::string Script, TTextLineStyles Own, TTextLineStyle Wanted);

} // namespace kemptor
