// "Odabir presjeka": the catalogue search in a small dialog. The dialog is a
// plain QDialog built here; the window opens it and applies the choice.
#pragma once

#include <functional>

#include "calc/SectionSearch.h"
#include "calc/TimberCalc.h"

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The dialog's controls, for the window and its tests.
struct TSectionDialog {
    QDialog* Dialog = nullptr;
    QCheckBox* ChkKeepWidth = nullptr; // "Zadrži širinu"
    QLineEdit* EdMaxH = nullptr;       // "Najveća visina", mm; empty = none
    QLabel* LblChoice = nullptr;       // the chosen section, or why there is none
    QLabel* LblList = nullptr;         // the list's title: passing or least utilised sections
    QListWidget* LbSections = nullptr; // the five smallest passing sections, or the five
                                       // least utilised ones (in red) when none passes
    QPushButton* BtnApply = nullptr;   // "Primijeni"
    QPushButton* BtnClose = nullptr;   // "Zatvori"
};

// Builds the dialog for a validated Input, owned by Parent, and searches at
// once and again on every change of the options. When no section passes, the
// dialog says so (for solid timber it proposes glulam), lists the least
// utilised sections in red and "Primijeni" stays disabled. "Primijeni" calls Apply
// with the section selected in the list (the chosen one unless the user
// picked another) and whether the width was kept, then closes the dialog.
TSectionDialog CreateSectionDialog(QWidget* Parent, const TTimberInput& Input,
                                   std::function<void(const TSectionCandidate&, bool)> Apply);
