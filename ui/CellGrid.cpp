// The grid of the column's tables: its header, its drop-down editors and
// the way Tab passes its cells.
#include "ui/CellGrid.h"

#include "ui/WindowCommon.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

using namespace window;

namespace {

// The header of the columns: a value's name over its unit, the two lines a
// little apart so that the underscore of "q_a" stays clear of the unit.
class TCellHeader : public QHeaderView {
public:
    explicit TCellHeader(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent) {}
    static constexpr int LineGap = 2;
    // The 6 spare pixels become 3 above and 3 below the two lines when paintSection centres them:
    // a font 13 high gives 2 * 13 + 2 + 6 = 34. The constructor fixes the header at this height
    // and HeightFor counts it in.
    int TwoLinesHeight() const { return 2 * fontMetrics().height() + LineGap + 6; }

protected:
    void paintSection(QPainter* Painter, const QRect& Rect, int Index) const override {
        if (!Rect.isValid()) return;
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, Index);
        option.rect = Rect;
        // With the text emptied the style draws the bare section; the lines follow below, placed
        // by hand so that LineGap can come between them.
        option.text.clear();
        Painter->save();
        style()->drawControl(QStyle::CE_Header, &option, Painter, this);
        Painter->restore();
        const QStringList lines = model()->headerData(Index, orientation()).toString().split(QLatin1Char('\n'));
        const int h = fontMetrics().height();
        const int count = static_cast<int>(lines.size());
        // Centres the block of lines. In a section 34 high with h = 13, two lines start (34 - 26 -
        // 2) / 2 = 3 pixels down and the second 15 further; a caption without a line break is one
        // line and starts (34 - 13) / 2 = 10 pixels down.
        int top = Rect.top() + (Rect.height() - count * h - (count - 1) * LineGap) / 2;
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

} // namespace

// The editors: a drop-down list of the choices, whose choice is taken at
// once (a typed letter chooses too), and the plain edit of a value.
class TChoiceDelegate : public QStyledItemDelegate {
public:
    explicit TChoiceDelegate(TCellGrid* Grid) : QStyledItemDelegate(Grid), Grid(Grid) {}

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override {
        const std::vector<TCellChoice>& choices = Grid->Choices(Index.column());
        // A column without choices gets Qt's standard editor, and the two data methods below tell
        // the cases apart by the editor's type, not by the column.
        if (choices.empty()) return QStyledItemDelegate::createEditor(Parent, Option, Index);
        auto* combo = new QComboBox(Parent);
        for (const TCellChoice& c : choices) combo->addItem(Q(c.Caption), Q(c.Id));
        auto* self = const_cast<TChoiceDelegate*>(this);
        // The signal comes for any pick by the user, the item already shown included, so the
        // editor closes then too. The commit has to precede the close, which gives the editor up.
        // The signals are not const, hence the cast.
        connect(combo, &QComboBox::activated, self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        // Tells TCellGrid::edit, which is waiting for the base class to return, that this call
        // made a drop-down.
        Grid->LastCombo = combo;
        return combo;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
            // findData gives -1 for an id that is not in the list; the max turns it into 0, so the
            // first choice is shown rather than an empty box.
            combo->setCurrentIndex(std::max(0, combo->findData(Index.data(Qt::UserRole))));
            return;
        }
        QStyledItemDelegate::setEditorData(Editor, Index);
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
            // Just the id is written. The cell's displayed text is a separate role and stays as it
            // was; ChoiceCaption gives the caption that belongs to an id.
            Model->setData(Index, combo->currentData(), Qt::UserRole);
            return;
        }
        QStyledItemDelegate::setModelData(Editor, Model, Index);
    }

private:
    TCellGrid* Grid;
};

