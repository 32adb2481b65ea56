#pragma once

#include <Qsci/qsciscintilla.h>

#include <string_view>

namespace kemptor {

/// A plain editor in a fixed-width font, which takes a text of many megabytes at once.
class TMemo : public QsciScintilla
{
public:
    explicit TMemo(int PointSize);

    /// Replaces the whole text and goes to its start. The bytes are decoded by DisplayUtf8, and a control
    /// character other than TAB and the line breaks is drawn as ".".
    void ShowText(std::string_view Bytes);

    static QFont FixedFont(int PointSize);
};

} // namespace kemptor
