// The bearings per support: the box, the grid of the supports and the rows
// that follow the static system.
#include "ui/BearingTable.h"

#include "ui/CellGrid.h"
#include "ui/WindowCommon.h"

#include <QHeaderView>

using namespace window;

namespace {

// The first text is the id that is kept in the cell's data and compared in Rows; the second is the
// caption the user sees.
const std::vector<TCellChoice> SupportChoices = {{"discrete", "diskretni"}, {"continuous", "kontinuirani"}};

// Returned by reference, so the empty list for the other columns is static and outlives the call.
const std::vector<TCellChoice>& ChoicesOf(int Column) {
    static const std::vector<TCellChoice> none;
    return Column == bcSupport ? SupportChoices : none;
}

// The header and the width of each column, in TBearingColumn's order.
struct TBearingColumnRow {
    const char* Header;
    int Width;
    const char* Hint;
};
constexpr std::array<TBearingColumnRow, BearingColumnCount> BearingColumns = {{
    {"l\nmm", 64, "l, duljina ležaja uzduž vlakana, mm"},
    {"a\nmm", 64, "a, od vanjskog ruba ležaja do kraja elementa, mm"},
    {"oslanjanje", 100, "ležaj: diskretni ili kontinuirani"},
}};

constexpr int BoxHeight = 22; // the box's row, as a box of the column
// Wider than the three columns together (64 + 64 + 100 = 228); the last one stretches over the
// rest.
constexpr int TableWidth = 310;

} // namespace

TBearingTable::TBearingTable(QWidget* Parent, std::function<TBearingRow()> Default)
    : QWidget(Parent), Default(std::move(Default)) {
    setObjectName("BearingTable");
    ChkPerSupport = new QCheckBox(Q("Ležaj po osloncima (l, a, oslanjanje)"), this);
    ChkPerSupport->setObjectName("ChkBearingRows");
    ChkPerSupport->setGeometry(0, 0, 300, CheckHeight);
    ChkPerSupport->setToolTip(Q("Svaki oslonac slijeva nadesno sa svojim ležajem; inače svi "
                                "oslonci uzimaju l, a i oslanjanje iznad."));
    Table = new TCellGrid(BearingColumnCount, &ChoicesOf, this);
    Table->setObjectName("TblBearings");
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the columns fit
    for (int c = 0; c < BearingColumnCount; ++c) {
        const TBearingColumnRow& col = BearingColumns[static_cast<std::size_t>(c)];
        auto* header = new QTableWidgetItem(Q(col.Header));
        header->setToolTip(Q(col.Hint));
        Table->setHorizontalHeaderItem(c, header);
        Table->setColumnWidth(c, col.Width);
    }
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->hide();
    // The box's caption with its Tab stop, then the grid's.
    setTabOrder(ChkPerSupport, Table);

    // clicked comes from the user's click but not from setChecked, so SetRows can tick the box
    // without BoxClicked replacing the rows it has just written.
    connect(ChkPerSupport, &QCheckBox::clicked, this, &TBearingTable::BoxClicked);
    connect(Table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        // itemChanged also comes when the program writes a cell; the flag keeps those writes from
        // being reported as the user's.
        if (Filling) return;
        if (Item->column() == bcSupport) {
            // Writing the caption raises itemChanged again from inside this handler; with the flag
            // set the inner call returns at once, and Changed goes out once.
            const bool filling = Filling;
            Filling = true;
            Item->setText(Table->ChoiceCaption(bcSupport, Item->data(Qt::UserRole).toString()));
            Filling = filling;
        }
        emit Changed();
    });
    UpdateHeight();
}

std::vector<TBearingRow> TBearingTable::Rows() const {
    std::vector<TBearingRow> rows;
    if (!ChkPerSupport->isChecked()) return rows;
    for (int r = 0; r < Table->rowCount(); ++r) {
        TBearingRow row;
        row.L = Table->CellText(r, bcL).toStdString();
        row.A = Table->CellText(r, bcA).toStdString();
        // Compared by id, not by caption, so the caption can be reworded without changing what is
        // read.
        row.Continuous = Table->CellId(r, bcSupport).toString() == QLatin1String("continuous");
        rows.push_back(row);
    }
    return rows;
}

