#pragma once

#include "gui/Forms.h"
#include "gui/SyntaxMemo.h"
#include "gui/SyntaxMemoParser.h"

namespace kemptor {

class TSyntaxMemoFrm;
using TFileDroppedEvent = std::function<void(TSyntaxMemoFrm& Sender, const std::filesystem::path& FileName)>;

/// A document window: "Before..." or "After...".
class TSyntaxMemoFrm final : public TChildForm
{
public:
    explicit TSyntaxMemoFrm(QMdiArea* Owner);

    TSyntaxMemo* const SyntaxMemo = Create<TSyntaxMemo>("SyntaxMemo");
    TSyntaxMemoParser* const SyntaxMemoParser1 = Create<TSyntaxMemoParser>("SyntaxMemoParser1", SyntaxMemo);

    /// Once for each file dropped on the window or its editor, in order. An error ends that drop.
    TFileDroppedEvent OnFileDropped;
    /// When the first visible line is another than the one last reported.
    std::function<void(TSyntaxMemoFrm& Sender)> OnTopLineChange;

private:
    void SyntaxMemoFilesDropped(const TFileList& FileList);
    void SyntaxMemoChange();

    std::int32_t FLastTopLine = 0;
};

} // namespace kemptor
