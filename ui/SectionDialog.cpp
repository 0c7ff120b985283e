/*
 * Builds a dialog that searches the section catalogue and shows the outcome as a sentence and a
 * list. The signal handlers hold copies of the control pointers and share one state object, which
 * therefore outlives the function that builds the dialog. Each change of an option runs the same
 * search, which empties the list and the state together and refills them in the same order.
 * Applying depends on that order: the selected row is the index into the stored candidates.
 */
#include "ui/SectionDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QColor>
#include <QPalette>
#include <memory>
#include <vector>

#include "input/InputRules.h"
#include "input/ReportText.h"

namespace {
const QColor FailColor(192, 0, 0);

QString Q(const std::string& S) {
    return QString::fromStdString(S);
}

const char* const ChoiceTitle = "Odabrani presjek:";
const char* const PassingTitle = "Najmanji presjeci koji zadovoljavaju:";
const char* const FailingTitle = "Najmanje iskorišteni presjeci (nijedan ne zadovoljava):";

// The message when no section passes: that none does, and for solid timber
// the glulam catalogue with its larger sections.
QString NonePassesText(const TTimberInput& Input, const TSectionOptions& Options) {
    QString s = QString::fromUtf8(Input.Material.Glulam
                                      ? "Nijedan presjek iz kataloga lijepljenog lameliranog drva "
                                      : "Nijedan presjek iz kataloga punog drva (do 300 × 300 mm) ");
    // Either restriction narrows the search, so the sentence then says that its result holds under
    // the given conditions.
    if (Options.KeepWidth || Options.LimitH) s += QString::fromUtf8("uz zadane uvjete ");
    s += QString::fromUtf8("ne zadovoljava.");
    if (!Input.Material.Glulam)
        s += QString::fromUtf8("\nPrijedlog: lijepljeno lamelirano drvo (klasa GL u polju "
                               "\"Klasa čvrstoće\"), s visinama presjeka do 2000 mm.");
    return s;
}

// Works on a copy of the palette, which has no effect until it is set back on the widget.
void SetTextColor(QWidget* W, const QColor& Color) {
    QPalette p = W->palette();
    p.setColor(QPalette::WindowText, Color);
    W->setPalette(p);
}

// What the dialog shows: the last search and the sections of its list.
struct TState {
    // Copied once when the dialog is built, so later edits in the window do not reach an open
    // dialog.
    TTimberInput Input;
    // Runs parallel to the rows of LbSections: row 2 of the list is Listed[2].
    std::vector<TSectionCandidate> Listed;
};

// Resets the list, titles and colour before anything can fail, so an early return shows only its
// message, an empty list and a disabled button.
void Search(const TSectionDialog& D, TState& S) {
    TSectionOptions opt;
    opt.KeepWidth = D.ChkKeepWidth->isChecked();
    const std::string maxH = D.EdMaxH->text().trimmed().toStdString();
    D.LbSections->clear();
    S.Listed.clear();
    D.LblList->setText(QString::fromUtf8(PassingTitle));
    // TSectionDialog has no pointer to this label, so it is found by the object name that
    // CreateSectionDialog gives it; the two names must match.
    auto* choiceTitle = D.Dialog->findChild<QLabel*>(QStringLiteral("LblChoiceTitle"));
    if (choiceTitle != nullptr) choiceTitle->setText(QString::fromUtf8(ChoiceTitle));
    // Takes back the red of an earlier failed search. The colour comes from the dialog because the
    // label's own palette may still hold the red.
    SetTextColor(D.LblChoice, D.Dialog->palette().color(QPalette::WindowText));
    if (!maxH.empty()) {
        if (!ParseNumberText(maxH, opt.MaxH)) {
            D.LblChoice->setText(Q(NumberErrorText("Najveća visina")));
            D.BtnApply->setEnabled(false);
            return;
        }
        // Set only once the text has parsed; an empty field leaves the limit off.
        opt.LimitH = true;
    }
    const TSectionSearch s = SearchSection(S.Input, opt);
    D.LblChoice->setText(Q(SectionSearchText(s)));
    // With no candidates there is nothing to list, not even a least utilised section, so the
    // search's own text stays as the message.
    if (s.Candidates == 0) {
        D.BtnApply->setEnabled(false);
        return;
    }
    // Passing sections, smallest first; when none passes, the least utilised
    // ones, in red under their own title, and nothing to apply.
    S.Listed = s.Found ? s.Smallest : s.LeastUtilised;
    for (const TSectionCandidate& c : S.Listed) {
        // Constructing the item with the list as parent appends it and gives the list ownership.
        auto* item = new QListWidgetItem(Q(SectionChoiceText(c)), D.LbSections);
        if (!c.Pass) item->setForeground(FailColor);
    }
    // Preselects the first row, so that the button works without a click in the list.
    D.LbSections->setCurrentRow(0);
    if (!s.Found) {
        D.LblChoice->setText(NonePassesText(S.Input, opt));
        SetTextColor(D.LblChoice, FailColor);
        D.LblList->setText(QString::fromUtf8(FailingTitle));
        if (choiceTitle != nullptr) choiceTitle->setText(QString::fromUtf8("Rezultat pretrage:"));
    }
    // The rows of a failed search are for information only, so the button stays disabled although
    // one of them is selected.
    D.BtnApply->setEnabled(s.Found);
}
} // namespace

