// The bearings per support of the bearing box, in the loads mode: a box that
// gives each support its own bearing and, while it is ticked, a grid of one
// row per support from the left with its l, a and kind of support. Unticked
// the list is empty: every support takes l, a and the support of the box.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "input/InputRules.h"

class QCheckBox;
class TCellGrid;

using TBearingRow = TInputTexts::TBearingRow;

enum TBearingColumn { bcL, bcA, bcSupport, BearingColumnCount };

class TBearingTable : public QWidget {
    Q_OBJECT

public:
    // Default gives the row a support takes when it joins the grid.
    TBearingTable(QWidget* Parent, std::function<TBearingRow()> Default);

    // The rows as typed (a cell being edited with what its editor holds),
    // empty while the box is not ticked; writing them
    // anew (the box ticked when there are any; not reported as a change).
    std::vector<TBearingRow> Rows() const;
    void SetRows(const std::vector<TBearingRow>& Rows);
    // The number of supports of the static system. While the box is ticked,
    // the rows follow it: the new supports at the right end take the
    // default row, the supports gone take their rows with them.
    void SetSupportCount(int Count);
    int SupportCount() const { return Supports; }

    QCheckBox* Box() const { return ChkPerSupport; }
    TCellGrid* Grid() const { return Table; }

signals:
    // The box or a cell changed by the user, or the rows following the supports.
    void Changed();
    // The grid shown or hidden, or grown or shrunk with its rows.
    void HeightChanged();

private:
    void InsertRow(int Index, const TBearingRow& Row);
    void BoxClicked(bool Ticked);
    void UpdateHeight();

    std::function<TBearingRow()> Default;
    QCheckBox* ChkPerSupport = nullptr;
    TCellGrid* Table = nullptr;
    int Supports = 2;
    bool Filling = false; // the grid being written: its signals are not the user's
};
