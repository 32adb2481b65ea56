#pragma once

#include <QDialog>

namespace kemptor {

/// The base of the dialogs whose texts go through the translation hooks.
class TGNUGetTextForm : public QDialog
{
public:
    explicit TGNUGetTextForm(QWidget* Owner) : QDialog(Owner) { setObjectName("GNUGetTextForm"); }
};

} // namespace kemptor
