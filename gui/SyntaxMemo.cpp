/*
 * Shows a script read-only with syntax colours and keeps its original bytes beside the shown text.
 * Loading decodes the bytes for display and stores them as they came; saving converts the line
 * ends of the stored bytes and does not read the editor. Scrolling, loading and moving to a line
 * lead to DoChange, which calls the owner's callback if one is set. Copying can add coloured HTML
 * to the plain text.
 */
#include "gui/SyntaxMemo.h"

#include "gui/Forms.h"
#include "platform/Files.h"

#include <QMimeData>
#include <Qsci/qscilexer.h>

namespace kemptor {
namespace {

constexpr int GutterMargin = 0;

/// X11 copies at every change of the selection, so a larger one goes as plain text alone.
constexpr qsizetype MaxRichTextSize = 1 << 20;

} // namespace

TSyntaxMemo::TSyntaxMemo() : TMemo(10)
{
    setReadOnly(true);
    setTabWidth(4);
    setSelectionForegroundColor(Qt::white);
    setSelectionBackgroundColor({10, 36, 106});
    setMarginLineNumbers(GutterMargin, true);
    SendScintilla(SCI_SETMARGINLEFT, 0, 2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The scroll bar's own signal misses scrolling by the keyboard.
    Connect(this, &TSyntaxMemo::SCN_UPDATEUI, this, &TSyntaxMemo::DoChange);
    Connect(this, &TSyntaxMemo::SCN_ZOOM, this, &TSyntaxMemo::FitGutter);
    // The viewport, not the memo around it, receives the drop events. The callback is looked up at
    // each drop, so it may be set later.
    AcceptDroppedFiles(viewport(), [this](const TFileList& FileList) {
        if (OnFilesDropped)
            OnFilesDropped(FileList);
    });
}

// A new lexer resets every style, that of the gutter too.
void TSyntaxMemo::SetParser(QsciLexer* Parser)
{
    setLexer(Parser);
    setMarginsFont(FormFont());
    setMarginsBackgroundColor(palette().button().color());
    setMarginsForegroundColor(palette().windowText().color());
    FitGutter();
}

void TSyntaxMemo::LoadFromFile(const std::filesystem::path& FileName)
{
    LoadFromBuffer(ReadWholeFile(FileName));
}

void TSyntaxMemo::LoadFromBuffer(std::string Buffer)
{
    // Has to come before the move, which takes the contents out of Buffer.
    ShowText(Buffer);
    FText = std::move(Buffer);
    FitGutter();
    DoChange();
}

void TSyntaxMemo::SaveToFile(const std::filesystem::path& FileName, TTextLineStyles Own,
                             TTextLineStyle Wanted) const
{
    WriteWholeFile(FileName, ConvertLineEnds(FText, Own, Wanted));
}

// SCN_UPDATEUI comes only with the next painting, which a minimised window does not get.
void TSyntaxMemo::SetTopLine(std::int32_t Line)
{
    // Line counts from 1, Scintilla from 0.
    setFirstVisibleLine(Line - 1);
    DoChange();
}

long TSyntaxMemo::SelStart() const
{
    // Scintilla's positions are bytes of its UTF-8 text, so the characters before the selection
    // are counted: after a single two-byte letter the position is 2 and the result 1.
    return SendScintilla(SCI_COUNTCHARACTERS, 0, SendScintilla(SCI_GETSELECTIONSTART));
}

void TSyntaxMemo::SetSelStart(long Offset)
{
    // Gives 0 for an offset past the end as well as for offset 0, so Offset tells the two apart;
    // past the end, the cursor goes to the end.
    const long Position = SendScintilla(SCI_POSITIONRELATIVE, 0, Offset);
    const bool BeyondEnd = Position == 0 && Offset > 0;
    SendScintilla(SCI_SETEMPTYSELECTION, BeyondEnd ? length() : Position);
}

QMimeData* TSyntaxMemo::toMimeData(const QByteArray& Selection, bool Rectangular) const
{
    QMimeData* const Data = TMemo::toMimeData(Selection, Rectangular);
    // SelectionAsHtml takes one run from start to end, which a rectangular selection is not. If it
    // throws, Data still has what the base class put there.
    if (lexer() && !Rectangular && Selection.size() <= MaxRichTextSize)
        ShowingErrors(window(), [&] { Data->setHtml(SelectionAsHtml()); });
    return Data;
}

QString TSyntaxMemo::SelectionAsHtml() const
{
    const long End = SendScintilla(SCI_GETSELECTIONEND);
    const long StyledLines = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETENDSTYLED));
    // Scintilla styles text only as far as it was needed, so the tail of the selection may have no
    // styles yet. Styling resumes at the start of the line where it stopped.
    if (const long Unstyled = SendScintilla(SCI_POSITIONFROMLINE, StyledLines); Unstyled < End)
        SendScintilla(SCI_COLOURISE, Unstyled, End);

    // Points into Scintilla's own buffer, so the text must not change while this is in use.
    const auto* const Shown = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    const auto StyleAt = [this](long Position) { return int(SendScintilla(SCI_GETSTYLEAT, Position)); };
    QString Html = "<meta charset=\"utf-8\"><pre style=\"font-family:'" + font().family() + "',monospace\">";
    for (long Position = SendScintilla(SCI_GETSELECTIONSTART); Position < End;) {
        const long Start = Position;
        const int Style = StyleAt(Start);
        // Gathers a run of one style. It takes at least the byte at Start, so the outer loop moves
        // on.
        while (Position < End && StyleAt(Position) == Style)
            ++Position;
        // One call fills all three places, so a %1 within the script's text is left alone.
        Html += QString("<span style=\"color:%1%2\">%3</span>")
                    .arg(lexer()->color(Style).name(), lexer()->font(Style).bold() ? ";font-weight:bold" : "",
                         QString::fromUtf8(Shown + Start, Position - Start).toHtmlEscaped());
    }
    return Html + "</pre>";
}

void TSyntaxMemo::FitGutter()
{
    // The string is only measured: up to 100 lines give "0100" and 2500 give "02500", so the zero
    // leaves a digit's width to spare and small scripts share one width.
    setMarginWidth(GutterMargin, "0" + QString::number(std::max(lines(), 100)));
}

void TSyntaxMemo::DoChange()
{
    if (OnChange)
        OnChange();
}

} // namespace kemptor
