#include "Core/Tools/Kemptor/Kemptor.h"

#include <ostream>

namespace kemptor {

void TKemptor::Execute(std::ostream& /*Stream*/)
{
    FLastProgress = NothingReported;
    DoProgress(0);
}

void TKemptor::DoProgress(std::uint8_t PercentComplete)
{
    if (OnProgress && PercentComplete != FLastProgress) {
        OnProgress(*this, PercentComplete);
        FLastProgress = PercentComplete;
    }
}

std::unique_ptr<TKemptorSettings> TKemptorpad::CreateSettings()
{
    return std::make_unique<TKemptorpadSettings>();
}

void TKemptorpad::DetachSettings()
{
    const TKemptorpadSettings& InUse = Settings();
    FSettings = FOwnSettings.get();
    Settings().Assign(InUse);
}

void TKemptorpad::Execute(std::ostream& Stream)
{
    TKemptor::Execute(Stream);
    static_cast<TRunState&>(*this) = {};
    FOutput = Stream.rdbuf();
    FOutput->pubseekpos(0, std::ios::out);

    try {
        // Progress is that of the scanner. Where nobody follows it, scanning in one go is faster.
        if (!OnProgress)
            FTokenizer.FetchAll();
        // The last pass is behind the last token, and writes what is still pending.
        while (FTokenizer.Next()) {
            if (OnProgress)
                DoProgress(static_cast<std::uint8_t>(FTokenizer.GetProgress()));
            ApplyRule();
        }
    } catch (const std::bad_alloc&) {
        Fail("too large for the available memory");
    }
    FOutput = nullptr;
    DoProgress(100);
}

void TKemptorpad::Fail(std::string_view Cause) const
{
    throw EFormatError(Format("Unable to format %s: %s", {FTokenizer.SourceName(), Cause}));
}

} // namespace kemptor
