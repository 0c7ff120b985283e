// "Podaci o projektu": the texts of the project document's cover in a small
// dialog (naziv, broj, građevina, investitor, tvrtka, projektant, kontrolirao,
// datum) and the design phase as a choice.
#pragma once

#include <QDialog>
#include <array>

#include "input/ProjectFile.h"

class QComboBox;
class QLineEdit;

class TProjectInfoDialog : public QDialog {
public:
    TProjectInfoDialog(QWidget* Parent, const TProjectInfo& Info);
    // The texts as the fields hold them, the phase as the list's choice.
    TProjectInfo Info() const;
    // The text fields in the order of the cover: name, number, building,
    // client, firm, author, checker, date.
    const std::array<QLineEdit*, 8>& Fields() const { return Edits; }
    // The design phase: "–" (none), then ProjectPhases in their order.
    QComboBox* PhaseList() const { return Phase; }

private:
    std::array<QLineEdit*, 8> Edits{};
    QComboBox* Phase = nullptr;
};
