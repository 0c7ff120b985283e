// The fields the loads mode fills: while the loads box is ticked, N_d, M_y,d,
// V_z,d, k_mod, F_c,90,d and the load duration show the governing
// combination and cannot be typed; the typed texts are put aside. T_d,
// F_t,90,d, l_t,90 and η_fi are not used there: greyed and read-only, their
// texts kept. And the two tables the loads mode reads: the list of loads and
// the bearings per support.
#include "ui/InputColumn.h"

#include "ui/BearingTable.h"
#include "ui/CellGrid.h"
#include "ui/LoadTable.h"
#include "ui/WindowCommon.h"

using namespace window;

namespace {
constexpr int LoadTableCaptionHeight = 20; // the caption above the table
constexpr int LoadTableGap = 6;            // below its buttons
} // namespace

void TInputColumn::AddLoadTable() {
    const int top = NextTop;
    const std::size_t firstText = ColumnTexts.size();
    LoadTable = new TLoadTable(SbContent);
    LoadTable->move(8, NextTop + LoadTableCaptionHeight);
    ColumnTexts.push_back({QPoint(8, NextTop + 3), Q("Popis opterećenja:"), false, LoadTable});
    NextTop += LoadTableCaptionHeight + LoadTable->height() + LoadTableGap;
    AddRowRecord(top, firstText, LoadTable);
}

void TInputColumn::AddBearingTable() {
    const int top = NextTop;
    BearingTable = new TBearingTable(SbContent, [this] {
        TBearingRow row;
        row.L = Ed(nfBearingL)->text().toStdString();
        row.A = Ed(nfBearingA)->text().toStdString();
        row.Continuous = Cb(cfSupport)->currentIndex() == 1;
        return row;
    });
    BearingTable->move(8, NextTop);
    NextTop += BearingTable->height();
    AddRowRecord(top, ColumnTexts.size(), BearingTable);
    Sections.back().Rows.back().TabStops = {BearingTable->Box(), BearingTable->Grid()};
}

// The supports of the static system: the continuous beam's spans as typed
// (each ";" one more), within the spans it may have.
int TInputColumn::SupportCount() const {
    switch (Cb(cfSystem)->currentIndex()) {
    case SystemCantilever:
        return 1;
    case SystemContinuous: {
        const auto spans = static_cast<std::size_t>(Ed(nfSpans)->text().count(QLatin1Char(';')) + 1);
        return static_cast<int>(std::clamp(spans, MinContinuousSpans, MaxContinuousSpans)) + 1;
    }
    default:
        return 2;
    }
}

// The rows below a table move with its height.
void TInputColumn::RowResized(const QWidget* Control) {
    for (TColumnSection& section : Sections)
        for (TColumnRow& row : section.Rows)
            if (row.Control == Control) row.Height = row.ControlTop + Control->height() + row.Below;
    LayOutColumn();
}

void TInputColumn::ShowLoadError(const std::string& Message) {
    if (!Chk(cfLoads)->isChecked()) return; // the table is read only in the loads mode
    int column = -1;
    const int row = LoadRowOfMessage(Q(Message), column);
    if (row < 0 || row >= LoadTable->RowCount()) return;
    ExpandSectionOf(LoadTable);
    ensureWidgetVisible(LoadTable);
    LoadTable->ShowError(Q(Message));
}

void TInputColumn::SetActionsShadowed(bool On) {
    if (On == ActionsShadowed) return;
    if (On) {
        for (std::size_t k = 0; k < ShadowedFields.size(); ++k)
            TypedActionTexts[k] = NumEdits[ShadowedFields[k]]->text().toStdString();
        TypedLoadDuration = Cb(cfLoadDuration)->currentIndex();
    }
    ActionsShadowed = On;
    // Read-only edits keep their text legible and selectable; the window's
    // background colour behind them shows that they cannot be typed into.
    QPalette readOnly = SbContent->palette();
    readOnly.setColor(QPalette::Base, SbContent->palette().color(QPalette::Window));
    for (const TNumField f : ShadowedFields) {
        QLineEdit* edit = NumEdits[f];
        edit->setReadOnly(On);
        edit->setPalette(On ? readOnly : QPalette());
        edit->setPlaceholderText(On ? Q(NotCalculatedHint) : QString());
    }
    for (const TNumField f : UnusedInLoadsFields) {
        QLineEdit* edit = NumEdits[f];
        edit->setReadOnly(On);
        edit->setPalette(On ? readOnly : QPalette());
    }
    BlankGoverningActions();
    Cb(cfLoadDuration)->setEnabled(!On);
    if (!On) {
        // The typed texts come back.
        for (std::size_t k = 0; k < ShadowedFields.size(); ++k) {
            const QString s = Q(TypedActionTexts[k]);
            QLineEdit* edit = NumEdits[ShadowedFields[k]];
            if (edit->text() != s) edit->setText(s);
        }
        if (Cb(cfLoadDuration)->currentIndex() != TypedLoadDuration) {
            const QSignalBlocker block(Cb(cfLoadDuration));
            Cb(cfLoadDuration)->setCurrentIndex(TypedLoadDuration);
        }
    }
}

void TInputColumn::BlankGoverningActions() {
    if (!ActionsShadowed) return;
    // What the fields show is not part of the case (InputTexts gives the typed
    // texts), so emptying them changes nothing else.
    for (const TNumField f : ShadowedFields) {
        QLineEdit* edit = NumEdits[f];
        if (edit->text().isEmpty()) continue;
        const QSignalBlocker block(edit);
        edit->clear();
    }
}

void TInputColumn::ShowGoverningActions(const TTimberInput& Input, const TTimberRes& Res) {
    if (!Input.Loads.On || Res.Loads.Combinations.empty()) return;
    const TDesignActions& c = Res.Loads.Actions;
    const std::array<std::string, 7> texts = {FixStr(c.Nd, 2),        FixStr(c.Myd, 2),
                                              FixStr(c.Vzd, 2),       FixStr(c.KMod, 2),
                                              FixStr(c.Fc90Force, 2), FixStr(c.Mzd, 2),
                                              FixStr(c.Vyd, 2)};
    for (std::size_t k = 0; k < ShadowedFields.size(); ++k) {
        QLineEdit* edit = NumEdits[ShadowedFields[k]];
        const QString s = Q(texts[k]);
        if (edit->text() != s) edit->setText(s);
    }
    if (Cb(cfLoadDuration)->currentIndex() != c.LoadDuration) {
        const QSignalBlocker block(Cb(cfLoadDuration));
        Cb(cfLoadDuration)->setCurrentIndex(c.LoadDuration);
    }
}
