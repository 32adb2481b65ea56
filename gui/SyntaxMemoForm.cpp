/*
 * Joins an editor to its window and narrows the editor's general change event to the one case in
 * which its first visible line moved.
 */
#include "gui/SyntaxMemoForm.h"

namespace kemptor {

TSyntaxMemoFrm::TSyntaxMemoFrm(QMdiArea* Owner) : TChildForm(Owner, "SyntaxMemoFrm", {663, 434})
{
    setWidget(SyntaxMemo);
    SyntaxMemo->SetParser(SyntaxMemoParser1);
    SyntaxMemo->OnChange = std::bind_front(&TSyntaxMemoFrm::SyntaxMemoChange, this);
    SyntaxMemo->OnFilesDropped = std::bind_front(&TSyntaxMemoFrm::SyntaxMemoFilesDropped, this);
    AcceptDroppedFiles(this, SyntaxMemo->OnFilesDropped);
}

void TSyntaxMemoFrm::SyntaxMemoFilesDropped(const TFileList& FileList)
{
    if (OnFileDropped)
        for (const std::filesystem::path& FileName : FileList)
            OnFileDropped(*this, FileName);
}

void TSyntaxMemoFrm::SyntaxMemoChange()
{
    if (SyntaxMemo->TopLine() == FLastTopLine)
        return;
    // Stored before the event goes out, so that a handler that scrolls this editor back to the
    // same line ends at the test above.
    FLastTopLine = SyntaxMemo->TopLine();
    if (OnTopLineChange)
        OnTopLineChange(*this);
}

} // namespace kemptor
