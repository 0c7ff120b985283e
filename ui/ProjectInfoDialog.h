// "Podaci o projektu": the five texts of the project document's cover in a
// small dialog (naziv, građevina, investitor, projektant, datum).
#pragma once

#include <QDialog>
#include <array>

#include "input/ProjectFile.h"

class QLineEdit;

class TProjectInfoDialog : public QDialog {
public:
    TProjectInfoDialog(QWidget* Parent, const TProjectInfo& Info);
    // The texts as the fields hold them.
    TProjectInfo Info() const;
    // The fields in the order of the cover: name, building, client, author, date.
    const std::array<QLineEdit*, 5>& Fields() const { return Edits; }

private:
    std::array<QLineEdit*, 5> Edits{};
};
