// The program's one window: the member panel, the input column and the
// result area side by side (TMemberPanel, TInputColumn, TResultArea, each a
// widget of its own), the menu and the tool bar. The window keeps the project
// and the member on show, and wires the panes' signals to its commands.
// Built entirely in code; the reading and the fill-in rules of the fields
// live in InputRules.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "calc/Connection.h"
#include "calc/TimberCalc.h"
#include "input/InputRules.h"
#include "input/ProjectFile.h"
#include "input/Plausibility.h"
#include "ui/SectionDialog.h"
#include "word/WordExport.h"

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMimeData;
class QImage;
class QSplitter;
class QToolBar;
class TResultArea;
class TInputColumn;
class TMemberPanel;
struct TMemberRow;
class TConnectionForm;
class TLoadTransfer;

// Sets up the application object for the window: number and date locale,
// the application's name, the program's fonts, Qt's own texts in Croatian.
// Call once after constructing the QApplication.
void PrepareApplication();

// Installs Qt's Croatian translation (qtbase_hr.qm) for the texts of Qt's own
// dialogs and buttons, from Qt's translations folder (on Windows the one next
// to the program); false when the system has none.
bool InstallQtTranslation();

class TFrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TFrmMain(QWidget* Owner = nullptr);
    ~TFrmMain() override;

    // The fields' texts and choices, and writing them back (only what differs).
    TInputTexts InputTexts() const;
    void SetInputTexts(const TInputTexts& T);

    // The picture the figure view shows: the selected figure or the hint,
    // 800 × 330 layout pixels drawn at PixelRatio device pixels each.
    QImage FigureImage(double PixelRatio = 1) const;

    // Where a window whose client area is Client, framed by Frame, goes in
    // Area: no larger than the area (but not below MinClient), centred, and
    // its frame's top left inside the area.
    static QRect FitIntoArea(const QSize& Client, const QMargins& Frame, const QRect& Area,
                             const QSize& MinClient);
    // Places the window on its screen's available area by FitIntoArea.
    void PlaceOnScreen();

    // Case and project files. Opening takes a project file or a case file (a
    // project of one member); it shows an error box naming the file, the line
    // or the member and the key when the file cannot be read, and keeps what
    // is on show. A project of one member without project texts that was not
    // opened from a project file is saved as a case file, anything else as a
    // project file; saving writes atomically. Both remember the file among
    // the recent ones. NewCase starts a project of the worked example alone.
    void NewCase();
    bool OpenCase(const QString& FileName);
    bool SaveCase(); // to the open file, or as a new one
    bool SaveCaseAs();

    // The project as it stands: the cover texts and every member's field
    // texts, the selected member's as its fields show them.
    TProject Project() const;
    // The member whose fields are on show (from 0).
    int SelectedMember() const { return static_cast<int>(Current); }
    // Opens the first argument after the program's name that is not an option.
    bool OpenStartFile(const QStringList& Arguments);

    // The About box's text: the version, what the program checks, the libraries.
    static QString AboutText();

