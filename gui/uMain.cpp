/*
 * Takes the main window through its life, from construction to destruction, with a Form method for
 * each stage. The constructor builds the menus and the client area; the first showing adds the
 * child windows and the remembered options, and only then queues the loading of the last file.
 * Closing writes back what FormShow and ReadBounds read. The stages run inside ShowingErrors,
 * except for the tiling after a resize.
 */
#include "gui/uMain.h"

#include "gui/Images.h"
#include "gui/Placement.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <QActionGroup>
#include <QCloseEvent>

namespace kemptor {
namespace {

// FormClose writes under the names that FormShow and ReadBounds read, so a changed name loses the
// remembered value.
constexpr std::string_view OptionsSection = "Options";
constexpr std::string_view StyleKey = "Settings";
constexpr std::string_view FileFormatKey = "FileFormat";

constexpr std::string_view BoundsSection = "MainForm";
constexpr std::string_view LeftKey = "Left";
constexpr std::string_view WidthKey = "Width";
constexpr std::string_view TopKey = "Top";
constexpr std::string_view HeightKey = "Height";

constexpr std::string_view SettingsSection = "Settings";
constexpr std::string_view LastFileKey = "LastFile";

} // namespace

TMainForm::TMainForm(std::filesystem::path Program) : FProgram(std::move(Program))
{
    setObjectName("MainForm");
    setWindowTitle("Kemptorpad");
    setWindowIcon(ProgramImage());
    // ReadBounds falls back on this position, and on this width or height if just one of them is
    // remembered.
    move(73, 65);
    resize(586, 477);
    // CreateFileMenu installs the menu bar that CreateWindowMenu adds to, so it comes first.
    CreateClientArea();
    CreateFileMenu();
    CreateWindowMenu();
    AcceptDroppedFiles(this, [this](const TFileList& FileList) {
        for (const std::filesystem::path& FileName : FileList)
            FileDropped(FileName);
    });
    ShowingErrors(nullptr, [this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    ShowingErrors(nullptr, [this] { FormDestroy(); });
}

// In showEvent it would be too late to decide whether the window is maximised.
void TMainForm::setVisible(bool Visible)
{
    // FOriginalFrm is null until FormShow has created it, so hiding the window and showing it
    // again does not repeat the start-up.
    const bool FirstTime = Visible && !FOriginalFrm;
    if (FirstTime)
        ShowingErrors(nullptr, [this] { FormShow(); });
    QMainWindow::setVisible(Visible);
    if (FirstTime) {
        aWindowTileHorizontalyExecute();
        ClientArea->setActiveSubWindow(FOriginalFrm);
    }
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    ShowingErrors(this, [this] { FormClose(); });
    Event->accept();
}

void TMainForm::resizeEvent(QResizeEvent* Event)
{
    QMainWindow::resizeEvent(Event);
    FormResize();
}

void TMainForm::FormCreate()
{
    FKemptor.OnProgress = [this](TKemptor& /*Sender*/, std::uint8_t Percent) { KemptorProgress(Percent); };
    FSettingsList.LoadFromDirectory(FProgram.parent_path() / "Configs");
}

void TMainForm::FormShow()
{
    const TIniFile IniFile(IniFileName());
    if (IniFile.ReadBool("Debug", "ShowTokens", false)) {
        FTokenFrm = new TTokenFrm(ClientArea);
        ShowChild(FTokenFrm, "Tokens...");
    }
    Splitter->setVisible(FTokenFrm != nullptr);
    FResultFrm = CreateDocumentWindow("After...");
    FOriginalFrm = CreateDocumentWindow("Before...");

    // An unknown caption leaves the formatter's settings as they are.
    if (const auto* Style = FSettingsList.FindByCaption(IniFile.ReadString(OptionsSection, StyleKey, "")))
        FKemptor.Settings().Assign(*Style);
    const auto FileFormat = TTextLineStyle(IniFile.ReadInteger(OptionsSection, FileFormatKey, tlsDos));
    // value() gives null for an index out of range: a stored 7 checks nothing, and the DOS item
    // from CreateFileFormatMenu stays checked.
    if (QAction* const Item = FileFormats->actions().value(FileFormat))
        Item->setChecked(true);
    ReadBounds(IniFile);

    // A run needs the window for its progress bar, and the event loop to end the program if it is closed.
    FLastFile = IniFile.ReadString(SettingsSection, LastFileKey, "");
    RunLater(this, [this] {
        // A file that has gone is passed over, but its name stays in FLastFile and is written back
        // at closing.
        if (FileExists(FLastFile))
            LoadFile(FLastFile);
    });
}

void TMainForm::FormClose()
{
    TIniFile IniFile(IniFileName());
    IniFile.WriteString(SettingsSection, LastFileKey, FLastFile.native());
    IniFile.WriteInteger(BoundsSection, LeftKey, x());
    IniFile.WriteInteger(BoundsSection, WidthKey, width());
    IniFile.WriteInteger(BoundsSection, TopKey, y());
    IniFile.WriteInteger(BoundsSection, HeightKey, height());
    IniFile.WriteInteger(OptionsSection, FileFormatKey, GetFileFormat());
    IniFile.WriteString(OptionsSection, StyleKey, FKemptor.Settings().Caption);
    IniFile.UpdateFile();
}

void TMainForm::FormDestroy()
{
    FSettingsList.SaveAll();
}

TSyntaxMemoFrm* TMainForm::CreateDocumentWindow(const char* Caption)
{
    auto* const Window = new TSyntaxMemoFrm(ClientArea);
    Window->OnFileDropped = [this](TSyntaxMemoFrm& /*Sender*/, const auto& Name) { FileDropped(Name); };
    Window->OnTopLineChange = std::bind_front(&TMainForm::TopLineChanged, this);
    ShowChild(Window, Caption);
    return Window;
}

// Until a size is remembered the window is maximised, which the largest size stands for.
void TMainForm::ReadBounds(const TIniFile& IniFile)
{
    const auto Read = [&](std::string_view Key, int Default) {
        return IniFile.ReadInteger(BoundsSection, Key, Default);
    };
    const bool Remembered = Read(WidthKey, 0) > 0 || Read(HeightKey, 0) > 0;
    // With a Width of 800 and no Height, the size asked for is 800 by 477, the height from the
    // constructor.
    RestoreBounds(*this, {Read(LeftKey, x()), Read(TopKey, y())},
                  Remembered ? QSize(Read(WidthKey, width()), Read(HeightKey, height())) : maximumSize());
}

std::filesystem::path TMainForm::IniFileName() const
{
    // replace_extension changes the path in place, hence the copy: /opt/pad gives /opt/pad.ini.
    return std::filesystem::path(FProgram).replace_extension(".ini");
}

} // namespace kemptor
