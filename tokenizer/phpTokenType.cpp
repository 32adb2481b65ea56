#include "tokenizer/phpTokenType.h"

namespace kemptor {

std::string_view TokenTypeToString(TPHPTokenType Type)
{
    static constexpr std::string_view Names[] = {KEMPTOR_TOKEN_TYPES(KEMPTOR_ENUM_NAME)};
    constexpr TPHPTokenTypes Nameless{ptDoubleArrow, ptIdentDefine, ptHereDocStr};
    return Nameless.Contains(Type) ? std::string_view() : Names[Type];
}

} // namespace kemptor