TSectionDialog CreateSectionDialog(QWidget* Parent, const TTimberInput& Input,
                                   std::function<void(const TSectionCandidate&, bool)> Apply) {
    TSectionDialog D;
    D.Dialog = new QDialog(Parent);
    D.Dialog->setObjectName("DlgSection");
    D.Dialog->setWindowTitle(QString::fromUtf8("Odabir presjeka"));
    // Accepting or rejecting also deletes the dialog and its child controls, so the pointers in
    // the returned struct must not be used after it closes.
    D.Dialog->setAttribute(Qt::WA_DeleteOnClose);

    D.ChkKeepWidth = new QCheckBox(QString::fromUtf8("Zadrži širinu"), D.Dialog);
    D.ChkKeepWidth->setObjectName("ChkKeepWidth");
    D.EdMaxH = new QLineEdit(D.Dialog);
    D.EdMaxH->setObjectName("EdMaxH");
    D.LblChoice = new QLabel(D.Dialog);
    D.LblChoice->setObjectName("LblChoice");
    D.LblChoice->setWordWrap(true);
    D.LblList = new QLabel(QString::fromUtf8(PassingTitle), D.Dialog);
    D.LblList->setObjectName("LblList");
    D.LbSections = new QListWidget(D.Dialog);
    D.LbSections->setObjectName("LbSections");
    D.BtnApply = new QPushButton(QString::fromUtf8("Primijeni"), D.Dialog);
    D.BtnApply->setObjectName("BtnApply");
    D.BtnApply->setDefault(true);
    D.BtnClose = new QPushButton(QString::fromUtf8("Zatvori"), D.Dialog);
    D.BtnClose->setObjectName("BtnClose");

    auto* options = new QGridLayout;
    options->addWidget(D.ChkKeepWidth, 0, 0, 1, 3);
    options->addWidget(new QLabel(QString::fromUtf8("Najveća visina:"), D.Dialog), 1, 0);
    options->addWidget(D.EdMaxH, 1, 1);
    options->addWidget(new QLabel(QString::fromUtf8("mm (prazno = bez ograničenja)"), D.Dialog), 1,
                       2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(D.BtnApply);
    buttons->addWidget(D.BtnClose);
    auto* column = new QVBoxLayout(D.Dialog);
    column->addLayout(options);
    auto* choiceTitle = new QLabel(QString::fromUtf8(ChoiceTitle), D.Dialog);
    choiceTitle->setObjectName("LblChoiceTitle");
    column->addWidget(choiceTitle);
    column->addWidget(D.LblChoice);
    column->addWidget(D.LblList);
    column->addWidget(D.LbSections);
    column->addLayout(buttons);
    D.Dialog->resize(520, 320);

    // Each handler that captures this pointer keeps the state alive; it goes when the last
    // connection is removed with the dialog.
    auto state = std::make_shared<TState>();
    state->Input = Input;
    QObject::connect(D.ChkKeepWidth, &QCheckBox::toggled, D.Dialog,
                     [D, state] { Search(D, *state); });
    QObject::connect(D.EdMaxH, &QLineEdit::textChanged, D.Dialog,
                     [D, state] { Search(D, *state); });
    QObject::connect(D.BtnClose, &QPushButton::clicked, D.Dialog, &QDialog::reject);
    QObject::connect(D.BtnApply, &QPushButton::clicked, D.Dialog, [D, state, Apply] {
        const int row = D.LbSections->currentRow();
        // The current row is -1 when nothing is selected, which must be ruled out before the cast
        // to an unsigned index.
        if (row < 0 || static_cast<std::size_t>(row) >= state->Listed.size()) return;
        // The section and the checkbox are read before closing, because closing schedules the
        // deletion of the controls.
        const TSectionCandidate chosen = state->Listed[static_cast<std::size_t>(row)];
        const bool kept = D.ChkKeepWidth->isChecked();
        D.Dialog->accept();
        // Runs after the dialog has closed, on copies that no longer depend on it.
        Apply(chosen, kept);
    });
    Search(D, *state);
    return D;
}