// Replaces the whole grid with the rows as given and leaves Supports alone. An empty list unticks
// the box, which hides the grid.
void TBearingTable::SetRows(const std::vector<TBearingRow>& Rows) {
    Filling = true;
    Table->setRowCount(0);
    for (std::size_t i = 0; i < Rows.size(); ++i) InsertRow(static_cast<int>(i), Rows[i]);
    ChkPerSupport->setChecked(!Rows.empty());
    Filling = false;
    UpdateHeight();
}

void TBearingTable::InsertRow(int Index, const TBearingRow& Row) {
    // The callers fill several rows with the flag already set, so the earlier value is put back
    // rather than false; otherwise the next row's cells would be reported as changes.
    const bool filling = Filling;
    Filling = true;
    Table->insertRow(Index);
    const QString support = Q(Row.Continuous ? "continuous" : "discrete");
    const std::array<QString, BearingColumnCount> texts = {Q(Row.L), Q(Row.A), Table->ChoiceCaption(bcSupport, support)};
    for (int c = 0; c < BearingColumnCount; ++c) {
        auto* item = new QTableWidgetItem(texts[static_cast<std::size_t>(c)]);
        item->setToolTip(Q(BearingColumns[static_cast<std::size_t>(c)].Hint));
        item->setTextAlignment(c == bcSupport ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        // The id goes with the item, since its text is only the caption.
        if (c == bcSupport) item->setData(Qt::UserRole, support);
        Table->setItem(Index, c, item);
    }
    Filling = filling;
}

void TBearingTable::SetSupportCount(int Count) {
    Count = std::max(0, Count);
    if (Count == Supports) return;
    Supports = Count;
    // While the box is unticked only the number is remembered; BoxClicked makes that many rows
    // when it is ticked.
    if (!ChkPerSupport->isChecked() || Table->rowCount() == Count) return;
    // Rows go and come at the right end only, so the others keep what was typed: from 3 to 5
    // supports, three rows stay and two default ones join; from 3 to 2, the last one goes.
    Filling = true;
    while (Table->rowCount() > Count) Table->removeRow(Table->rowCount() - 1);
    while (Table->rowCount() < Count) InsertRow(Table->rowCount(), Default());
    Filling = false;
    UpdateHeight();
    emit Changed();
}

// Ticked, every support takes the bearing of the box as its row to begin
// with; unticked, the rows go.
void TBearingTable::BoxClicked(bool Ticked) {
    Filling = true;
    // Rows typed earlier are not kept: ticking again starts from the default row for every
    // support.
    Table->setRowCount(0);
    if (Ticked)
        for (int r = 0; r < Supports; ++r) InsertRow(r, Default());
    Filling = false;
    UpdateHeight();
    if (Ticked) {
        // Comes after UpdateHeight, which has made the grid visible, so that the cursor can go
        // straight to the first support's length.
        Table->setCurrentCell(0, bcL);
        Table->setFocus();
    }
    emit Changed();
}

void TBearingTable::UpdateHeight() {
    const bool shown = ChkPerSupport->isChecked();
    // At least one row's height, even for a grid without rows.
    const int grid = Table->HeightFor(std::max(1, Table->rowCount()));
    Table->setGeometry(0, BoxHeight, TableWidth, grid);
    Table->setVisible(shown);
    // Unticked, the widget is as high as the box's row, 22; ticked, the grid and a gap of 4 are
    // added.
    const QSize size(TableWidth, BoxHeight + (shown ? grid + 4 : 0));
    // HeightChanged goes out only when the size differs, so rewriting the same number of rows does
    // not make the surroundings lay themselves out again.
    if (this->size() == size) return;
    resize(size);
    emit HeightChanged();
}
