// The table of loads of the loads box: one row per load of the list, with
// its action, category, kind and the values its kind takes, and the commands
// that add, copy and remove rows. The cells a row's kind does not use are
// greyed and cannot be typed into; what they hold is kept. The table only
// shows and edits TInputTexts::LoadRows; the column reads it with the rest.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "input/InputRules.h"

class QPushButton;
class QTableWidgetItem;
class TCellGrid;

using TLoadRow = TInputTexts::TLoadRow;

// The table's columns, in their order.
enum TLoadColumn {
    lcAction, lcCategory, lcKind,
    lcQ, lcQA, lcQB, lcXA, lcXB, lcF, lcX, lcP, lcWidth, lcPerPlan, lcN,
    lcFrom, lcSupport, lcAxial, lcFactor, // a load taken from a support of another member
    LoadColumnCount
};

// Whether the load of Row takes the value of Column (the choices and the
// category of an imposed load; the values of its kind).
bool LoadCellUsed(const TLoadRow& Row, int Column);

// The row (0-based) of the table that an input error names ("Opterećenje 2
// …": row 1), or -1; Column is then the column of the first value the
// message names after it, or -1.
int LoadRowOfMessage(const QString& Message, int& Column);

class TLoadTable : public QWidget {
    Q_OBJECT

public:
    explicit TLoadTable(QWidget* Parent);

    // The rows as typed (a cell being edited with what its editor holds),
    // and writing them anew (not reported as a change).
    std::vector<TLoadRow> Rows() const;
    void SetRows(const std::vector<TLoadRow>& Rows);
    int RowCount() const;

    // The commands, as the buttons and the keys give them: a new row at the
    // end, a copy of the current row below it, the selected rows removed.
    void AddRow();
    void CopyRow();
    void RemoveRows();

    // Shows the row an input error names: selects it and its cell, takes the
    // focus. False when Message names no row of the table.
    bool ShowError(const QString& Message);

    // The controls in the order of the Tab key: the grid and the buttons.
    std::vector<QWidget*> TabStops() const;
    TCellGrid* Grid() const;

signals:
    // A row added, copied or removed, or a cell changed by the user.
    void Changed();
    // The table grew or shrank with its rows.
    void HeightChanged();

private:
    void InsertRow(int Index, const TLoadRow& Row);
    TLoadRow RowAt(int Index) const;
    // The captions, the greyed cells and the check box of a row, from what
    // it holds.
    void RefreshRow(int Index);
    void CellChanged(QTableWidgetItem* Item);
    void UpdateCommands();
    void UpdateHeight();
    std::vector<int> SelectedRows() const;

    TCellGrid* Table = nullptr;
    QPushButton* BtnAdd = nullptr;
    QPushButton* BtnCopy = nullptr;
    QPushButton* BtnRemove = nullptr;
    bool Filling = false; // the table being written: its signals are not the user's
};
