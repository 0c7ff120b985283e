// The table of loads: its columns, the drop-down editors of the choices, the
// keys, the greyed cells of a row's kind and the commands on its rows.
#include "ui/LoadTable.h"

#include "ui/CellGrid.h"
#include "ui/WindowCommon.h"

#include <QRegularExpression>

using namespace window;

namespace {

// The kinds of load by the bits of TLoadColumnRow::Kinds.
constexpr unsigned kuUniform = 1, kuPartial = 2, kuPoint = 4, kuArea = 8, kuReaction = 16,
                   kuAxial = 32;

// The items of the drop-down cells: the neutral ids the record keeps and
// the captions the window shows; the kinds with their bits.
const std::vector<TCellChoice> ActionChoices = {{"G", "G"}, {"Q", "Q"}, {"S", "S"}, {"W", "W"}};
const std::vector<TCellChoice> CategoryChoices = {{"A", "A"}, {"B", "B"}, {"C", "C"},
                                                  {"D", "D"}, {"E", "E"}, {"H", "H"}};
const std::vector<TCellChoice> KindChoices = {{"uniform", "jednoliko"},
                                              {"partial", "djelomično"},
                                              {"point", "koncentrirano"},
                                              {"area", "po površini"},
                                              {"reaction", "s ležaja"},
                                              {"axial", "uzdužna sila"}};
constexpr std::array<unsigned, 6> KindBits = {kuUniform, kuPartial, kuPoint, kuArea, kuReaction,
                                              kuAxial}; // as KindChoices

// One column of the table: the header (the value's name over its unit), the
// key and the other names an input error may give it, the width, the text
// of the record it shows, and which kinds of load take it (0: every load).
struct TLoadColumnRow {
    const char* Header;
    const char* Unit;
    std::vector<const char*> Names;
    int Width;
    std::string TLoadRow::*Text;
    unsigned Kinds;
    const char* Hint;
};
const std::array<TLoadColumnRow, LoadColumnCount>& LoadColumns() {
    static const std::array<TLoadColumnRow, LoadColumnCount> columns = {{
        {"Dj.", "", {"action", "djelovanje"}, 28, nullptr, 0,
         "djelovanje: G stalno, Q uporabno, S snijeg, W vjetar (+ pritisak / - odizanje)"},
        {"Kat.", "", {"category", "kategorija"}, 30, nullptr, 0, "kategorija uporabe A … E, H (samo za Q)"},
        {"Vrsta", "", {"kind", "vrsta"}, 84, nullptr, 0, "vrsta opterećenja"},
        {"q", "kN/m", {"q"}, 48, &TLoadRow::Q, kuUniform, "q, jednoliko opterećenje po cijeloj duljini, kN/m"},
        {"q_a", "kN/m", {"q_a"}, 48, &TLoadRow::QA, kuPartial, "q_a, opterećenje u x_a, kN/m"},
        {"q_b", "kN/m", {"q_b"}, 48, &TLoadRow::QB, kuPartial, "q_b, opterećenje u x_b, kN/m (prazno = q_a)"},
        {"x_a", "m", {"x_a"}, 40, &TLoadRow::XA, kuPartial, "x_a, početak od lijevog kraja elementa, m"},
        {"x_b", "m", {"x_b"}, 40, &TLoadRow::XB, kuPartial, "x_b, kraj od lijevog kraja elementa, m"},
        {"F", "kN", {"F"}, 44, &TLoadRow::F, kuPoint, "F, koncentrirana sila, kN"},
        {"x", "m", {"x"}, 40, &TLoadRow::X, kuPoint | kuReaction, "x, položaj sile od lijevog kraja elementa, m"},
        {"p", "kN/m2", {"p"}, 44, &TLoadRow::P, kuArea, "p, opterećenje po površini, kN/m2"},
        {"širina", "m", {"width", "širina"}, 44, &TLoadRow::Width, kuArea,
         "širina pripadne površine, m (prazno = razmak nosača)"},
        {"po", "tlocrtu", {"per", "po tlocrtu"}, 48, nullptr, kuArea,
         "opterećenje zadano po tlocrtu (puta cos alfa), inače po površini krova"},
        {"n", "kN", {"n"}, 44, &TLoadRow::N, kuUniform | kuAxial, "n, uzdužna sila djelovanja, kN (+ vlak / - tlak)"},
        {"iz", "elementa", {"from"}, 64, &TLoadRow::From, kuReaction,
         "oznaka elementa projekta s čijeg se ležaja preuzima opterećenje"},
        {"ležaj", "", {"support", "ležaj"}, 40, &TLoadRow::Support, kuReaction, "ležaj tog elementa, s lijeva od 1"},
        {"uzd.", "sila", {"axial"}, 40, nullptr, kuReaction,
         "reakcija djeluje kao uzdužna sila N = -R (tlak), inače kao sila F = R u x"},
        {"faktor", "", {"factor", "faktor"}, 48, &TLoadRow::Factor, kuReaction, "faktor reakcije (prazno = 1)"},
    }};
    return columns;
}

const std::vector<TCellChoice>& ChoicesOf(int Column) {
    static const std::vector<TCellChoice> none;
    return Column == lcAction ? ActionChoices : Column == lcCategory ? CategoryChoices
                                           : Column == lcKind       ? KindChoices
                                                                    : none;
}

unsigned KindBit(const std::string& Kind) {
    for (std::size_t k = 0; k < KindChoices.size(); ++k)
        if (Kind == KindChoices[k].Id) return KindBits[k];
    return 0;
}

constexpr int MinShownRows = 3; // an empty table still shows room for rows
constexpr int MaxShownRows = 8; // more rows scroll
constexpr int ButtonHeight = 23;
constexpr int ButtonWidth = 75;
constexpr int ButtonGap = 4;
constexpr int LoadTableWidth = 310; // as the rule of a section

} // namespace

