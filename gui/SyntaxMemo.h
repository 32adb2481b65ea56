#pragma once

#include "gui/FileDrop.h"
#include "gui/LineEnds.h"
#include "gui/Memo.h"

namespace kemptor {

/// The read-only view of a script. It keeps the bytes that it was given, apart from what it shows of them.
class TSyntaxMemo final : public TMemo
{
public:
    TSyntaxMemo();

    /// The editor takes no ownership of the rules.
    void SetParser(QsciLexer* Parser);

    const std::string& Text() const { return FText; }
    /// Throws EReadError, and keeps its text then.
    void LoadFromFile(const std::filesystem::path& FileName);
    void LoadFromBuffer(std::string Buffer);
    /// Changes nothing but the line ends, by ConvertLineEnds. Throws EWriteError; the file is then as it was.
    void SaveToFile(const std::filesystem::path& FileName, TTextLineStyles Own, TTextLineStyle Wanted) const;

    /// The first visible line, counted from 1. Setting it scrolls no further than the text allows.
    std::int32_t TopLine() const { return firstVisibleLine() + 1; }
    void SetTopLine(std::int32_t Line);

    /// In characters. Setting it leaves the caret there, or at the end, with no selection and no scrolling.
    long SelStart() const;
    void SetSelStart(long Offset);

    /// After any change of the text, the caret, the selection or the scroll position.
    std::function<void()> OnChange;
    TFileDropEvent OnFilesDropped;

private:
    QMimeData* toMimeData(const QByteArray& Selection, bool Rectangular) const override;
    QString SelectionAsHtml() const;
    void FitGutter();
    void DoChange();

    std::string FText;
};

} // namespace kemptor
