// The dialog of the project's cover texts: one edit per text, a list of the
// design phases and OK/Cancel.
#include "ui/ProjectInfoDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Ties one line edit to one text of TProjectInfo. The constructor walks the table to fill the
// edits and Info() walks it again to read them back, so a text is described in one place for both
// directions.
struct TInfoField {
    const char* Name;
    const char* Caption;
    // A pointer to member, so that the same loop body can read or write whichever text the entry
    // names.
    std::string TProjectInfo::*Text;
};

// The order is that of the form's rows and of Edits, which Fields() hands out by position. The
// size must match Edits, as both loops index it by this table.
constexpr std::array<TInfoField, 8> InfoFields = {{
    {"EdProjectName", "Naziv projekta:", &TProjectInfo::Name},
    {"EdProjectNumber", "Broj projekta:", &TProjectInfo::Number},
    {"EdProjectBuilding", "Građevina:", &TProjectInfo::Building},
    {"EdProjectClient", "Investitor:", &TProjectInfo::Client},
    {"EdProjectFirm", "Tvrtka:", &TProjectInfo::Firm},
    {"EdProjectAuthor", "Projektant:", &TProjectInfo::Author},
    {"EdProjectChecker", "Kontrolirao:", &TProjectInfo::Checker},
    {"EdProjectDate", "Datum:", &TProjectInfo::Date},
}};

// The list's first item: no phase named.
const char* const NoPhase = "–";

} // namespace

TProjectInfoDialog::TProjectInfoDialog(QWidget* Parent, const TProjectInfo& Info)
    : QDialog(Parent) {
    setObjectName("DlgProjectInfo");
    setWindowTitle(QString::fromUtf8("Podaci o projektu"));
    auto* rows = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < InfoFields.size(); ++i) {
        const TInfoField& f = InfoFields[i];
        auto* edit = new QLineEdit(QString::fromStdString(Info.*(f.Text)), this);
        edit->setObjectName(f.Name);
        edit->setMinimumWidth(320);
        form->addRow(QString::fromUtf8(f.Caption), edit);
        Edits[i] = edit;
    }
    Phase = new QComboBox(this);
    Phase->setObjectName("CbProjectPhase");
    Phase->addItem(QString::fromUtf8(NoPhase), QString());
    for (const TProjectPhase& p : ProjectPhases)
        Phase->addItem(QString::fromUtf8(p.Name), QString::fromUtf8(p.Id));
    // A phase this program does not know (none passes the file reader) shows as none.
    Phase->setCurrentIndex(std::max(0, Phase->findData(QString::fromStdString(Info.Phase))));
    // Put in before the last row: with the eight edits added, rowCount() is 8 and the phase goes
    // in at 7, between "Kontrolirao:" and "Datum:". This relies on the date staying last in
    // InfoFields.
    form->insertRow(form->rowCount() - 1, QString::fromUtf8("Faza projekta:"), Phase);
    rows->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Either button only closes the dialog with its result code; the caller fetches the texts
    // through Info() after an accepted exec().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rows->addWidget(buttons);
}

TProjectInfo TProjectInfoDialog::Info() const {
    TProjectInfo info;
    for (std::size_t i = 0; i < InfoFields.size(); ++i)
        info.*(InfoFields[i].Text) = Edits[i]->text().toStdString();
    // The id kept as the item's data, not the name on show. A phase missing from the list
    // therefore comes back as the first item's data.
    info.Phase = Phase->currentData().toString().toStdString();
    return info;
}