TCellGrid::TCellGrid(int Columns, TCellChoices Choices, QWidget* Parent)
    : QTableWidget(0, Columns, Parent), Choices(Choices) {
    // The view does not take ownership of a delegate; the grid owns this one as its QObject
    // parent.
    setItemDelegate(new TChoiceDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFocusPolicy(Qt::StrongFocus);

    auto* top = new TCellHeader(this);
    setHorizontalHeader(top);
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setHighlightSections(false);
    top->setFixedHeight(top->TwoLinesHeight());
    QHeaderView* side = verticalHeader();
    side->setSectionResizeMode(QHeaderView::Fixed);
    // The rows must stay at RowHeight, because HeightFor multiplies by that constant and does not
    // ask the rows.
    side->setDefaultSectionSize(RowHeight);
    side->setMinimumSectionSize(RowHeight);
    side->setDefaultAlignment(Qt::AlignCenter);
    side->setHighlightSections(false);
    side->setFixedWidth(22); // room for "12"
}

QString TCellGrid::ChoiceCaption(int Column, const QString& Id) const {
    for (const TCellChoice& c : Choices(Column))
        if (Id == Q(c.Id)) return Q(c.Caption);
    return Id;
}

QString TCellGrid::CellText(int Row, int Column) const {
    const QTableWidgetItem* cell = item(Row, Column);
    if (cell == nullptr) return {};
    // While a cell is edited its item still holds the old text, so the open line edit is asked
    // first. A drop-down is no QLineEdit, and such a cell answers with its item's text.
    if (const auto* edit = qobject_cast<const QLineEdit*>(indexWidget(model()->index(Row, Column))))
        return edit->text();
    return cell->text();
}

QVariant TCellGrid::CellId(int Row, int Column) const {
    const QTableWidgetItem* cell = item(Row, Column);
    if (cell == nullptr) return {};
    if (const auto* combo = qobject_cast<const QComboBox*>(indexWidget(model()->index(Row, Column))))
        return combo->currentData();
    return cell->data(Qt::UserRole);
}

void TCellGrid::CommitEdit() {
    // Goes through the delegate's setModelData, so a drop-down stores its id and a line edit its
    // text. Without an open editor on the current cell nothing happens.
    if (QWidget* editor = indexWidget(currentIndex())) commitData(editor);
}

int TCellGrid::HeightFor(int Rows) const {
    const bool bar = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    // With a frame of 1, a header of 34 and a bar of 17, five rows need 2 + 34 + 100 + 17 = 153
    // pixels.
    return 2 * frameWidth() + horizontalHeader()->height() + Rows * RowHeight +
           (bar ? horizontalScrollBar()->sizeHint().height() : 0);
}

// Tab and Shift+Tab pass the enabled cells and leave the grid at its ends
// rather than wrapping round.
QModelIndex TCellGrid::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) {
    const QModelIndex now = currentIndex();
    const QModelIndex next = QTableWidget::moveCursor(Action, Modifiers);
    auto before = [](const QModelIndex& A, const QModelIndex& B) {
        return A.row() < B.row() || (A.row() == B.row() && A.column() < B.column());
    };
    if (now.isValid() && next.isValid()) {
        // The base class wraps from the last cell to the first. In a grid of 3 rows and 4 columns,
        // (2,3) to (0,0) is not forward, so an invalid index goes back and Tab moves the focus on;
        // (0,3) to (1,0) passes. Staying on the same cell counts as the end too.
        if (Action == MoveNext && !before(now, next)) return {};
        if (Action == MovePrevious && !before(next, now)) return {};
    }
    return next;
}

// A drop-down cell opened with the mouse shows its list at once.
bool TCellGrid::edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) {
    // Cleared first, so that a drop-down found after the base call was made by that call and is
    // not the still living editor of another cell.
    LastCombo = nullptr;
    const bool editing = QTableWidget::edit(Index, Trigger, Event);
    if (editing && LastCombo != nullptr && (Trigger == DoubleClicked || Trigger == SelectedClicked))
        LastCombo->showPopup();
    return editing;
}
