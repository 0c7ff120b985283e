// The input column: a scroll box of captioned rows built from the table of
// fields, in sections that collapse; the texts and choices the rows hold, the
// boxes that enable them, the fill-in rules of InputRules run on them, the
// loads mode's read-only design actions and the reading of the fields. The
// window learns of changes and of the two command buttons by signals.
#pragma once

#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "calc/TimberCalc.h"
#include "input/InputRules.h"
#include "input/Plausibility.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TBearingTable;
class TLoadTable;

class TInputColumn : public QScrollArea {
    Q_OBJECT

public:
    // The column with the worked example's texts and the values its choices
    // fill in; the collapsed sections as the settings keep them.
    explicit TInputColumn(QWidget* Parent);

    // The fields' texts and choices (the typed actions while the loads mode
    // puts them aside), and writing them back (only what differs).
    TInputTexts Texts() const;
    void SetTexts(const TInputTexts& T);
    // Reads the fields into Target; on a number error opens the edit's
    // section, focuses the edit and raises the error again.
    // Reactions: the project's loads of the rows taken from supports (ReadInputTexts).
    void Read(TTimberInput& Target, const TReactionLoads* Reactions = nullptr);
    QString Element() const;
    // Types Text into a number field, as the user would.
    void SetNumText(TNumField Field, const QString& Text);

    // After a calculation in the loads mode: the governing combination's
    // actions, k_mod and duration in their read-only fields.
    void ShowGoverningActions(const TTimberInput& Input, const TTimberRes& Res);
    // While the loads mode has no current result, those fields are empty.
    void BlankGoverningActions();
    // A mark with the texts as its tooltip at each field concerned; empty:
    // every mark goes.
    void ShowWarningMarks(const std::vector<TPlausibilityWarning>& Warnings);
    // The edits and lists pass their events to Filter first (the window
    // opens a case file dropped on them).
    void WatchDrops(QObject* Filter);

signals:
    // A value changed: a result on show is no longer current.
    void Changed();
    // Any text or choice changed (the caption's mark of unsaved changes).
    void Edited();
    void ElementChanged();
    void CalculateClicked();
    void WordClicked();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend struct TFrmMainTestAccess;

    // Construction.
    void AddSection(const char* Caption);
    QLineEdit* AddEdit(const char* Name, const char* Caption, const std::string& Default,
                       const char* Unit, bool Wide);
    QComboBox* AddCombo(const char* Name, const char* Caption);
    QCheckBox* AddCheck(const char* Name, const char* Caption, bool Ticked);
    // One row of the table of fields: its caption, control and unit.
    void AddRow(const TInputRow& Row, const TInputTexts& Defaults);
    // The table of loads: a row of the loads box after the durations of
    // the typed line loads, its caption above it; as high as its rows.
    void AddLoadTable();
    // The bearings per support: a row of the bearing box after its support,
    // read in the loads mode; its rows follow the supports of the system.
    void AddBearingTable();
    int SupportCount() const;
    // A row whose control grew or shrank: the rows below it follow.
    void RowResized(const QWidget* Control);
    // An input error that names a row of the table of loads: the row is
    // shown, selected and takes the focus.
    void ShowLoadError(const std::string& Message);
    void WireHandlers();

    // Fill-in handlers: run the rules of InputRules on the fields.
    void CbMaterialChange();
    void ChkGlulamClick();
    void KModChange();
    // A category of imposed load chosen: its load duration is filled in.
    void CategoryChange();
    // A box ticked or unticked: its fields follow, the result is dropped.
    void BoxToggled();
    // Enables the fields of each ticked box and disables the others; while
    // the loads box is ticked the typed design actions, k_mod and the load
    // duration are put aside and their fields cannot be changed.
    void UpdateBoxes();
    void SetActionsShadowed(bool On);
    void Paint(const QRect& Area);

    QLineEdit* NumEdit(TNumField Field) const;
    // The control of a row of the table.
    QLineEdit* Ed(TNumField Field) const { return NumEdits[static_cast<std::size_t>(Field)]; }
    QComboBox* Cb(TChoiceField Field) const { return Lists[static_cast<std::size_t>(Field)]; }
    QCheckBox* Chk(TChoiceField Field) const { return Boxes[static_cast<std::size_t>(Field)]; }

