/*
 * Gives the windows shared ways to report errors, defer work and make fonts, and a base for child
 * windows that outlive a close. Deferred work runs through the error reporter, so a standard
 * exception ends in a message box and not in Qt's event loop.
 */
#include "gui/Forms.h"

#include "gui/DisplayText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>

namespace kemptor {

void ShowMessage(QWidget* Owner, std::string_view Text, QMessageBox::Icon Icon)
{
    QMessageBox Box(Icon, "Kemptorpad", DisplayText(Text), QMessageBox::Ok, Owner);
    // Otherwise Qt would guess the format, and a message with tags in it could appear as rich
    // text.
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

void ShowingErrors(QWidget* Owner, const std::function<void()>& Action) noexcept
{
    try {
        Action();
    } catch (const std::bad_alloc&) {
        // This handler has to precede the next one, as bad_alloc is a std::exception too.
        ShowMessage(Owner, "Out of memory", QMessageBox::Critical);
    } catch (const std::exception& Error) {
        ShowMessage(Owner, Error.what(), QMessageBox::Critical);
    }
}

void RunLater(QWidget* Owner, std::function<void()> Action)
{
    // Owner is also the context object: Qt drops the queued call when Owner is destroyed, so the
    // bound pointer is not used after that.
    QMetaObject::invokeMethod(Owner, std::bind_front(ShowingErrors, Owner, std::move(Action)),
                              Qt::QueuedConnection);
}

QFont MakeFont(const char* Family, QFont::StyleHint Kind, int PointSize)
{
    QFont Font(Family, PointSize);
    Font.setStyleHint(Kind);
    return Font;
}

QFont FormFont()
{
    return MakeFont("MS Sans Serif", QFont::SansSerif, 8);
}

TChildForm::TChildForm(QMdiArea* Owner, const char* Name, QSize Size)
{
    setObjectName(Name);
    setWindowTitle(Name);
    Owner->addSubWindow(this);
    setWindowIcon(Owner->windowIcon());
    resize(Size);
}

void TChildForm::closeEvent(QCloseEvent* Event)
{
    Event->ignore();
    showMinimized();
}

} // namespace kemptor
