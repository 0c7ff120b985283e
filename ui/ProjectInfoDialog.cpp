// The dialog of the project's cover texts: one edit per text and OK/Cancel.
#include "ui/ProjectInfoDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// One table drives both directions: the constructor walks it to build a captioned edit for each
// text, filled from the given info, and Info() walks it again to gather the edits into a new
// TProjectInfo. The caller's object is only read, so Cancel leaves it as it was.
struct TInfoField {
    const char* Name;
    const char* Caption;
    std::string TProjectInfo::*Text;
};

// Row order is also the order of Fields(). A sixth text needs the size raised here and in Edits,
// which is indexed in step.
constexpr std::array<TInfoField, 5> InfoFields = {{
    {"EdProjectName", "Naziv projekta:", &TProjectInfo::Name},
    {"EdProjectBuilding", "Građevina:", &TProjectInfo::Building},
    {"EdProjectClient", "Investitor:", &TProjectInfo::Client},
    {"EdProjectAuthor", "Projektant:", &TProjectInfo::Author},
    {"EdProjectDate", "Datum:", &TProjectInfo::Date},
}};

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
        // The same index ties edit and text: Edits[1] holds Building. The dialog, as parent,
        // deletes the edits.
        Edits[i] = edit;
    }
    rows->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rows->addWidget(buttons);
}

// Texts come back untrimmed, and can still be read after exec() returns, while the dialog object
// lives.
TProjectInfo TProjectInfoDialog::Info() const {
    TProjectInfo info;
    for (std::size_t i = 0; i < InfoFields.size(); ++i)
        info.*(InfoFields[i].Text) = Edits[i]->text().toStdString();
    return info;
}
