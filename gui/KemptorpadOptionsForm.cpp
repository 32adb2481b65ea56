/*
 * Lets the user edit, add and delete styles in a dialog whose controls show one style at a time.
 * Selecting a style fills the controls from it, and a change in a control writes all of them back
 * to the selected style. The combo box and the settings list must stay in step, as an index in one
 * is used in the other. The pointers to the formatter and the list are null until Execute sets
 * them, so no style may be selected before that.
 */
#include "gui/KemptorpadOptionsForm.h"

#include "gui/DisplayText.h"
#include "gui/Forms.h"

#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSpinBox>

namespace kemptor {
namespace {

constexpr QSize DesignSize(488, 313);

/// Default when the user cancels.
std::string InputBox(QWidget* Owner, std::string_view Caption, std::string_view Prompt,
                     std::string_view Default)
{
    bool Confirmed = false;
    const QString Text = QInputDialog::getText(Owner, DisplayText(Caption), DisplayText(Prompt),
                                               QLineEdit::Normal, DisplayText(Default), &Confirmed);
    // The caller cannot tell cancelling from accepting the default.
    return Confirmed ? Text.toStdString() : std::string(Default);
}

} // namespace

TKemptorpadOptionsFrm::TKemptorpadOptionsFrm(QWidget* Owner) : TGNUGetTextForm(Owner)
{
    // FormCreate fills the list that this creates, and the sizes below depend on the filled list.
    CreateComponents();
    FormCreate();

    // A wider font gets a larger dialog, not clipped captions.
    clbOptions->setMinimumWidth(clbOptions->sizeHintForColumn(0) + 2 * clbOptions->frameWidth() +
                                clbOptions->verticalScrollBar()->sizeHint().width());
    // The larger of each dimension counts: a hint of 520 by 300 gives 520 by 313.
    setFixedSize(minimumSizeHint().expandedTo(DesignSize));
}

void TKemptorpadOptionsFrm::FormCreate()
{
    TranslateComponent(*this, "");
    for (const TKemptorOption Option : KemptorOptions) {
        auto* const Item = new QListWidgetItem(DisplayText(EnumNameToWords(OptionName(Option), ' ')));
        // Setting a state gives the item its check box. Done before the item joins the list, it
        // raises no itemChanged.
        Item->setCheckState(Qt::Unchecked);
        clbOptions->addItem(Item);
    }
}

bool TKemptorpadOptionsFrm::Execute(TKemptorpad& Kemptor, TKemptorpadSettingsList& SettingsList)
{
    FKemptor = &Kemptor;
    FSettingsList = &SettingsList;
    for (std::int32_t Index = 0; Index < SettingsList.Count(); ++Index)
        cbStyle->addItem(DisplayText(SettingsList.GetItem(Index).Caption));
    // Qt selects the first item added to an empty box. Where the formatter's style is not in the
    // list, the -1 undoes that.
    SelectStyle(IndexOfStyle(Kemptor.Settings().Caption));

    // exec blocks until the dialog closes, so this is queued first and runs in exec's own event
    // loop.
    RunLater(this, [this] { FormShow(); });
    if (exec() != Accepted)
        return false;
    StoreCurrentStyle();
    if (TKemptorpadSettings* const Selected = GetSelectedSettings())
        Kemptor.SetSettings(*Selected);
    return true;
}

void TKemptorpadOptionsFrm::FormShow()
{
    if (cbStyle->count() == 0)
        spbAddStyleClick();
}

void TKemptorpadOptionsFrm::cbStyleChange()
{
    // The box has already moved on, but the controls still hold the values of the style before.
    // They go to FCurrentSettings, not to the newly selected style.
    StoreSettings(FCurrentSettings);
    SelectStyle(cbStyle->currentIndex());
}

void TKemptorpadOptionsFrm::spbAddStyleClick()
{
    const std::string Name = InputBox(this, _("New code ruleset"),
                                      _("Please enter the name of your Kemptor ruleset"), _("Untitled"));
    if (IndexOfStyle(Name) >= 0)
        return ShowMessage(this, _("A style exists with this name !"), QMessageBox::Critical);
    cbStyle->addItem(DisplayText(FSettingsList->AddStyle(Name).Caption));
    SelectStyle(cbStyle->count() - 1);
}

void TKemptorpadOptionsFrm::spbDeleteStyleClick()
{
    if (const std::int32_t Index = cbStyle->currentIndex(); Index >= 0) {
        // Compared by address: the formatter must let go of this very object before Delete removes
        // it.
        if (&FKemptor->Settings() == GetSelectedSettings())
            FKemptor->DetachSettings();
        // Makes FCurrentSettings null while the style still exists, so that a later cbStyleChange
        // does not write through a stale pointer.
        SelectStyle(-1);
        FSettingsList->Delete(Index);
        cbStyle->removeItem(Index);
    }
    if (cbStyle->count() == 0) {
        ShowMessage(this, _("There is no defined style, you must create one now."));
        // No name is taken and cancelling gives the default one, so this adds a style.
        spbAddStyleClick();
    }
}

void TKemptorpadOptionsFrm::ShowSettings(const TKemptorpadSettings* Settings)
{
    if (!Settings)
        return;
    // setValue and setCheckState signal at once, and the new style is already selected. Without
    // the flag, the change of PaddingCharCount would store the previous style's
    // EqualAlignPosition, still in its control, in the new one.
    const QScopedValueRollback Updating(FUpdating, true);
    const int Rendering = Settings->CommentRenderingStyle;
    // A value beyond the labels shows as no selection, and StoreSettings then leaves it as it is.
    cbCommentRenderingStyle->setCurrentIndex(Rendering < cbCommentRenderingStyle->count() ? Rendering : -1);
    udPaddingCharCount->setValue(Settings->PaddingCharCount);
    udEqualAlignPosition->setValue(Settings->EqualAlignPosition);
    for (const TKemptorOption Option : KemptorOptions)
        clbOptions->item(Option)->setCheckState(Settings->FormatOptions.Contains(Option) ? Qt::Checked
                                                                                         : Qt::Unchecked);
}

void TKemptorpadOptionsFrm::StoreSettings(TKemptorpadSettings* Settings) const
{
    if (!Settings)
        return;
    if (cbCommentRenderingStyle->currentIndex() >= 0)
        Settings->CommentRenderingStyle = TCommentRenderingStyle(cbCommentRenderingStyle->currentIndex());
    Settings->PaddingCharCount = udPaddingCharCount->value();
    Settings->EqualAlignPosition = udEqualAlignPosition->value();
    for (const TKemptorOption Option : KemptorOptions)
        Settings->FormatOptions.Set(Option, clbOptions->item(Option)->checkState() == Qt::Checked);
}

void TKemptorpadOptionsFrm::StoreCurrentStyle()
{
    if (!FUpdating)
        StoreSettings(GetSelectedSettings());
}

TKemptorpadSettings* TKemptorpadOptionsFrm::GetSelectedSettings() const
{
    return cbStyle->currentIndex() < 0 ? nullptr : &FSettingsList->GetItem(cbStyle->currentIndex());
}

std::int32_t TKemptorpadOptionsFrm::IndexOfStyle(std::string_view Caption) const
{
    for (std::int32_t Index = 0; Index < FSettingsList->Count(); ++Index)
        if (SameText(FSettingsList->GetItem(Index).Caption, Caption))
            return Index;
    return -1;
}

void TKemptorpadOptionsFrm::SelectStyle(std::int32_t Index)
{
    cbStyle->setCurrentIndex(Index);
    // The index has to be set first, as GetSelectedSettings reads it from the box.
    FCurrentSettings = GetSelectedSettings();
    ShowSettings(FCurrentSettings);
}

} // namespace kemptor
