#pragma once

#include "Core/Tools/Kemptor/Kemptor.h"
#include "Core/Tools/Kemptor/SettingsList.h"
#include "gui/uGNUGetTextForm.h"

class QComboBox;
class QListWidget;
class QSpinBox;

namespace kemptor {

/// The editor of the styles. Each edit goes into the selected style at once, so Cancel undoes nothing.
class TKemptorpadOptionsFrm final : public TGNUGetTextForm
{
public:
    explicit TKemptorpadOptionsFrm(QWidget* Owner);

    /// Shows the dialog, once for each object and never during a run. True for OK, which makes the formatter
    /// refer to the selected style, if there is one. The formatter goes on with a copy of a deleted style,
    /// and the list is never left empty.
    bool Execute(TKemptorpad& Kemptor, TKemptorpadSettingsList& SettingsList);

private:
    // KemptorpadOptionsFormDesign.cpp
    void CreateComponents();
    QWidget* CreateStyleGroup();
    QWidget* CreateMainPanel();
    QWidget* CreateButtonPanel();

    // KemptorpadOptionsForm.cpp
    void FormCreate();
    void FormShow();
    void cbStyleChange();
    void spbAddStyleClick();
    void spbDeleteStyleClick();
    void clbOptionsClick() { StoreCurrentStyle(); }
    void ePaddingCharCountChange() { StoreCurrentStyle(); }
    void eEqualAlignPositionChange() { StoreCurrentStyle(); }
    void cbCommentRenderingStyleChange() { StoreCurrentStyle(); }

    /// Both do nothing for null.
    void ShowSettings(const TKemptorpadSettings* Settings);
    void StoreSettings(TKemptorpadSettings* Settings) const;
    void StoreCurrentStyle();
    TKemptorpadSettings* GetSelectedSettings() const;
    /// Without regard to case; -1 for none, which SelectStyle takes too.
    std::int32_t IndexOfStyle(std::string_view Caption) const;
    void SelectStyle(std::int32_t Index);

    /// Item i is style i of FSettingsList.
    QComboBox* cbStyle = nullptr;
    /// Item i is option i.
    QListWidget* clbOptions = nullptr;
    QSpinBox* udPaddingCharCount = nullptr;
    QSpinBox* udEqualAlignPosition = nullptr;
    QComboBox* cbCommentRenderingStyle = nullptr;

    TKemptorpad* FKemptor = nullptr;
    TKemptorpadSettingsList* FSettingsList = nullptr;
    /// The style that the controls were last filled from; null once that is deleted.
    TKemptorpadSettings* FCurrentSettings = nullptr;
    /// While the controls are being filled, their changes are not stored.
    bool FUpdating = false;
};

} // namespace kemptor
