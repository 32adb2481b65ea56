// Formats any bytes in any style: the first six bytes choose the style, and the rest is the script.

#include "Core/Tools/Kemptor/Kemptor.h"

#include <cstdlib>
#include <sstream>

namespace kemptor {
namespace {

constexpr std::size_t StyleSize = 6;

void ChooseStyle(TKemptorpad& Kemptor, const std::uint8_t* Bytes)
{
    TKemptorpadSettings& Style = Kemptor.Settings();
    for (const TKemptorOption Option : KemptorOptions)
        Style.FormatOptions.Set(Option, Bytes[Option / 8] >> Option % 8 & 1);
    Style.CommentRenderingStyle = TCommentRenderingStyle(Bytes[3] & 3);
    Kemptor.EndOfLineStyle = TTextLineStyle(Bytes[3] >> 2 & 3);

    // Small numbers, or the largest and the smallest. What lies between them only fills the memory.
    const auto Number = [](std::uint8_t Byte) {
        return Byte == 255 ? INT32_MAX : Byte == 254 ? INT32_MIN : Byte % 16 - 2;
    };
    Style.PaddingCharCount = Number(Bytes[4]);
    Style.EqualAlignPosition = Number(Bytes[5]);
}

void Fuzz(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Script(Data + StyleSize, Data + Size);
    TKemptorpad Kemptor;
    ChooseStyle(Kemptor, Data);
    Kemptor.LoadFromBuffer(Script);
    try {
        std::ostringstream Output;
        Kemptor.Execute(Output);
    } catch (const EFormatError&) {
        if (std::max(Kemptor.Settings().PaddingCharCount, Kemptor.Settings().EqualAlignPosition) == INT32_MAX)
            return;
        throw;
    }

    std::string Joined;
    const TPHPTokenList& Tokens = Kemptor.Tokenizer().Tokens();
    for (std::int32_t Index = 0; Index < Tokens.Count(); ++Index)
        Joined += Tokens[Index].Text;
    if (Joined != Script)
        std::abort();
}

} // namespace
} // namespace kemptor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size >= kemptor::StyleSize)
        kemptor::Fuzz(Data, Size);
    return 0;
}
