// The window's form of a connection: its input column (the fastener, the
// joint, the two timbers, the layout and the force), "Proračunaj", and the
// results list, the figure and the report of its last calculation.
#pragma once

#include <QWidget>
#include <string>

#include "calc/Connection.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TConnectionForm : public QWidget {
    Q_OBJECT

public:
    explicit TConnectionForm(QWidget* Parent = nullptr);

    // The fields take In; the result on show goes.
    void SetInput(const TConnectionInput& In);
    // The fields as typed over Base: a field that does not hold a number keeps Base's value.
    TConnectionInput TypedInput(const TConnectionInput& Base) const;
    // The fields read strictly and validated; raises EError with the message.
    TConnectionInput ReadInput() const;
    // "Proračunaj": false (the message shown by the caller) on invalid input.
    bool Calculate(std::string& Error);
    // Whether a current result is on show, and it.
    bool Calculated() const { return HasResult; }
    const TConnectionRes& Result() const { return Res; }
    const TConnectionInput& CalculatedInput() const { return Input; }
    // The picture of the figure view.
    QImage FigureImage(double PixelRatio = 1) const;

signals:
    // The element's text changed (the list's row follows it).
    void ElementChanged();
    // A field was changed by the user (the result on show went).
    void Changed();
    // A calculation ended: its verdict is on show (or an error to show).
    void CalculationDone(bool Ok, const QString& Error);

private:
    QLineEdit* AddEdit(const char* Name, const char* Caption, const char* Unit);
    QComboBox* AddCombo(const char* Name, const char* Caption);
    void AddTitle(const char* Text);
    void DropResult();
    void UpdateEnabled();
    void ShowResult();

    QWidget* Column = nullptr;
    int Row = 0;
    QLineEdit *EdElement = nullptr, *EdD = nullptr, *EdDEf = nullptr, *EdFuk = nullptr, *EdFax = nullptr,
              *EdTSteel = nullptr;
    QComboBox *CbFastener = nullptr, *CbJoint = nullptr, *CbDuration = nullptr, *CbService = nullptr;
    QCheckBox* ChkPredrilled = nullptr;
    struct TTimberFields {
        QComboBox* Material = nullptr;
        QLineEdit *RhoK = nullptr, *T = nullptr, *Alpha = nullptr;
    } Timber[2];
    QLineEdit *EdN = nullptr, *EdRows = nullptr, *EdA1 = nullptr, *EdA2 = nullptr, *EdA3t = nullptr,
              *EdA3c = nullptr, *EdA4t = nullptr, *EdA4c = nullptr, *EdFvEd = nullptr;
    QPushButton* BtnCalc = nullptr;
    QLabel* LblVerdict = nullptr;
    QListWidget* LbResults = nullptr;
    QWidget* PbFigure = nullptr;
    QPlainTextEdit* MemoReport = nullptr;

    bool HasResult = false;
    bool Filling = false;
    TConnectionInput Input;
    TConnectionRes Res;
};