bool LoadCellUsed(const TLoadRow& Row, int Column) {
    const bool reaction = Row.Kind == "reaction";
    if (Column == lcKind) return true;
    if (Column == lcAction) return !reaction; // the source's reactions bring the actions
    if (Column == lcCategory) return Row.Action == "Q" && !reaction;
    if (Column == lcX && reaction && Row.Axial) return false;
    if (Column < 0 || Column >= LoadColumnCount) return false;
    return (LoadColumns()[static_cast<std::size_t>(Column)].Kinds & KindBit(Row.Kind)) != 0;
}

int LoadRowOfMessage(const QString& Message, int& Column) {
    Column = -1;
    // "Opterećenje 2", also declined ("opterećenja 2", "opterećenju 2") or
    // with "br."; not a part of a longer word.
    static const QRegularExpression row(Q(R"((?<!\w)opterećenj[eau]\s+(?:br\.\s*)?(\d{1,9})(?!\w))"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = row.match(Message);
    if (!m.hasMatch()) return -1;
    const int number = m.captured(1).toInt();
    if (number < 1) return -1;
    // The first value named after it, as a whole word.
    const QString rest = Message.mid(m.capturedEnd());
    qsizetype first = rest.size();
    for (int c = 0; c < LoadColumnCount; ++c)
        for (const char* name : LoadColumns()[static_cast<std::size_t>(c)].Names) {
            const QRegularExpression word(QStringLiteral("(?<![\\w])%1(?![\\w])")
                                              .arg(QRegularExpression::escape(Q(name))),
                                          QRegularExpression::UseUnicodePropertiesOption);
            const QRegularExpressionMatch w = word.match(rest);
            if (w.hasMatch() && w.capturedStart() < first) {
                first = w.capturedStart();
                Column = c;
            }
        }
    return number - 1;
}

// The grid with its two-line headers, the row numbers the input errors
// name, and below it the three commands. The buttons take no focus: the grid
// does, with Insert, Ctrl+K and Delete for the same commands.
TLoadTable::TLoadTable(QWidget* Parent) : QWidget(Parent) {
    setObjectName("LoadTable");
    Table = new TCellGrid(LoadColumnCount, &ChoicesOf, this);
    Table->setObjectName("TblLoads");
    setFocusProxy(Table);
    for (int c = 0; c < LoadColumnCount; ++c) {
        const TLoadColumnRow& col = LoadColumns()[static_cast<std::size_t>(c)];
        QString text = Q(col.Header);
        if (*col.Unit != '\0') text += QLatin1Char('\n') + Q(col.Unit);
        auto* header = new QTableWidgetItem(text);
        header->setToolTip(Q(col.Hint));
        Table->setHorizontalHeaderItem(c, header);
        Table->setColumnWidth(c, col.Width);
    }

    auto button = [this](const char* Name, const char* Text, const char* Hint, void (TLoadTable::*Command)()) {
        auto* b = new QPushButton(Q(Text), this);
        b->setObjectName(Name);
        b->setToolTip(Q(Hint));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, Command);
        return b;
    };
    BtnAdd = button("BtnLoadAdd", "Dodaj", "Dodaj opterećenje na kraj popisa (Insert)", &TLoadTable::AddRow);
    BtnCopy = button("BtnLoadCopy", "Kopiraj", "Kopiraj odabrano opterećenje ispod njega (Ctrl+K)",
                     &TLoadTable::CopyRow);
    BtnRemove = button("BtnLoadRemove", "Ukloni", "Ukloni odabrana opterećenja (Delete)", &TLoadTable::RemoveRows);

    auto key = [this](const QKeySequence& Key, void (TLoadTable::*Command)()) {
        auto* a = new QAction(Table);
        a->setShortcut(Key);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, Command);
        Table->addAction(a);
    };
    key(QKeySequence(Qt::Key_Insert), &TLoadTable::AddRow);
    key(QKeySequence(Qt::CTRL | Qt::Key_K), &TLoadTable::CopyRow);
    key(QKeySequence(Qt::Key_Delete), &TLoadTable::RemoveRows);

    connect(Table, &QTableWidget::itemChanged, this, &TLoadTable::CellChanged);
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TLoadTable::UpdateCommands);
    connect(Table->selectionModel(), &QItemSelectionModel::currentChanged, this, &TLoadTable::UpdateCommands);
    UpdateCommands();
    UpdateHeight();
}

