#pragma once

#include "gui/uMain.h"
#include "tests/support/TemporaryFolder.h"

#include <QDialog>
#include <QMimeData>
#include <QTest>
#include <gmock/gmock.h>

#include <deque>

namespace kemptor {

/// Throws when there is no such component.
template <typename TComponent>
TComponent& Find(const QObject& Form, const char* Name)
{
    auto* const Component = dynamic_cast<TComponent*>(Form.findChild<QObject*>(Name));
    return Component ? *Component : throw std::logic_error(std::string("No component ") + Name);
}

/// Handles events until the condition holds; false if it does not within a long time.
bool Eventually(const std::function<bool()>& Condition);

/// Drags the data onto Target, proposing a move, and drops it. Returns the action that the source is told.
Qt::DropAction Drop(QWidget& Target, const QMimeData& Data);
Qt::DropAction Drop(QWidget& Target, const TFileList& Files);

/// The program in a temporary folder, and a user who answers its dialogs. A dialog that is not expected
/// fails the test, and so does an expected one that never opens.
class TDesktopTest : public testing::Test, private QObject
{
protected:
    using TAnswer = std::function<void(QDialog& Dialog)>;

    TDesktopTest();
    void TearDown() override;

    /// The next dialog to open gets this answer, which must close it.
    void Expect(TAnswer Answer) { FAnswers.push_back(std::move(Answer)); }
    void ExpectMessage(testing::Matcher<std::string> Text, QMessageBox::Icon Icon = QMessageBox::Critical);
    void ExpectFileDialog(const std::filesystem::path& Choice);
    void ExpectQuestion(QMessageBox::StandardButton Choice);

    /// An INI file is written first, if one is given.
    void Start(std::string_view IniFile = {});
    void Quit();
    void Trigger(const char* Action) const { Find<QAction>(*Main, Action).trigger(); }
    /// Writes the file and opens it by the dialog.
    void Open(std::string_view Script, const std::filesystem::path& Name = "script.php");
    /// Saves to a new file, with the line ends of this menu item, and returns its content.
    std::string Save(const char* FileFormat);
    /// The name that Save proposes; the dialog is cancelled.
    std::string ProposedName();
    /// Action is run by the event loop in the middle of the next run.
    void DuringRun(std::function<void()> Action);

    /// Null when there is none.
    QMdiSubWindow* Window(const char* Caption) const;
    TSyntaxMemo& Before() const { return Find<TSyntaxMemo>(*Window("Before..."), "SyntaxMemo"); }
    TSyntaxMemo& After() const { return Find<TSyntaxMemo>(*Window("After..."), "SyntaxMemo"); }
    std::string Caption() const { return Main->windowTitle().toStdString(); }
    std::string CaptionFor(const std::filesystem::path& Name) const;

    TTemporaryFolder Folder;
    std::unique_ptr<TMainForm> Main;

private:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void AnswerWhenOnTop(QDialog* Dialog, const TAnswer& Answer);

    std::deque<TAnswer> FAnswers;
};

} // namespace kemptor
