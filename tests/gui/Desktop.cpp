/*
 * Drives the program's main window as a user would, with menu actions, drops and answers to
 * dialogs. An event filter on the application notices each dialog as it is shown and hands it the
 * answer at the front of a queue. Answers must therefore be queued in the order in which the
 * dialogs open, and before the step that opens them. Start creates the window that the other
 * helpers search, and TearDown fails the test if an answer is left over. The environment is
 * prepared in main before the application object exists.
 */
#include "tests/gui/Desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>

namespace kemptor {

bool Eventually(const std::function<bool()>& Condition)
{
    return QTest::qWaitFor(Condition, 30'000);
}

Qt::DropAction Drop(QWidget& Target, const QMimeData& Data)
{
    // Sent to the window, as the system does it, so that Qt picks the widget.
    QWidget* const Window = Target.window();
    const QPoint Point = Target.mapTo(Window, QPoint(Target.width() / 2, 5));
    const Qt::DropActions Offered = Qt::CopyAction | Qt::MoveAction;
    // Both actions are offered, and Shift makes the move the proposed one. A target that wants a
    // copy has to say so itself.
    QDragEnterEvent Enter(Point, Offered, &Data, Qt::LeftButton, Qt::ShiftModifier);
    QDragMoveEvent Move(Point, Offered, &Data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent Release(Point, Offered, &Data, Qt::LeftButton, Qt::ShiftModifier);
    // The drop is sent only if the enter and the move were accepted, as in a real drag.
    for (QDropEvent* const Event : std::initializer_list<QDropEvent*>{&Enter, &Move, &Release}) {
        QApplication::sendEvent(Window->windowHandle(), Event);
        if (!Event->isAccepted())
            return Qt::IgnoreAction;
    }
    QApplication::processEvents();
    return Release.dropAction();
}

Qt::DropAction Drop(QWidget& Target, const TFileList& Files)
{
    QByteArray List;
    // Encoding keeps each byte of a name, so "%25" travels as "%2525". Slashes stay, as they
    // separate the folders.
    for (const std::filesystem::path& File : Files)
        List += "file://" + QByteArray(File.c_str()).toPercentEncoding("/") + "\r\n";
    QMimeData Data;
    Data.setData("text/uri-list", List);
    return Drop(Target, Data);
}

TDesktopTest::TDesktopTest()
{
    qApp->installEventFilter(this);
}

void TDesktopTest::TearDown()
{
    Main.reset();
    EXPECT_EQ(FAnswers.size(), 0) << "An expected dialog did not open";
}

bool TDesktopTest::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* const Dialog = Event->type() == QEvent::Show ? qobject_cast<QDialog*>(Watched) : nullptr;
    if (Dialog && FAnswers.empty()) {
        const auto* const Box = qobject_cast<QMessageBox*>(Dialog);
        ADD_FAILURE() << "Unexpected dialog: " << qPrintable(Box ? Box->text() : Dialog->windowTitle());
        // Rejecting it lets the code that waits for the dialog go on, so the test fails instead of
        // hanging.
        AnswerWhenOnTop(Dialog, &QDialog::reject);
    } else if (Dialog) {
        AnswerWhenOnTop(Dialog, FAnswers.front());
        // The pending call holds its own copy, so the answer can go now. A dialog opened from this
        // one then finds the next answer in front.
        FAnswers.pop_front();
    }
    return false;
}

// A dialog that this one has opened lives until its caller has got the result.
void TDesktopTest::AnswerWhenOnTop(QDialog* Dialog, const TAnswer& Answer)
{
    RunLater(Dialog, [=, this] {
        // While a nested dialog exists, the outer answer is put off again, so the inner one is
        // finished first.
        if (Dialog->findChild<QDialog*>())
            return AnswerWhenOnTop(Dialog, Answer);
        // Find and the casts in the answers throw on the wrong kind of dialog. Here that becomes a
        // failure, and the dialog is still closed below.
        EXPECT_NO_THROW(Answer(*Dialog));
        if (Dialog->isVisible()) {
            ADD_FAILURE() << "Still open: " << qPrintable(Dialog->windowTitle());
            Dialog->reject();
        }
    });
}

void TDesktopTest::ExpectMessage(testing::Matcher<std::string> Text, QMessageBox::Icon Icon)
{
    Expect([=](QDialog& Dialog) {
        const auto& Box = dynamic_cast<QMessageBox&>(Dialog);
        EXPECT_THAT(Box.text().toStdString(), Text);
        EXPECT_EQ(Box.icon(), Icon);
        Box.button(QMessageBox::Ok)->click();
    });
}

void TDesktopTest::ExpectFileDialog(const std::filesystem::path& Choice)
{
    Expect([=](QDialog& Dialog) {
        // A proposed file is selected in the list, and that would win over the name.
        Find<QListView>(Dialog, "listView").clearSelection();
        Find<QLineEdit>(Dialog, "fileNameEdit").setText(Choice.c_str());
        Dialog.accept();
    });
}

void TDesktopTest::ExpectQuestion(QMessageBox::StandardButton Choice)
{
    Expect([=](QDialog& Dialog) { dynamic_cast<QMessageBox&>(Dialog).button(Choice)->click(); });
}

void TDesktopTest::Start(std::string_view IniFile)
{
    // Without a text the file stays as it is, so a second Start reads what the last run has left.
    if (!IniFile.empty())
        Folder.Write("Kemptorpad.ini", IniFile);
    Main = std::make_unique<TMainForm>(Folder / "Kemptorpad");
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get(), 30'000));
    QApplication::processEvents();
}

void TDesktopTest::Quit()
{
    Trigger("actFileQuit");
    EXPECT_TRUE(Main->isHidden());
    Main.reset();
}

void TDesktopTest::Open(std::string_view Script, const std::filesystem::path& Name)
{
    ExpectFileDialog(Folder.Write(Name, Script));
    Trigger("actFileOpen");
}

std::string TDesktopTest::Save(const char* FileFormat)
{
    // Without an old file there is no question about replacing it, and one answer is enough.
    std::filesystem::remove(Folder / "saved.php");
    Trigger(FileFormat);
    ExpectFileDialog(Folder / "saved.php");
    Trigger("actFileSave");
    return Folder.Read("saved.php");
}

std::string TDesktopTest::ProposedName()
{
    std::string Name;
    Expect([&](QDialog& Dialog) {
        Name = dynamic_cast<QFileDialog&>(Dialog).selectedFiles().value(0).toStdString();
        Dialog.reject();
    });
    Trigger("actFileSave");
    return Name;
}

void TDesktopTest::DuringRun(std::function<void()> Action)
{
    // Queued, so the action runs when the run next handles events and not inside the signal;
    // single-shot, so later steps do not repeat it.
    connect(&Find<QProgressBar>(*Main, "ProgressBar"), &QProgressBar::valueChanged, this, std::move(Action),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

QMdiSubWindow* TDesktopTest::Window(const char* Caption) const
{
    for (QMdiSubWindow* const Child : Main->findChildren<QMdiSubWindow*>())
        if (Child->windowTitle() == Caption)
            return Child;
    return nullptr;
}

std::string TDesktopTest::CaptionFor(const std::filesystem::path& Name) const
{
    return "Kemptorpad 0.8 - [" + (Folder / Name).string() + "]";
}

} // namespace kemptor

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    // Qt's file dialog keeps its state in the user's folders.
    const kemptor::TTemporaryFolder Home;
    qputenv("XDG_CONFIG_HOME", Home.Path().c_str());
    qputenv("XDG_RUNTIME_DIR", Home.Path().c_str());
    // The platform is chosen when the application object is built, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The answers look for child widgets by name, which only Qt's own file dialog has.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
