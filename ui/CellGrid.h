// The grid the column's tables share: cells typed into or chosen from a
// drop-down list, Tab through the enabled cells and out at the ends, headers
// of a value's name over its unit. Private to ui/.
#pragma once

#include <QPointer>
#include <QTableWidget>
#include <vector>

class QComboBox;

// One item of a drop-down cell: the neutral id the record keeps (the cell's
// Qt::UserRole) and the caption the window shows.
struct TCellChoice {
    const char* Id;
    const char* Caption;
};

// The choices of a column (none: a cell typed into).
using TCellChoices = const std::vector<TCellChoice>& (*)(int Column);

class TCellGrid : public QTableWidget {
public:
    // Rows of RowHeight, the header two lines high, the horizontal scroll bar
    // always there (the height does not jump); editing by typing, a choice
    // by its first letter.
    TCellGrid(int Columns, TCellChoices Choices, QWidget* Parent);
    // The caption of an id in Column; an id the list does not know as it is.
    QString ChoiceCaption(int Column, const QString& Id) const;
    // The text of a cell, or of its editor while it is open (what the user
    // sees typed); the id of a drop-down cell likewise. Null where there is
    // no cell.
    QString CellText(int Row, int Column) const;
    QVariant CellId(int Row, int Column) const;
    // The text of an open editor goes into its cell (the editor stays open).
    void CommitEdit();
    // As high as Rows rows with the header, the frame and the scroll bar
    // (unless it is turned off).
    int HeightFor(int Rows) const;
    static constexpr int RowHeight = 20;

protected:
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;
    bool edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) override;

private:
    friend class TChoiceDelegate;
    TCellChoices Choices;
    QPointer<QComboBox> LastCombo; // the drop-down editor last opened
};
