#include "gui/uMain.h"
#include "platform/Files.h"

#include <QApplication>

int main(int /*argc*/, char* argv[])
{
    kemptor::IgnoreWriteSignals();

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
