// The member panel: the project's elements (members, then connections) by
// name with the largest η and the verdict of their last calculation, and the
// commands that add, copy, remove and move them. It only shows rows and
// reports the user's choices; the window keeps the project.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QListWidget;
class QPushButton;

// One row of the list: the element's name, and after a calculation that is
// still current its verdict and, where it has one, its η text ("η 0,83").
// Stale: the result is not current, the loads taken from other members'
// supports have changed since (greyed, with its η and verdict). From: the
// elements it takes loads from ("P1, N1"), shown after an arrow.
struct TMemberRow {
    QString Name;
    bool Calculated = false;
    bool Passes = false;
    QString Eta;
    bool Stale = false;
    QString From;
};

class TMemberPanel : public QWidget {
    Q_OBJECT

public:
    explicit TMemberPanel(QWidget* Parent);

    // The rows anew, Current selected; none of this is reported as a choice.
    void SetRows(const std::vector<TMemberRow>& Rows, int Current);
    void SetRow(int Index, const TMemberRow& Row);
    void SetCurrent(int Row);
    // Which commands can be given now.
    void SetCommands(bool Remove, bool Up, bool Down);

signals:
    void RowSelected(int Row);
    void NewMemberClicked();
    void NewConnectionClicked();
    void CopyClicked();
    void RemoveClicked();
    void MoveClicked(int Step); // -1 up, +1 down

private:
    QListWidget* LbMembers = nullptr;
    QPushButton* BtnRemoveMember = nullptr;
    QPushButton* BtnMemberUp = nullptr;
    QPushButton* BtnMemberDown = nullptr;
    bool Filling = false; // rows being set: the list's signals are not the user's
};
