// The table of loads: its columns, the drop-down editors of the choices, the
// keys, the greyed cells of a row's kind and the commands on its rows.
#include "ui/LoadTable.h"

#include "ui/WindowCommon.h"

#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>

using namespace window;

namespace {

// The kinds of load by the bits of TLoadColumnRow::Kinds.
constexpr unsigned kuUniform = 1, kuPartial = 2, kuPoint = 4, kuArea = 8;

// One item of a drop-down cell: the neutral id the record keeps and the
// caption the window shows.
struct TLoadChoice {
    const char* Id;
    const char* Caption;
    unsigned Kind; // the kind's bit (the kinds only)
};
const std::vector<TLoadChoice> ActionChoices = {{"G", "G", 0}, {"Q", "Q", 0}, {"S", "S", 0}, {"W", "W", 0}};
const std::vector<TLoadChoice> CategoryChoices = {{"A", "A", 0}, {"B", "B", 0}, {"C", "C", 0},
                                                  {"D", "D", 0}, {"E", "E", 0}, {"H", "H", 0}};
const std::vector<TLoadChoice> KindChoices = {{"uniform", "jednoliko", kuUniform},
                                              {"partial", "djelomično", kuPartial},
                                              {"point", "koncentrirano", kuPoint},
                                              {"area", "po površini", kuArea}};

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
        {"x", "m", {"x"}, 40, &TLoadRow::X, kuPoint, "x, položaj sile od lijevog kraja elementa, m"},
        {"p", "kN/m2", {"p"}, 44, &TLoadRow::P, kuArea, "p, opterećenje po površini, kN/m2"},
        {"širina", "m", {"width", "širina"}, 44, &TLoadRow::Width, kuArea,
         "širina pripadne površine, m (prazno = razmak nosača)"},
        {"po", "tlocrtu", {"per", "po tlocrtu"}, 48, nullptr, kuArea,
         "opterećenje zadano po tlocrtu (puta cos alfa), inače po površini krova"},
        {"n", "kN", {"n"}, 44, &TLoadRow::N, kuUniform, "n, uzdužna sila djelovanja, kN (+ vlak / - tlak)"},
    }};
    return columns;
}

const std::vector<TLoadChoice>& ChoicesOf(int Column) {
    static const std::vector<TLoadChoice> none;
    return Column == lcAction ? ActionChoices : Column == lcCategory ? CategoryChoices
                                           : Column == lcKind       ? KindChoices
                                                                    : none;
}

// The caption of an id of a drop-down cell; an id the lists do not know
// shows as it is.
QString ChoiceCaption(int Column, const std::string& Id) {
    for (const TLoadChoice& c : ChoicesOf(Column))
        if (Id == c.Id) return Q(c.Caption);
    return Q(Id);
}

unsigned KindBit(const std::string& Kind) {
    for (const TLoadChoice& c : KindChoices)
        if (Kind == c.Id) return c.Kind;
    return 0;
}

constexpr int RowHeight = 20;
constexpr int MinShownRows = 3; // an empty table still shows room for rows
constexpr int MaxShownRows = 8; // more rows scroll
constexpr int ButtonHeight = 23;
constexpr int ButtonWidth = 75;
constexpr int ButtonGap = 4;
constexpr int RowNumberWidth = 22; // room for "12"
constexpr int LoadTableWidth = 310; // as the rule of a section

} // namespace

// The grid: Tab and Shift+Tab pass its enabled cells and leave it at its
// ends rather than wrapping round; a drop-down cell opened with the mouse
// shows its list at once.
class TLoadGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    QPointer<QComboBox> LastCombo; // the drop-down editor last opened

protected:
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override {
        const QModelIndex now = currentIndex();
        const QModelIndex next = QTableWidget::moveCursor(Action, Modifiers);
        auto before = [](const QModelIndex& A, const QModelIndex& B) {
            return A.row() < B.row() || (A.row() == B.row() && A.column() < B.column());
        };
        if (now.isValid() && next.isValid()) {
            if (Action == MoveNext && !before(now, next)) return {};
            if (Action == MovePrevious && !before(next, now)) return {};
        }
        return next;
    }
    bool edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) override {
        LastCombo = nullptr;
        const bool editing = QTableWidget::edit(Index, Trigger, Event);
        if (editing && LastCombo != nullptr && (Trigger == DoubleClicked || Trigger == SelectedClicked))
            LastCombo->showPopup();
        return editing;
    }
};

