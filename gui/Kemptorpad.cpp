#include "gui/uMain.h"
#include "platform/Files.h"

#include <QApplication>

#include <csignal>

int main(int /*argc*/, char* argv[])
{
    // A closed pipe and a file that may not grow are then failures to write like any other.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    // The program takes no arguments, not even those of Qt.
    int ArgumentCount = 1;
    const QApplication Application(ArgumentCount, argv);
    int ExitCode = EXIT_FAILURE;
    kemptor::ShowingErrors(nullptr, [&ExitCode] {
        kemptor::TMainForm MainForm(kemptor::ProgramFile());
        MainForm.show();
        ExitCode = QApplication::exec();
    });
    return ExitCode;
}