protected:
    // The boxes and the export, replaced in the tests.
    // The error box: one message, error icon, one OK button.
    virtual void ShowError(const QString& Message);
    // An information box, one OK button.
    virtual void ShowNotice(const QString& Message);
    // Writes the result on show as a Word document to FileName (SaveWordReport).
    virtual void ExportReport(const QString& FileName);
    // The question before unsaved changes would be lost, and the file dialogs
    // (an empty name: cancelled).
    enum class TSaveAnswer { Save, Discard, Cancel };
    virtual TSaveAnswer AskSaveChanges();
    virtual QString AskOpenFileName(const QString& Folder);
    virtual QString AskSaveFileName(const QString& Suggested);
    virtual QString AskPdfFileName(const QString& Suggested);
    virtual QString AskWordFileName(const QString& Suggested);
    // Writes the result on show as a PDF (ExportToPdfFile).
    virtual void ExportPdf(const QString& FileName);
    // Shows a saved document in the desktop's application; false if it could not.
    virtual bool OpenDocument(const QString& FileName);
    virtual void ShowAbout();
    // Shows the section-search dialog (modal); the tests drive it instead.
    virtual void RunSectionDialog(const TSectionDialog& Dialog);
    // "Podaci o projektu…": edits Info in a dialog; false when cancelled.
    virtual bool AskProjectInfo(TProjectInfo& Info);
    // A question with "Da" and "Ne"; true for "Da".
    virtual bool AskYesNo(const QString& Question);
    // Writes the whole project's document (.docx, or PDF when Pdf) to FileName.
    virtual void ExportProject(const QString& FileName, const TProjectInfo& Info,
                               const std::vector<TTimberInput>& Inputs, bool Pdf);

    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    // The tests' view of the controls and the state.
    friend struct TFrmMainTestAccess;

    // Construction, step by step.
    // The member panel, the input column and the result area in a splitter.
    void BuildPanes();
    // The connection's form, hidden until a connection is selected.
    QWidget* BuildConnectionForm(QWidget* Parent);
    // The signals of the panes to the window's handlers.
    void WireHandlers();
    void BuildMenu();
    // The "Proračun" commands in a tool bar below the menu.
    void BuildToolBar();
    QSize DesignSize() const; // the design's client area plus the menu and tool bars

    // Commands and the result views.
    // The input changed: a result on show is no longer current.
    void DataChanged();
    void BtnCalcClick();
    // Calculates the member on show; false with the message on invalid input.
    // A member that takes loads from the supports of others is read with
    // their loads: Reactions when given (the whole project's calculation),
    // else from the project's members as they are now (ReadSources).
    bool CalculateShown(QString& Error, const TReactionLoads* Reactions = nullptr);
    // The members whose loads the member on show takes, read in the order
    // of the references into Inputs (each from its last input); raises
    // EError naming a bad reference or a source that cannot be read.
    void ReadSources(TLoadTransfer& Transfer, std::vector<TTimberInput>& Inputs);
    // Each member that takes loads from others whose last result no longer
    // has the loads its sources give now (a source changed, went or cannot
    // be read) is marked not current; the rows show it.
    void RefreshStale();
    // Before the member on show is left: renamed while others take loads
    // from it by its old designation, the question whether their loads
    // follow the new one.
    void FollowRename();
    // "Alati" → "Odabir presjeka…": the input as "Proračunaj" reads it, then the
    // catalogue search; the chosen section goes into b and h and is calculated.
    void SectionSearchClick();
    void BtnWordClick();
    // Where a report is suggested: the case file's folder, else the last one.
    QString ReportFolder() const;
    // The box after a report was saved but no application opened it.
    void ShowNotOpened(const QString& FileName);
    // A report is never written over the case or project file on show, nor
    // onto a folder, a device or a FIFO: true (and the message shown, after
    // Prefix) when FileName is one of them.
    bool ReportTargetRefused(const QString& FileName, const char* Prefix);
    // Input, Res and Report hold a result (Calculated still false): shows its governing
    // actions, the result and the warnings, and marks it valid.
    void ShowNewResult();
    // The plausibility warnings of the result on show: a mark with the texts
    // as its tooltip at each field concerned, and the lines above the results
    // list (hidden when there are none). Empty: every mark goes.
    void ShowWarnings(const std::vector<TPlausibilityWarning>& Warnings);

    // The member panel: the commands on the members and the selection.
    void NewMemberClick();
    void CopyMemberClick();
    void RemoveMemberClick();
    void MoveMember(int Step); // -1 up, +1 down
    void MemberRowChanged(int Row);
    // "Proračunaj sve": every member calculated, the invalid ones skipped and
    // named together in one error box afterwards.
    void CalcAllClick();
    void ProjectInfoClick();
    // Keeps the fields' texts and the result on show with the selected member.
    void StoreMember();
    // Puts member Index on show: its texts, and its last result or the state
    // before any calculation.
    void ShowMember(std::size_t Index);
    void ShowNoResult();
    // The list's rows anew from the members, the selected one current.
    void FillMemberList();
    void UpdateMemberItem(std::size_t Index);
    void UpdateMemberButtons();
    // Takes a read project as the one on show (no results yet).
    void LoadProject(const TProject& Loaded, const QString& FileName, bool ProjectFile);
    // Several members or cover texts: the reports are the project's document.
    bool ShowsProject() const;
    bool SavesAsCase() const;
    // "Izvještaj u Word/PDF" for a project: every member validated, then one document.
    void ExportProjectClick(bool Pdf);

    // Menu commands and case-file state.
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    void PdfClick();
    bool MaybeSave();
    bool WriteCase(const QString& FileName);
    void UpdateCaption();
    void UpdateRecentMenu();
    void RememberFile(const QString& FileName);
    QString LastFolder() const;
    static QString DroppedCase(const QMimeData* Data);

    // Result state: the member on show's last calculation.
    TReport Report;
    bool Calculated = false;
    TTimberInput Input;
    TTimberRes Res;

    // Input column.
    TInputColumn* Column = nullptr;

    // Result area.
    TResultArea* Results = nullptr;

    bool Placed = false; // checked on the screen once, when first shown

    // Menu.
    QMenu* MnuFile = nullptr;
    QMenu* MnuCalc = nullptr;
    QToolBar* TbMain = nullptr;
    QMenu* MnuHelp = nullptr;
    QAction* RecentSeparator = nullptr;
    std::vector<QAction*> ActRecent;

    // The members of the project. The selected member's texts and result
    // live in the fields and the result state while it is on show, and go
    // back into its entry when another member is selected.
    struct TMember {
        explicit TMember(TInputTexts T) : Texts(std::move(T)) {}
        TInputTexts Texts;
        bool Calculated = false; // Input, Res and Report hold its last result
        // The result is not current: the loads it took from the supports of
        // other members have changed since (RefreshStale).
        bool Stale = false;
        TTimberInput Input;
        TTimberRes Res;
        TReport Report;
    };
    std::vector<TMember> Members;
    std::size_t Current = 0;
    TProjectInfo Info;

    // The project's connections, listed after the members. While one is
    // selected its form stands in place of the input column and the result
    // area; Current still names the member last on show.
    struct TConnectionEntry {
        TConnectionInput Input;
        bool Calculated = false;
        TConnectionRes Res;
    };
    std::vector<TConnectionEntry> Connections;
    std::size_t CurrentConnection = 0;
    bool ConnectionShown = false;
    TConnectionForm* FrmConnection = nullptr;
    void NewConnectionClick();
    void ShowConnection(std::size_t Index);
    // The member's views again, the connection's texts kept.
    void HideConnection();
    void StoreConnection();
    void UpdateConnectionItem(std::size_t Index);
    void ConnectionCalcClick();
    // The selected connection removed or copied (the member commands while one is on show).
    void RemoveConnection();
    void CopyConnection();
    // Every connection calculated for "Proračunaj sve"; the invalid ones named in Errors.
    void CalcAllConnections(QStringList& Errors);
    // Every connection validated for the project's document; the first invalid one raises EError.
    std::vector<TConnectionInput> ValidConnections() const;

    // Member panel, in a splitter with the rest of the window.
    QSplitter* SplMembers = nullptr;
    TMemberPanel* PnlMembers = nullptr;
    // The panel's width from the settings (the design's at first), and the
    // width dragged to into them.
    void RestoreMemberPanelWidth();
    void SaveMemberPanelWidth();
    // The panel's row of member Index, of connection Index.
    TMemberRow MemberRow(std::size_t Index) const;
    TMemberRow ConnectionRow(std::size_t Index) const;

    // The file on show (empty for a new project), the project last opened or
    // saved, and whether the project differs from it.
    QString CaseFileName;
    bool FileIsProject = false; // the file is a project file, not a case file
    TInputTexts InitialTexts;
    TProject SavedProject;
    bool Modified = false;
};