TCellGrid* TLoadTable::Grid() const {
    return Table;
}

std::vector<QWidget*> TLoadTable::TabStops() const {
    return {Table};
}

// ---------------------------------------------------------------------------
// Rows

TLoadRow TLoadTable::RowAt(int Index) const {
    TLoadRow row;
    auto id = [this, Index](int Column) { return Table->CellId(Index, Column).toString().toStdString(); };
    row.Action = id(lcAction);
    row.Category = id(lcCategory);
    row.Kind = id(lcKind);
    for (int c = 0; c < LoadColumnCount; ++c) {
        const TLoadColumnRow& col = LoadColumns()[static_cast<std::size_t>(c)];
        if (col.Text == nullptr) continue;
        row.*col.Text = Table->CellText(Index, c).toStdString();
    }
    row.PerPlan = Table->CellId(Index, lcPerPlan).toBool();
    row.Axial = Table->CellId(Index, lcAxial).toBool();
    return row;
}

std::vector<TLoadRow> TLoadTable::Rows() const {
    std::vector<TLoadRow> rows;
    rows.reserve(static_cast<std::size_t>(Table->rowCount()));
    for (int r = 0; r < Table->rowCount(); ++r) rows.push_back(RowAt(r));
    return rows;
}

int TLoadTable::RowCount() const {
    return Table->rowCount();
}

void TLoadTable::SetRows(const std::vector<TLoadRow>& Rows) {
    Filling = true;
    Table->setRowCount(0);
    for (std::size_t i = 0; i < Rows.size(); ++i) InsertRow(static_cast<int>(i), Rows[i]);
    Filling = false;
    UpdateCommands();
    UpdateHeight();
}

