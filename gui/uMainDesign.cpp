/*
 * Builds the fixed parts of the main window and, through ShowChild, the window list in its menu.
 * The widgets and actions that change later, such as the progress panel and the three commands
 * barred during a run, are kept in members. Window1 must exist before the first ShowChild, which
 * appends to it.
 */
#include "gui/uMain.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>

namespace kemptor {

void TMainForm::CreateClientArea()
{
    ClientArea = Create<QMdiArea>("ClientArea");
    Splitter = Create<QWidget>("Splitter");
    Splitter->setFixedWidth(3);

    ProgressBar = Create<QProgressBar>("ProgressBar");
    ProgressBar->setRange(0, 100);
    // The bar fills its panel: 41 pixels less the margins of 3 above and below leave it 35.
    ProgressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pProgressBar = Create<QWidget>("pProgressBar");
    pProgressBar->setFixedHeight(41);
    auto* const Border = new QHBoxLayout(pProgressBar);
    Border->setContentsMargins(3, 3, 3, 3);
    Border->addWidget(ProgressBar);

    setCentralWidget(new QWidget);
    centralWidget()->setFont(FormFont());
    auto* const Grid = new QGridLayout(centralWidget());
    Grid->setContentsMargins({});
    Grid->setSpacing(0);
    // Adding a widget to the grid makes it a child of the central widget, which then owns it. The
    // progress panel spans both columns of the second row, which takes no height while the panel
    // is hidden.
    Grid->addWidget(ClientArea, 0, 0);
    Grid->addWidget(Splitter, 0, 1);
    Grid->addWidget(pProgressBar, 1, 0, 1, 2);
    pProgressBar->hide();
}

void TMainForm::CreateFileMenu()
{
    setMenuBar(Create<QMenuBar>("MainMenu1"));
    auto* const N1 = Create<QMenu>("N1", "&File", this);
    menuBar()->addMenu(N1);
    actFileOpen =
        AddCommand(N1, "actFileOpen", "&Open", &TMainForm::actFileOpenExecute, Qt::CTRL | Qt::Key_O);
    actFileReload = AddCommand(N1, "actFileReload", "&Reload", &TMainForm::actFileReloadExecute, Qt::Key_F5);
    AddCommand(N1, "actFileSave", "&Save", &TMainForm::actFileSaveExecute, Qt::CTRL | Qt::Key_S);
    N1->addSeparator()->setObjectName("N2");
    CreateFileFormatMenu(N1);
    actFileOptions = AddCommand(N1, "actFileOptions", "O&ptions", &TMainForm::actFileOptionsExecute,
                                Qt::CTRL | Qt::Key_F7);
    N1->addSeparator()->setObjectName("N3");
    AddCommand(N1, "actFileQuit", "&Quit", &TMainForm::actFileQuitExecute);
}

void TMainForm::CreateFileFormatMenu(QMenu* Owner)
{
    FileFormats = new QActionGroup(this);
    // GetFileFormat turns an item's position into a TTextLineStyle, so the order of the captions
    // must follow that type.
    for (const QString Caption : {"DOS", "Mac", "Unix"}) {
        QAction* const Item = FileFormats->addAction(Caption);
        Item->setObjectName("mnuFileFormat" + Caption);
        Item->setCheckable(true);
    }
    // An action group is exclusive by default, so one item is checked from here on and
    // GetFileFormat does not get -1 from indexOf.
    FileFormats->actions().at(tlsDos)->setChecked(true);

    auto* const mnuFileFormat = Create<QMenu>("mnuFileFormat", "&File format", Owner);
    mnuFileFormat->addActions(FileFormats->actions());
    Owner->addMenu(mnuFileFormat);
}

void TMainForm::CreateWindowMenu()
{
    Window1 = Create<QMenu>("Window1", "&Window", this);
    menuBar()->addMenu(Window1);
    AddCommand(Window1, "Cascade1", "&Cascade", &TMainForm::Cascade1Click);
    AddCommand(Window1, "aWindowTileHorizontaly", "Tile Horizontaly",
               &TMainForm::aWindowTileHorizontalyExecute);
    AddCommand(Window1, "ilevertically1", "Tile &vertically", &TMainForm::ilevertically1Click);
    Window1->addSeparator();
}

QAction* TMainForm::AddCommand(QMenu* Menu, const char* Name, const char* Caption,
                               void (TMainForm::*Handler)(), const QKeySequence& Shortcut)
{
    auto* const Action = Create<QAction>(Name, Caption, this);
    Action->setShortcut(Shortcut);
    Connect(Action, &QAction::triggered, this, Handler);
    Menu->addAction(Action);
    return Action;
}

// Also lists it in the window menu.
void TMainForm::ShowChild(TChildForm* Child, const char* Caption)
{
    Child->setWindowTitle(Caption);
    Child->show();

    QAction* const Item =
        Window1->addAction(QString("&%1 %2").arg(ClientArea->subWindowList().size()).arg(Caption));
    Item->setCheckable(true);
    // A click toggles a checkable item by itself, so the mark is set anew from the current window
    // each time the menu opens. Child is the context object, which ends the connection when that
    // window is destroyed.
    connect(Window1, &QMenu::aboutToShow, Child,
            [this, Item, Child] { Item->setChecked(ClientArea->currentSubWindow() == Child); });
    connect(Item, &QAction::triggered, Child, [this, Child] {
        if (Child->isMinimized())
            Child->showNormal();
        ClientArea->setActiveSubWindow(Child);
    });
}

} // namespace kemptor
