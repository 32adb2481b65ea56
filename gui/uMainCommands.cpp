#include "gui/uMain.h"

#include "gui/DisplayText.h"
#include "gui/KemptorpadOptionsForm.h"
#include "gui/Placement.h"
#include "platform/Files.h"

#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QProgressBar>
#include <QScopeGuard>

#include <sstream>

namespace kemptor {
namespace {

/// The place of the user in a document window.
class TView
{
public:
    explicit TView(TSyntaxMemo& Memo) : FMemo(Memo), FTopLine(Memo.TopLine()), FSelStart(Memo.SelStart()) {}

    void Restore() const
    {
        FMemo.SetTopLine(FTopLine);
        FMemo.SetSelStart(FSelStart);
    }

private:
    TSyntaxMemo& FMemo;
    std::int32_t FTopLine;
    long FSelStart;
};

/// Empty when the user cancels.
std::filesystem::path AskFileName(QFileDialog& Dialog)
{
    return Dialog.exec() == QDialog::Accepted ? Dialog.selectedFiles().value(0).toStdString() : "";
}

} // namespace

void TMainForm::LoadFile(const std::filesystem::path& FileName)
{
    if (FRunning || isHidden())
        return;
    FLastFile = FileName;
    // Qt takes a single "[*]" for the place of its mark of modification.
    setWindowTitle(
        DisplayText(Format("Kemptorpad 0.8 - [%s]", {FileName.native()})).replace("[*]", "[*][*]"));
    FOriginalFrm->SyntaxMemo->LoadFromFile(FileName);

    SetRunning(true);
    const QScopeGuard EndOfRun([this] { SetRunning(false); });
    const std::string& Script = FOriginalFrm->SyntaxMemo->Text();
    const TTextLineStyles LineEnds = FindLineEnds(Script);
    std::ostringstream Formatted;
    FKemptor.LoadFromBuffer(Script);
    FKemptor.Execute(Formatted);

    FResultFrm->SyntaxMemo->LoadFromBuffer(std::move(Formatted).str());
    FResultSource = FileName;
    FSourceLineEnds = LineEnds;
    if (FTokenFrm && FTokenFrm->isVisible())
        FTokenFrm->ShowTokens(FKemptor.Tokenizer().Tokens());
}

// Events are handled during a run, and the formatter is not re-entrant.
void TMainForm::SetRunning(bool Running)
{
    FRunning = Running;
    for (QAction* const Action : {actFileOpen, actFileReload, actFileOptions})
        Action->setEnabled(!Running);
    setAcceptDrops(!Running);
    if (Running)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    pProgressBar->setVisible(Running);
}

void TMainForm::actFileOpenExecute()
{
    QFileDialog OpenDialog(this, "Open");
    OpenDialog.setObjectName("OpenDialog");
    OpenDialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own patterns follow each label, unseen: its "*.*" would miss a name without a dot.
    OpenDialog.setOption(QFileDialog::HideNameFilterDetails);
    OpenDialog.setNameFilters({"PHP files (*.php;*.php3) (*.php *.php3)", "All files (*.*) (*)"});
    if (const std::filesystem::path FileName = AskFileName(OpenDialog); !FileName.empty())
        LoadFile(FileName);
}

void TMainForm::actFileReloadExecute()
{
    if (!FileExists(FLastFile))
        return;
    const TView Original(*FOriginalFrm->SyntaxMemo);
    const TView Result(*FResultFrm->SyntaxMemo);
    LoadFile(FLastFile);
    Original.Restore();
    Result.Restore();
}

void TMainForm::actFileSaveExecute()
{
    // During a run, and after one that failed, "After..." holds another script than the last file does.
    const std::filesystem::path Proposed = FileExists(FLastFile) ? FResultSource : FLastFile;

    QFileDialog SaveDialog(this, "Save As");
    SaveDialog.setObjectName("SaveDialog");
    SaveDialog.setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog.selectFile(DisplayText(Proposed.native()));
    std::filesystem::path FileName = AskFileName(SaveDialog);
    if (FileName.empty())
        return;

    // The dialog cannot spell a name that is not UTF-8, and so has not asked about that file.
    if (FileName != Proposed && FileName == DisplayUtf8(Proposed.native())) {
        const QString Question =
            DisplayText(Proposed.filename().native()) + " already exists.\nDo you want to replace it?";
        if (FileExists(Proposed) && QMessageBox::question(this, "Save As", Question) != QMessageBox::Yes)
            return;
        FileName = Proposed;
    }
    FResultFrm->SyntaxMemo->SaveToFile(FileName, FSourceLineEnds, GetFileFormat());
}

void TMainForm::actFileOptionsExecute()
{
    if (TKemptorpadOptionsFrm(this).Execute(FKemptor, FSettingsList))
        actFileReloadExecute();
}

void TMainForm::Cascade1Click()
{
    CascadeWindows(*ClientArea, RoomForWindows());
}

// "Horizontal" is said of the tiles, which lie one above the other.
void TMainForm::aWindowTileHorizontalyExecute()
{
    TileWindows(*ClientArea, RoomForWindows(), Qt::Vertical);
}

void TMainForm::ilevertically1Click()
{
    TileWindows(*ClientArea, RoomForWindows(), Qt::Horizontal);
}

// The progress panel is not taken off, or windows arranged during a run would leave a gap after it.
QSize TMainForm::RoomForWindows() const
{
    return {ClientArea->width(), centralWidget()->height()};
}

void TMainForm::TopLineChanged(TSyntaxMemoFrm& Sender)
{
    const TSyntaxMemoFrm* const Other = &Sender == FResultFrm ? FOriginalFrm : FResultFrm;
    Other->SyntaxMemo->SetTopLine(Sender.SyntaxMemo->TopLine());
}

void TMainForm::KemptorProgress(std::uint8_t PercentComplete)
{
    ProgressBar->setValue(PercentComplete);
    QApplication::processEvents();
}

TTextLineStyle TMainForm::GetFileFormat() const
{
    return TTextLineStyle(FileFormats->actions().indexOf(FileFormats->checkedAction()));
}

} // namespace kemptor