void TLoadTable::InsertRow(int Index, const TLoadRow& Row) {
    const bool filling = Filling;
    Filling = true;
    Table->insertRow(Index);
    for (int c = 0; c < LoadColumnCount; ++c) {
        const TLoadColumnRow& col = LoadColumns()[static_cast<std::size_t>(c)];
        auto* item = new QTableWidgetItem;
        item->setToolTip(Q(col.Hint));
        if (col.Text != nullptr) {
            item->setText(Q(Row.*col.Text));
            // Numbers to the right, the source's designation to the left.
            item->setTextAlignment((c == lcFrom ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        } else {
            item->setTextAlignment(Qt::AlignCenter);
        }
        Table->setItem(Index, c, item);
    }
    Table->item(Index, lcAction)->setData(Qt::UserRole, Q(Row.Action));
    Table->item(Index, lcCategory)->setData(Qt::UserRole, Q(Row.Category));
    Table->item(Index, lcKind)->setData(Qt::UserRole, Q(Row.Kind));
    Table->item(Index, lcKind)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Table->item(Index, lcPerPlan)->setData(Qt::UserRole, Row.PerPlan);
    Table->item(Index, lcAxial)->setData(Qt::UserRole, Row.Axial);
    RefreshRow(Index);
    Filling = filling;
}

// The captions of the choices; a cell the row does not use is greyed on the
// window's colour, cannot be chosen or typed into and keeps its text; the
// box "po tlocrtu" shows only on an area load.
void TLoadTable::RefreshRow(int Index) {
    const bool filling = Filling;
    Filling = true;
    const TLoadRow row = RowAt(Index);
    const QBrush greyed = palette().brush(QPalette::Window);
    for (int c = 0; c < LoadColumnCount; ++c) {
        QTableWidgetItem* item = Table->item(Index, c);
        const bool used = LoadCellUsed(row, c);
        Qt::ItemFlags flags = used ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
        if (c == lcPerPlan || c == lcAxial) {
            if (used) {
                flags |= Qt::ItemIsUserCheckable;
                item->setCheckState((c == lcPerPlan ? row.PerPlan : row.Axial) ? Qt::Checked : Qt::Unchecked);
            } else {
                item->setData(Qt::CheckStateRole, QVariant());
            }
        } else if (used) {
            flags |= Qt::ItemIsEditable;
        }
        if (item->flags() != flags) item->setFlags(flags);
        item->setBackground(used ? QBrush() : greyed);
    }
    for (const int c : {lcAction, lcCategory, lcKind})
        Table->item(Index, c)->setText(Table->ChoiceCaption(c, Table->item(Index, c)->data(Qt::UserRole).toString()));
    Filling = filling;
}

// A cell the user changed: an imposed load takes category A unless it has
// one, another action none; the box "po tlocrtu" is what the record keeps;
// the row's greyed cells follow its kind.
void TLoadTable::CellChanged(QTableWidgetItem* Item) {
    if (Filling) return;
    const int r = Item->row();
    Filling = true;
    if (Item->column() == lcAction) {
        QTableWidgetItem* category = Table->item(r, lcCategory);
        const bool imposed = Item->data(Qt::UserRole).toString() == QLatin1String("Q");
        if (imposed && category->data(Qt::UserRole).toString().isEmpty())
            category->setData(Qt::UserRole, QStringLiteral("A"));
        if (!imposed) category->setData(Qt::UserRole, QString());
    }
    if (Item->column() == lcKind) {
        // A load taken from a support has no action of its own; another
        // kind takes G where it had none.
        QTableWidgetItem* action = Table->item(r, lcAction);
        const bool reaction = Item->data(Qt::UserRole).toString() == QLatin1String("reaction");
        if (reaction) {
            action->setData(Qt::UserRole, QString());
            Table->item(r, lcCategory)->setData(Qt::UserRole, QString());
        } else if (action->data(Qt::UserRole).toString().isEmpty()) {
            action->setData(Qt::UserRole, QStringLiteral("G"));
        }
    }
    if ((Item->column() == lcPerPlan || Item->column() == lcAxial) && (Item->flags() & Qt::ItemIsUserCheckable))
        Item->setData(Qt::UserRole, Item->checkState() == Qt::Checked);
    Filling = false;
    RefreshRow(r);
    emit Changed();
}

// ---------------------------------------------------------------------------
// Commands

void TLoadTable::AddRow() {
    TLoadRow row;
    row.Action = "G";
    row.Kind = "uniform";
    const int at = Table->rowCount();
    InsertRow(at, row);
    Table->setCurrentCell(at, lcAction);
    Table->scrollToItem(Table->item(at, lcAction));
    Table->setFocus();
    UpdateCommands();
    UpdateHeight();
    emit Changed();
}

void TLoadTable::CopyRow() {
    const int from = Table->currentRow();
    if (from < 0) return;
    const int column = std::max(0, Table->currentColumn());
    InsertRow(from + 1, RowAt(from));
    Table->setCurrentCell(from + 1, column);
    Table->scrollToItem(Table->item(from + 1, column));
    Table->setFocus();
    UpdateCommands();
    UpdateHeight();
    emit Changed();
}

void TLoadTable::RemoveRows() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) Table->removeRow(*r);
    // The row that took the place of the first one removed is current.
    const int next = std::min(rows.front(), Table->rowCount() - 1);
    if (next >= 0) Table->setCurrentCell(next, lcAction);
    UpdateCommands();
    UpdateHeight();
    emit Changed();
}

std::vector<int> TLoadTable::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : Table->selectionModel()->selectedIndexes()) rows.push_back(i.row());
    if (rows.empty() && Table->currentRow() >= 0) rows.push_back(Table->currentRow());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TLoadTable::UpdateCommands() {
    BtnCopy->setEnabled(Table->currentRow() >= 0);
    BtnRemove->setEnabled(!SelectedRows().empty());
}

// The grid as high as its rows, from three to eight (more scroll), the
// buttons below it.
void TLoadTable::UpdateHeight() {
    const int shown = std::clamp(Table->rowCount(), MinShownRows, MaxShownRows);
    const int grid = Table->HeightFor(shown);
    const int width = LoadTableWidth;
    Table->setGeometry(0, 0, width, grid);
    BtnAdd->setGeometry(0, grid + ButtonGap, ButtonWidth, ButtonHeight);
    BtnCopy->setGeometry(ButtonWidth + 5, grid + ButtonGap, ButtonWidth, ButtonHeight);
    BtnRemove->setGeometry(2 * (ButtonWidth + 5), grid + ButtonGap, ButtonWidth, ButtonHeight);
    const QSize size(width, grid + ButtonGap + ButtonHeight);
    if (this->size() == size) return;
    resize(size);
    emit HeightChanged();
}

bool TLoadTable::ShowError(const QString& Message) {
    int column = -1;
    const int row = LoadRowOfMessage(Message, column);
    if (row < 0 || row >= Table->rowCount()) return false;
    if (column < 0 || !LoadCellUsed(RowAt(row), column)) column = lcAction;
    Table->setCurrentCell(row, column);
    Table->scrollToItem(Table->item(row, column));
    Table->setFocus();
    return true;
}
