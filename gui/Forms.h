#pragma once

// What the forms have in common.

#include <QMdiSubWindow>
#include <QMessageBox>

#include <functional>
#include <string_view>

namespace kemptor {

/// A modal box with an OK button. Owner may be null.
void ShowMessage(QWidget* Owner, std::string_view Text, QMessageBox::Icon Icon = QMessageBox::NoIcon);

/// Runs Action and shows the message of whatever it throws. No exception may pass through Qt, so all that
/// Qt calls goes through here.
void ShowingErrors(QWidget* Owner, const std::function<void()>& Action) noexcept;

/// Runs Action from the event loop, showing its errors, unless Owner is gone by then.
void RunLater(QWidget* Owner, std::function<void()> Action);

/// Makes a signal call a handler of the form, showing its errors.
template <typename TForm>
void Connect(auto* Sender, auto Signal, TForm* Form, void (TForm::*Handler)())
{
    QObject::connect(Sender, Signal, Form, [=] { ShowingErrors(Form, std::bind_front(Handler, Form)); });
}

/// A new component with this object name. It belongs to its Qt parent, and must be given one.
template <typename TComponent>
TComponent* Create(const char* Name, auto&&... Arguments)
{
    auto* const Component = new TComponent(std::forward<decltype(Arguments)>(Arguments)...);
    Component->setObjectName(Name);
    return Component;
}

/// The system's font of that kind stands in where the family is missing.
QFont MakeFont(const char* Family, QFont::StyleHint Kind, int PointSize);
QFont FormFont();

/// A window inside the main window. It lives as long as its owner: closing only minimises it.
class TChildForm : public QMdiSubWindow
{
protected:
    TChildForm(QMdiArea* Owner, const char* Name, QSize Size);

    void closeEvent(QCloseEvent* Event) override;
};

} // namespace kemptor
