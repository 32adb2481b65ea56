#pragma once

#include "tokenizer/BufferedPHPSynParser.h"

namespace kemptor {

/// The words among the tokens of kind ptIdentifiant that the formatter has a rule for.
enum TKeyword : std::uint8_t {
    kwNone,
    kwBreak,
    kwConstant, ///< true, false, null
    kwElse,
    kwElseIf,
    kwEndIf,
    kwEndSwitch,
    kwIf,
    kwLabel, ///< case, default
    kwSwitch,
    kwWhile,
};

/// By its spelling alone, in any case.
TKeyword FindKeyword(std::string_view Word);

/// Whether the word at the cursor names a member, a function, a constant, a namespace, an enum case or an
/// argument, for which PHP allows its keywords too. InSwitchBody tells a label from an enum case.
bool IsUsedAsName(TBufferedPHPSynParser& Tokens, bool InSwitchBody);

/// Whether the ")" at the cursor would end a cast if there were no comments, as in "f(/* c */ OBJECT)".
bool OnlyCommentsPreventCast(TBufferedPHPSynParser& Tokens);

} // namespace kemptor
