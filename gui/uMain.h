#pragma once

#include "Core/Tools/Kemptor/SettingsList.h"
#include "gui/SyntaxMemoForm.h"
#include "gui/TokenForm.h"

#include <QMainWindow>

class QActionGroup;
class QProgressBar;

namespace kemptor {

class TIniFile;

/// The main window. It reads its INI file when it is first shown and writes it when it closes; the styles
/// are saved when it is destroyed. Every failure is shown in a message box.
class TMainForm final : public QMainWindow
{
public:
    /// The INI file and the folder "Configs" lie beside Program, which itself need not exist.
    explicit TMainForm(std::filesystem::path Program);
    ~TMainForm() override;

    void setVisible(bool Visible) override;

private:
    // uMainDesign.cpp
    void CreateClientArea();
    void CreateFileMenu();
    void CreateFileFormatMenu(QMenu* Owner);
    void CreateWindowMenu();
    QAction* AddCommand(QMenu* Menu, const char* Name, const char* Caption, void (TMainForm::*Handler)(),
                        const QKeySequence& Shortcut = {});
    void ShowChild(TChildForm* Child, const char* Caption);

    // uMain.cpp: start-up and shutdown
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void FormResize() { aWindowTileHorizontalyExecute(); }
    TSyntaxMemoFrm* CreateDocumentWindow(const char* Caption);
    void ReadBounds(const TIniFile& IniFile);
    std::filesystem::path IniFileName() const;

    // uMainCommands.cpp
    /// Does nothing during a run, or once the window is closed.
    void LoadFile(const std::filesystem::path& FileName);
    void SetRunning(bool Running);
    void actFileOpenExecute();
    void actFileReloadExecute();
    void actFileSaveExecute();
    void actFileOptionsExecute();
    void actFileQuitExecute() { close(); }
    void Cascade1Click();
    void aWindowTileHorizontalyExecute();
    void ilevertically1Click();
    void FileDropped(const std::filesystem::path& FileName) { LoadFile(FileName); }
    void TopLineChanged(TSyntaxMemoFrm& Sender);
    void KemptorProgress(std::uint8_t PercentComplete);
    TTextLineStyle GetFileFormat() const;
    QSize RoomForWindows() const;

    QMdiArea* ClientArea = nullptr;
    QWidget* pProgressBar = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QWidget* Splitter = nullptr;
    QMenu* Window1 = nullptr;
    QAction* actFileOpen = nullptr;
    QAction* actFileReload = nullptr;
    QAction* actFileOptions = nullptr;
    /// Item i stands for TTextLineStyle i.
    QActionGroup* FileFormats = nullptr;

    const std::filesystem::path FProgram;
    /// Before the formatter, so that it outlives what may refer to its styles.
    TKemptorpadSettingsList FSettingsList;
    TKemptorpad FKemptor;
    /// The file last asked for, whether it could be loaded or not.
    std::filesystem::path FLastFile;
    /// The file that the text of "After..." was made from, and its line ends.
    std::filesystem::path FResultSource;
    TTextLineStyles FSourceLineEnds;
    TSyntaxMemoFrm* FOriginalFrm = nullptr;
    TSyntaxMemoFrm* FResultFrm = nullptr;
    /// Null unless the INI file asks for it.
    TTokenFrm* FTokenFrm = nullptr;
    bool FRunning = false;
};

} // namespace kemptor
