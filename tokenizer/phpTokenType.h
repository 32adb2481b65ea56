#pragma once

#include "common/EnumUtils.h"

namespace kemptor {

// clang-format off
#define KEMPTOR_TOKEN_TYPES(X)                                                   \
    X(ptNone)             /* no token: outside the text */                       \
    X(ptHTML)             /* text outside PHP, or from __halt_compiler on */     \
    X(ptPHPStart)         /* <?php <? <% */                                      \
    X(ptPHPEnd)           /* ?> %> */                                            \
    X(ptAccStart)         /* { */                                                \
    X(ptAccEnd)           /* } */                                                \
    X(ptCroStart)         /* [ #[ */                                             \
    X(ptCroEnd)           /* ] */                                                \
    X(ptBraStart)         /* ( */                                                \
    X(ptBraEnd)           /* ) */                                                \
    X(ptOperator)         /* + . && << and the like */                           \
    X(ptComma)            /* , */                                                \
    X(ptDotComma)         /* ; */                                                \
    X(ptCommentLine)                                                             \
    X(ptCommentStar)                                                             \
    X(ptArrow)            /* -> ?-> :: */                                        \
    X(ptArobase)          /* @ */                                                \
    X(ptQuestionMark)     /* ? */                                                \
    X(ptDoublePoint)      /* : */                                                \
    X(ptOpTest)           /* == < and the like */                                \
    X(ptOpAffectation)    /* += .= and the like */                               \
    X(ptOpposite)         /* ! ~ */                                              \
    X(ptMinusMinus)       /* -- */                                               \
    X(ptMoreMore)         /* ++ */                                               \
    X(ptEqual)            /* = */                                                \
    X(ptDoubleArrow)      /* => */                                               \
    X(ptIdentClass)                                                              \
    X(ptIdentExtends)                                                            \
    X(ptIdentFunction)                                                           \
    X(ptIdentVar)                                                                \
    X(ptIdentInclude)                                                            \
    X(ptIdentIncludeOnce)                                                        \
    X(ptIdentRequire)                                                            \
    X(ptIdentRequireOnce)                                                        \
    X(ptIdentNew)                                                                \
    X(ptIdentDefine)                                                             \
    X(ptSimpleStr)        /* a string in double quotes (sic) */                  \
    X(ptDoubleStr)        /* a string in single quotes (sic) */                  \
    X(ptHereDocStr)                                                              \
    X(ptNumber)                                                                  \
    X(ptIdentifiant)      /* any other word */                                   \
    X(ptVariable)                                                                \
    X(ptEOL)              /* one line break */                                   \
    X(ptBlank)            /* a run of spaces and TABs */                         \
    X(ptOther)            /* ..., a lone $, a byte that begins no token */       \
    X(ptBacktipString)    /* a string in backticks */
// clang-format on

enum TPHPTokenType : std::uint8_t { KEMPTOR_TOKEN_TYPES(KEMPTOR_ENUMERATOR) };
using TPHPTokenTypes = TEnumSet<TPHPTokenType, std::uint64_t>;

/// What PHP passes over between two tokens of code.
inline constexpr TPHPTokenTypes Trivia{ptBlank, ptEOL, ptCommentLine, ptCommentStar};

/// The enumerator's name; empty for ptDoubleArrow, ptIdentDefine and ptHereDocStr.
std::string_view TokenTypeToString(TPHPTokenType Type);

} // namespace kemptor