namespace {

// The header of the columns: a value's name over its unit, the two lines a
// little apart so that the underscore of "q_a" stays clear of the unit.
class TLoadHeader : public QHeaderView {
public:
    explicit TLoadHeader(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent) {}
    static constexpr int LineGap = 2;
    int TwoLinesHeight() const { return 2 * fontMetrics().height() + LineGap + 6; }

protected:
    void paintSection(QPainter* Painter, const QRect& Rect, int Index) const override {
        if (!Rect.isValid()) return;
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, Index);
        option.rect = Rect;
        const QStringList lines = model()->headerData(Index, orientation()).toString().split(QLatin1Char('\n'));
        option.text.clear();
        Painter->save();
        style()->drawControl(QStyle::CE_Header, &option, Painter, this);
        Painter->restore();
        const int h = fontMetrics().height();
        const int block = static_cast<int>(lines.size()) * h + (static_cast<int>(lines.size()) - 1) * LineGap;
        int top = Rect.top() + (Rect.height() - block) / 2;
        Painter->save();
        Painter->setClipRect(Rect); // the style may leave a clip of its own
        Painter->setFont(font());
        const bool enabled = (option.state & QStyle::State_Enabled) != 0;
        Painter->setPen(option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        for (const QString& line : lines) {
            Painter->drawText(QRect(Rect.left() + 2, top, Rect.width() - 4, h), Qt::AlignCenter, line);
            top += h + LineGap;
        }
        Painter->restore();
    }
};

// The editors: a drop-down list of the choices, whose choice is taken at
// once (a typed letter chooses too), and the plain edit of a value.
class TLoadDelegate : public QStyledItemDelegate {
public:
    explicit TLoadDelegate(TLoadGrid* Grid) : QStyledItemDelegate(Grid), Grid(Grid) {}

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override {
        const std::vector<TLoadChoice>& choices = ChoicesOf(Index.column());
        if (choices.empty()) return QStyledItemDelegate::createEditor(Parent, Option, Index);
        auto* combo = new QComboBox(Parent);
        for (const TLoadChoice& c : choices) combo->addItem(Q(c.Caption), Q(c.Id));
        auto* self = const_cast<TLoadDelegate*>(this);
        connect(combo, &QComboBox::activated, self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        Grid->LastCombo = combo;
        return combo;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
            combo->setCurrentIndex(std::max(0, combo->findData(Index.data(Qt::UserRole))));
            return;
        }
        QStyledItemDelegate::setEditorData(Editor, Index);
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
            Model->setData(Index, combo->currentData(), Qt::UserRole);
            return;
        }
        QStyledItemDelegate::setModelData(Editor, Model, Index);
    }

private:
    TLoadGrid* Grid;
};

} // namespace

bool LoadCellUsed(const TLoadRow& Row, int Column) {
    if (Column == lcAction || Column == lcKind) return true;
    if (Column == lcCategory) return Row.Action == "Q";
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
    Table = new TLoadGrid(0, LoadColumnCount, this);
    Table->setObjectName("TblLoads");
    Table->setItemDelegate(new TLoadDelegate(Table));
    Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setTabKeyNavigation(true);
    Table->setWordWrap(false);
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // the height does not jump
    Table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Table->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(Table);

    auto* top = new TLoadHeader(Table);
    Table->setHorizontalHeader(top);
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setHighlightSections(false);
    top->setFixedHeight(top->TwoLinesHeight());
    for (int c = 0; c < LoadColumnCount; ++c) {
        const TLoadColumnRow& col = LoadColumns()[static_cast<std::size_t>(c)];
        QString text = Q(col.Header);
        if (*col.Unit != '\0') text += QLatin1Char('\n') + Q(col.Unit);
        auto* header = new QTableWidgetItem(text);
        header->setToolTip(Q(col.Hint));
        Table->setHorizontalHeaderItem(c, header);
        Table->setColumnWidth(c, col.Width);
    }
    QHeaderView* side = Table->verticalHeader();
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setDefaultSectionSize(RowHeight);
    side->setMinimumSectionSize(RowHeight);
    side->setDefaultAlignment(Qt::AlignCenter);
    side->setHighlightSections(false);
    side->setFixedWidth(RowNumberWidth);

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

QTableWidget* TLoadTable::Grid() const {
    return Table;
}

std::vector<QWidget*> TLoadTable::TabStops() const {
    return {Table};
}

// ---------------------------------------------------------------------------
// Rows

TLoadRow TLoadTable::RowAt(int Index) const {
    TLoadRow row;
    auto id = [this, Index](int Column) {
        const QTableWidgetItem* item = Table->item(Index, Column);
        return item != nullptr ? item->data(Qt::UserRole).toString().toStdString() : std::string();
    };
    row.Action = id(lcAction);
    row.Category = id(lcCategory);
    row.Kind = id(lcKind);
    for (int c = 0; c < LoadColumnCount; ++c) {
        const TLoadColumnRow& col = LoadColumns()[static_cast<std::size_t>(c)];
        if (col.Text == nullptr) continue;
        if (const QTableWidgetItem* item = Table->item(Index, c)) row.*col.Text = item->text().toStdString();
    }
    if (const QTableWidgetItem* item = Table->item(Index, lcPerPlan)) row.PerPlan = item->data(Qt::UserRole).toBool();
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
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
        if (c == lcPerPlan) {
            if (used) {
                flags |= Qt::ItemIsUserCheckable;
                item->setCheckState(row.PerPlan ? Qt::Checked : Qt::Unchecked);
            } else {
                item->setData(Qt::CheckStateRole, QVariant());
            }
        } else if (used) {
            flags |= Qt::ItemIsEditable;
        }
        if (item->flags() != flags) item->setFlags(flags);
        item->setBackground(used ? QBrush() : greyed);
    }
    Table->item(Index, lcAction)->setText(ChoiceCaption(lcAction, row.Action));
    Table->item(Index, lcCategory)->setText(ChoiceCaption(lcCategory, row.Category));
    Table->item(Index, lcKind)->setText(ChoiceCaption(lcKind, row.Kind));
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
    if (Item->column() == lcPerPlan && (Item->flags() & Qt::ItemIsUserCheckable))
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
    const int grid = 2 * Table->frameWidth() + Table->horizontalHeader()->height() + shown * RowHeight +
                     Table->horizontalScrollBar()->sizeHint().height();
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
