#pragma once

#include "Core/Tools/Kemptor/Kemptor.h"
#include "cli/CommandLineOption.h"

namespace kemptor {

/// Turns the command line of kmptr into a style and the name of the script's file.
class TKemptorpadInitializer
{
public:
    /// Problems with the arguments go to Messages, a line each.
    TKemptorpadInitializer(std::vector<std::string> Arguments, std::ostream& Messages)
        : FArguments(std::move(Arguments)), FMessages(Messages)
    {}

    /// Switches every option of the formatter's style off and applies the arguments. False for null.
    bool Initialize(TKemptorpad* Kemptor);

    /// The last argument if that names an existing file; else empty.
    const std::filesystem::path& FileName() const { return FFileName; }

private:
    void FileArgumentHandler(TCommandLineOptionManager& Sender);
    void WriteMessage(const std::string& Msg);

    std::vector<std::string> FArguments;
    std::ostream& FMessages;
    std::filesystem::path FFileName;
};

} // namespace kemptor
