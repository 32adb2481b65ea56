#include "cli/Filter.h"

#include "cli/KemptorpadInitializer.h"
#include "platform/Files.h"

#include <cxxabi.h>

#include <cstring>
#include <iostream>
#include <sstream>

namespace kemptor {
namespace {

/// An empty text that the formatted script is likely to fit into.
std::string RoomFor(std::size_t ScriptSize)
{
    std::string Room;
    try {
        Room.reserve(ScriptSize + ScriptSize / 2);
    } catch (const std::bad_alloc&) {
        // The run may still fit, and names the script if it does not.
    }
    return Room;
}

void FormatScript(std::vector<std::string> Arguments)
{
    TKemptorpad Kemptor;
    TKemptorpadInitializer Initializer(std::move(Arguments), std::cout);
    Initializer.Initialize(&Kemptor);

    if (FileExists(Initializer.FileName()))
        Kemptor.LoadFromFile(Initializer.FileName());
    else
        Kemptor.LoadFromBuffer(ReadStandardInput());

    // Held back, so that a run that fails leaves no half of a script.
    std::ostringstream Formatted(RoomFor(Kemptor.Tokenizer().ScriptSize()));
    Kemptor.Execute(Formatted);
    if (!(std::cout << Formatted.view() << std::flush))
        throw EWriteError("standard output", std::strerror(errno));
}

std::string ClassName(const std::exception& Error)
{
    const std::unique_ptr<char, void (*)(void*)> Name(
        abi::__cxa_demangle(typeid(Error).name(), nullptr, nullptr, nullptr), std::free);
    return Name ? Name.get() : typeid(Error).name();
}

void Report(const std::exception& Error)
{
    std::ostream& Output = std::cout ? std::cout : std::cerr;
    Output << "[ERROR] " << ClassName(Error) << ": " << Error.what() << std::endl;
}

} // namespace

int RunFilter(std::vector<std::string> Arguments)
{
    IgnoreWriteSignals();
    try {
        FormatScript(std::move(Arguments));
        return EXIT_SUCCESS;
    } catch (const std::exception& Error) {
        Report(Error);
        return EXIT_FAILURE;
    }
}

} // namespace kemptor
