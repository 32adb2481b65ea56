/*
 * Builds the dialog's controls and layouts in code and connects their signals to the form's
 * handlers. The main panel, which includes the style row, comes first, then the buttons; the tab
 * order follows once the controls exist. Most controls start without a parent and get one when a
 * layout takes them, so a new control must end up in a layout. Handlers whose signals also fire
 * for changes from code rely on the form's updating flag.
 */
#include "gui/KemptorpadOptionsForm.h"

#include "gui/DisplayText.h"
#include "gui/Forms.h"
#include "gui/Images.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace kemptor {
namespace {

constexpr int Gap = 6;

QToolButton* CreateSpeedButton(const char* Name, const char* Hint, const QIcon& Image)
{
    auto* const Button = Create<QToolButton>(Name);
    Button->setIcon(Image);
    Button->setToolTip(Hint);
    Button->setAutoRaise(true);
    // A click leaves the focus where it was, and Tab passes the button by.
    Button->setFocusPolicy(Qt::NoFocus);
    return Button;
}

/// An edit box with its up-down buttons. It takes no text but a number in its range.
QSpinBox* CreateUpDown(const char* Name, const char* EditName)
{
    auto* const UpDown = Create<QSpinBox>(Name);
    // A number set from code is held to this range as well: 120 becomes 100.
    UpDown->setRange(0, 100);
    // The line edit is a child that QSpinBox makes for itself, so it is found here rather than
    // created.
    UpDown->findChild<QLineEdit*>()->setObjectName(EditName);
    return UpDown;
}

QGroupBox* CreateGroup(const char* Name, const char* Caption, std::initializer_list<QWidget*> Controls)
{
    auto* const Group = Create<QGroupBox>(Name, Caption);
    // The layout belongs to Group, and adding a control to it makes Group the control's parent.
    auto* const Row = new QHBoxLayout(Group);
    Row->setContentsMargins(Gap, Gap, Gap, Gap);
    for (QWidget* const Control : Controls)
        Row->addWidget(Control);
    return Group;
}

} // namespace

void TKemptorpadOptionsFrm::CreateComponents()
{
    setObjectName("KemptorpadOptionsFrm");
    setWindowTitle("Kemptor options");
    setFont(FormFont());

    auto* const Column = new QVBoxLayout(this);
    Column->setContentsMargins({});
    Column->setSpacing(0);
    // The stretch of 1 gives this panel the spare height, while the button panel keeps its own.
    Column->addWidget(CreateMainPanel(), 1);
    Column->addWidget(CreateButtonPanel());

    // The panels must be built by now, since they create the controls named here. cbStyle stands
    // at the top of the dialog but comes last in this chain.
    setTabOrder(clbOptions, udPaddingCharCount);
    setTabOrder(udPaddingCharCount, udEqualAlignPosition);
    setTabOrder(udEqualAlignPosition, cbCommentRenderingStyle);
    setTabOrder(cbCommentRenderingStyle, cbStyle);
    clbOptions->setFocus();
}

QWidget* TKemptorpadOptionsFrm::CreateStyleGroup()
{
    cbStyle = Create<QComboBox>("cbStyle");
    auto* const spbAddStyle = CreateSpeedButton("spbAddStyle", "Add a style", AddImage());
    auto* const spbDeleteStyle = CreateSpeedButton("spbDeleteStyle", "Delete the style", DeleteImage());

    // Unlike currentIndexChanged, activated is the user's doing alone.
    Connect(cbStyle, &QComboBox::activated, this, &TKemptorpadOptionsFrm::cbStyleChange);
    Connect(spbAddStyle, &QToolButton::clicked, this, &TKemptorpadOptionsFrm::spbAddStyleClick);
    Connect(spbDeleteStyle, &QToolButton::clicked, this, &TKemptorpadOptionsFrm::spbDeleteStyleClick);
    return CreateGroup("gbStyle", "Style", {cbStyle, spbAddStyle, spbDeleteStyle});
}

QWidget* TKemptorpadOptionsFrm::CreateMainPanel()
{
    clbOptions = Create<QListWidget>("clbOptions");
    udPaddingCharCount = CreateUpDown("udPaddingCharCount", "ePaddingCharCount");
    udEqualAlignPosition = CreateUpDown("udEqualAlignPosition", "eEqualAlignPosition");
    cbCommentRenderingStyle = Create<QComboBox>("cbCommentRenderingStyle");
    for (const std::string_view Label : CommentRenderingStyleLabels)
        cbCommentRenderingStyle->addItem(DisplayText(Label));

    using TForm = TKemptorpadOptionsFrm;
    // A click on a check box raises both signals and stores the same values twice; itemChanged
    // also covers the space bar.
    Connect(clbOptions, &QListWidget::itemClicked, this, &TForm::clbOptionsClick);
    Connect(clbOptions, &QListWidget::itemChanged, this, &TForm::clbOptionsClick);
    // valueChanged fires for changes from code as well, which StoreCurrentStyle ignores while
    // FUpdating is set.
    Connect(udPaddingCharCount, &QSpinBox::valueChanged, this, &TForm::ePaddingCharCountChange);
    Connect(udEqualAlignPosition, &QSpinBox::valueChanged, this, &TForm::eEqualAlignPositionChange);
    Connect(cbCommentRenderingStyle, &QComboBox::activated, this, &TForm::cbCommentRenderingStyleChange);

    auto* const pMain = Create<QWidget>("pMain");
    auto* const Grid = new QGridLayout(pMain);
    // There is no bottom margin, as the button panel below brings its own.
    Grid->setContentsMargins(Gap, Gap, Gap, 0);
    Grid->setSpacing(Gap);
    // Spans rows 1 to 4, beside the three groups in rows 1 to 3. Row 4 holds nothing else and
    // takes the spare height, so those groups are not stretched.
    Grid->addWidget(CreateGroup("gbOptions", "Options", {clbOptions}), 1, 0, 4, 1);
    Grid->addWidget(CreateGroup("gbPaddingCharCount", "PaddingCharCount", {udPaddingCharCount}), 1, 1);
    Grid->addWidget(CreateGroup("gbEqualAlignPosition", "EqualAlignPosition", {udEqualAlignPosition}), 2, 1);
    Grid->addWidget(
        CreateGroup("gbCommentRenderingStyle", "Comment Rendering Style", {cbCommentRenderingStyle}), 3, 1);
    Grid->addWidget(CreateStyleGroup(), 0, 0, 1, 2);
    Grid->setRowStretch(4, 1);
    Grid->setColumnStretch(0, 1);
    return pMain;
}

QWidget* TKemptorpadOptionsFrm::CreateButtonPanel()
{
    auto* const btnOK = Create<QPushButton>("btnOK", "&OK");
    auto* const btnCancel = Create<QPushButton>("btnCancel", "&Cancel");
    // These lead straight to Qt's own slots, so they do without the error handling of Connect.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* const pButtons = Create<QWidget>("pButtons", this);
    pButtons->setMinimumHeight(41);
    auto* const Row = new QHBoxLayout(pButtons);
    Row->setContentsMargins(Gap, Gap, Gap, Gap);
    Row->setSpacing(Gap);
    Row->addStretch();
    Row->addWidget(btnOK);
    Row->addWidget(btnCancel);
    // Enter then means OK. Qt looks for the enclosing dialog during this call, so btnOK must
    // already sit in pButtons, and pButtons in the dialog.
    btnOK->setDefault(true);
    return pButtons;
}

} // namespace kemptor
