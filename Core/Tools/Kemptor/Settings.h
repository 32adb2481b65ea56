#pragma once

#include "Core/Tools/Docloom/CommentRenderingStyle.h"
#include "common/EnumUtils.h"
#include "common/Fake_GNUGetText.h"

#include <array>
#include <filesystem>

namespace kemptor {

// These names are the keys of a style file, and the switches and the captions are made from them.
#define KEMPTOR_OPTIONS(X)                                                                                   \
    X(kmoSpaceAfterStartBracket)                                                                             \
    X(kmoSpaceBeforeEndBracket)                                                                              \
    X(kmoSpaceAfterIf)                                                                                       \
    X(kmoSpaceAfterSwitch)                                                                                   \
    X(kmoSpaceAfterWhile)                                                                                    \
    X(kmoSpaceBeforeStartAngleBracket)                                                                       \
    X(kmoSpaceAfterEndAngleBracket)                                                                          \
    X(kmoExtraPaddingForCaseStatement)                                                                       \
    X(kmoOneTrueBraceFunctionDeclaration)                                                                    \
    X(kmoGlueAmperscore)                                                                                     \
    X(kmoGlueArrow)                                                                                          \
    X(kmoChangeShellCommentToDoubleSlashesComment)                                                           \
    X(kmoIndentWithTab)                                                                                      \
    X(kmoForceLargePHPCodeTag)                                                                               \
    X(kmoForceTrueFalseNullContantLowercase)                                                                 \
    X(kmoAlignEqualStatements)                                                                               \
    X(kmoAlignEqualStatementsToFixedPos)                                                                     \
    X(kmoRemoveComments)                                                                                     \
    X(kmoOptimizeEOL)                                                                                        \
    X(kmoOneTrueBrace)                                                                                       \
    X(kmoRewriteOnlyDocumentationComment)

enum TKemptorOption : std::uint8_t { KEMPTOR_OPTIONS(KEMPTOR_ENUMERATOR) };
using TKemptorOptions = TEnumSet<TKemptorOption, std::uint32_t>;

/// Every option, in order.
inline constexpr std::array KemptorOptions = {KEMPTOR_OPTIONS(KEMPTOR_ENUMERATOR)};

/// The enumerator's name, such as "kmoGlueArrow".
std::string_view OptionName(TKemptorOption Option);

inline constexpr TKemptorOptions DefaultFormatOptions = {
    kmoSpaceAfterIf,
    kmoSpaceAfterSwitch,
    kmoSpaceAfterWhile,
    kmoSpaceBeforeStartAngleBracket,
    kmoSpaceAfterEndAngleBracket,
    kmoExtraPaddingForCaseStatement,
    kmoOneTrueBraceFunctionDeclaration,
    kmoGlueAmperscore,
    kmoGlueArrow,
    kmoChangeShellCommentToDoubleSlashesComment,
    kmoForceLargePHPCodeTag,
    kmoForceTrueFalseNullContantLowercase,
    kmoOptimizeEOL,
    kmoRewriteOnlyDocumentationComment,
};

/// What a formatter of any language knows of its style.
class TKemptorSettings
{
public:
    virtual ~TKemptorSettings() = default;

protected:
    TKemptorSettings() = default;
};

/// A style for PHP. No value is range-tested.
class TKemptorpadSettings : public TKemptorSettings
{
public:
    /// Copies everything but FileName.
    void Assign(const TKemptorpadSettings& Source);

    // A name given to one of these two becomes FileName. Without any name they throw std::logic_error.

    /// Never fails. What the file lacks is not what a new style has: options are off, the column is 40.
    void LoadFromFile(const std::filesystem::path& Name = {});
    /// Keeps whatever else the file holds. A bare name is placed in the program's folder, and missing
    /// folders are created. Throws EWriteError.
    void SaveToFile(const std::filesystem::path& Name = {});

    std::int32_t EqualAlignPosition = 50; ///< The column of an aligned "=", counted from 1.
    std::int32_t PaddingCharCount = 4;    ///< Blanks, or TABs, to a level of indentation.
    TKemptorOptions FormatOptions = DefaultFormatOptions;
    TCommentRenderingStyle CommentRenderingStyle = crsPEAR;
    std::string Caption{_("Untitled")};
    std::filesystem::path FileName;

private:
    void UseFile(const std::filesystem::path& Name, int AssertionLine);
};

} // namespace kemptor
