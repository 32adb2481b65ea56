#pragma once

#include <Qsci/qscilexerhtml.h>

namespace kemptor {

/// The highlighting of PHP and of the HTML around it: one font, on white whatever the desktop's theme.
class TSyntaxMemoParser final : public QsciLexerHTML
{
public:
    explicit TSyntaxMemoParser(QWidget* Editor);

    const char* keywords(int Set) const override;
    QString description(int Style) const override;
    QColor defaultColor(int Style) const override;
    QColor defaultPaper(int /*Style*/) const override { return Qt::white; }
    QFont defaultFont(int Style) const override;
};

} // namespace kemptor
