#include "gui/Memo.h"

#include "gui/DisplayText.h"
#include "gui/Forms.h"

namespace kemptor {

TMemo::TMemo(int PointSize)
{
    setUtf8(true);
    setFont(FixedFont(PointSize));
    setMarginWidth(1, 0);
    setScrollWidth(1);
    setScrollWidthTracking(true);
    SendScintilla(SCI_SETCONTROLCHARSYMBOL, '.');
    // While annotations may show, each inserted line is wrapped at once instead of when there is time.
    setAnnotationDisplay(AnnotationHidden);
    // QScintilla's own listener would count the characters of the whole text at each change.
    SendScintilla(SCI_SETMODEVENTMASK, 0);
}

void TMemo::ShowText(std::string_view Bytes)
{
    const std::string Shown = DisplayUtf8(Bytes);
    const bool WasReadOnly = isReadOnly();
    SendScintilla(SCI_SETREADONLY, false);
    SendScintilla(SCI_SETUNDOCOLLECTION, false);
    SendScintilla(SCI_CLEARALL);
    // Unlike setText, this does not stop at a NUL.
    SendScintilla(SCI_APPENDTEXT, Shown.size(), Shown.data());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, true);
    SendScintilla(SCI_SETREADONLY, WasReadOnly);
    SendScintilla(SCI_SETXOFFSET, 0);
    setScrollWidth(1);
}

QFont TMemo::FixedFont(int PointSize)
{
    return MakeFont("Courier New", QFont::Monospace, PointSize);
}

} // namespace kemptor