    QWidget* SbContent = nullptr;
    QLineEdit* EdElement = nullptr;
    QComboBox* CbFireTime = nullptr; // editable: the list's times or any typed value
    QPushButton* BtnCalc = nullptr;
    QPushButton* BtnWord = nullptr;
    QLabel* LblNote = nullptr;
    TLoadTable* LoadTable = nullptr;
    TBearingTable* BearingTable = nullptr;
    std::vector<QWidget*> DropTargets; // the edits and lists
    std::vector<QAction*> WarningMarks; // the marks at the fields, owned by their edits

    // A caption, unit or section title of the input column. The column paints
    // them itself, as lightweight labels and bevels without a widget of their
    // own; a section title is bold navy with a lowered rule below it. The
    // caption of a disabled control is drawn in the disabled text colour.
    struct TColumnText {
        QPoint Pos; // top left of the text
        QString Text;
        bool Section = false;
        const QWidget* Control = nullptr; // the control the caption or unit belongs to
        bool Shown = true;                // false while its section is collapsed
    };
    std::vector<TColumnText> ColumnTexts;

    // The column's sections: a title and its rows, each row one control with
    // its caption and unit. The sections are laid out in their table order,
    // but while the loads box is ticked the loads come first; a collapsed
    // section shows its title alone (in the loads mode the actions' section
    // keeps the rows that are still typed). Positions within a row are kept as they
    // were built, relative to the row's top.
    struct TColumnRow {
        QWidget* Control = nullptr;
        int ControlTop = 0;                             // below the row's top
        std::vector<std::pair<std::size_t, int>> Texts; // index in ColumnTexts, top below the row's
        int Height = 0;
        int Below = 0; // from the control's bottom to the next row
        std::vector<QWidget*> TabStops; // the control's own, in order; empty: the control
    };
    struct TColumnSection {
        std::size_t Title = 0; // in ColumnTexts
        std::vector<TColumnRow> Rows;
        bool Collapsed = false; // as the user left it (the settings)
    };
    std::vector<TColumnSection> Sections;
    std::size_t LoadsSection = 0;   // the section of the loads box
    std::size_t ActionsSection = 0; // the section of the typed design actions
    // The typed actions' section while the loads box is ticked: collapsed
    // unless the user opened it (the settings).
    bool ActionsCollapsedWithLoads = true;
    bool LaidOutWithLoads = false;
    QWidget* TabAnchor = nullptr; // the widget before the column's first row in the Tab order
    void AddRowRecord(int Top, std::size_t FirstText, QWidget* Control);
    bool SectionCollapsed(std::size_t Index) const;
    // A control of the actions' section that the loads mode neither fills,
    // puts aside nor disables.
    bool StillTyped(const QWidget* Control) const;
    // Places the sections, their rows, the buttons and the note, and sets the
    // Tab order to follow them.
    void LayOutColumn();
    void ToggleSection(std::size_t Index);
    void ReadCollapsedSections();
    void SaveCollapsedSections() const;
    // Opens the section of a control that is to be shown (an input error).
    void ExpandSectionOf(const QWidget* Control);
    // The section whose title is at Pos in the column, or none (Sections.size()).
    std::size_t SectionAt(const QPoint& Pos) const;

    int NextTop = 0; // layout cursor of the input column while it is built
    // The controls of the table's rows: the number edits by TNumField, the
    // lists and the boxes by TChoiceField (null where a choice is the other kind).
    std::array<QLineEdit*, NumFieldCount> NumEdits{};
    std::array<QComboBox*, ChoiceFieldCount> Lists{};
    std::array<QCheckBox*, ChoiceFieldCount> Boxes{};
    bool ColumnBuilt = false; // every row is there (handlers run before that do nothing)
    // While the loads box is ticked: the texts typed into N_d, M_y,d, V_z,d,
    // k_mod, F_c,90,d, M_z,d and V_y,d and the load duration chosen, which the fields give
    // back when the box is unticked; the fields themselves show the governing
    // combination's values.
    bool ActionsShadowed = false;
    std::array<std::string, 7> TypedActionTexts;
    int TypedLoadDuration = 0;
};
