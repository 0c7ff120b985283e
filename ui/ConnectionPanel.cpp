// The project's connections in the window: their rows in the element list
// after the members, "Novi spoj", and the connection's form shown in place
// of the member's input column and result area while one is selected.
#include "ui/MainForm.h"
#include "ui/WindowCommon.h"
#include "ui/InputColumn.h"
#include "ui/MemberPanel.h"
#include "ui/ResultArea.h"

#include "input/ConnectionRules.h"
#include "ui/ConnectionForm.h"

using namespace window;

// Keeps the project's connections in the Connections vector and edits them through one shared
// form. While ConnectionShown is set, the form holds the live state of the entry at
// CurrentConnection, and StoreConnection copies that state back, so it has to run before the form
// is given another entry. ShowConnection loads an entry and swaps the form in for the member's
// column and results; HideConnection swaps them back. In the element list the connections follow
// the members, so connection k has row Members.size() + k. The form's signals, connected here,
// keep that row and the window caption in step with the typing.
QWidget* TFrmMain::BuildConnectionForm(QWidget* Parent) {
    FrmConnection = new TConnectionForm(Parent);
    FrmConnection->hide();
    connect(FrmConnection, &TConnectionForm::ElementChanged, this, [this] {
        if (ConnectionShown) UpdateConnectionItem(CurrentConnection);
    });
    // The caption's mark of unsaved changes and the row's verdict follow the typing.
    connect(FrmConnection, &TConnectionForm::Changed, this, [this] {
        if (!ConnectionShown) return;
        UpdateConnectionItem(CurrentConnection);
        UpdateCaption();
    });
    connect(FrmConnection, &TConnectionForm::CalculationDone, this, [this](bool Ok, const QString& Error) {
        StoreConnection();
        UpdateConnectionItem(CurrentConnection);
        UpdateCaption();
        if (!Ok) ShowError(Error);
    });
    return FrmConnection;
}

// "Spoj N" while the element is empty; the verdict mark after a current calculation.
TMemberRow TFrmMain::ConnectionRow(std::size_t Index) const {
    // The shown connection is read from the form, because its entry can lag behind the typing
    // until the next StoreConnection; the others are read from their entries.
    const bool shown = ConnectionShown && Index == CurrentConnection;
    const TConnectionEntry& c = Connections[Index];
    const std::string element = shown ? FrmConnection->TypedInput(c.Input).Element : c.Input.Element;
    TMemberRow row;
    // The default name counts on from the members, so it matches the row number: with 3 members
    // the first connection is "Spoj 4".
    row.Name = element.empty() ? QStringLiteral("Spoj %1").arg(Members.size() + Index + 1) : Q(element);
    row.Calculated = shown ? FrmConnection->Calculated() : c.Calculated;
    row.Passes = row.Calculated && ConnectionPasses(shown ? FrmConnection->Result() : c.Res);
    return row;
}

void TFrmMain::UpdateConnectionItem(std::size_t Index) {
    if (PnlMembers == nullptr || Index >= Connections.size()) return;
    PnlMembers->SetRow(static_cast<int>(Members.size() + Index), ConnectionRow(Index));
}

// Brings the entry up to date with the form. TypedInput works over the stored input, so a field
// that holds no number keeps the value stored earlier. Without a current result c.Res is left as
// it was, so Calculated has to be checked before Res is used.
void TFrmMain::StoreConnection() {
    if (!ConnectionShown || CurrentConnection >= Connections.size()) return;
    TConnectionEntry& c = Connections[CurrentConnection];
    c.Input = FrmConnection->TypedInput(c.Input);
    c.Calculated = FrmConnection->Calculated();
    if (c.Calculated) c.Res = FrmConnection->Result();
}

// Coming from a member, this stores the member first. Going from one connection to another it does
// not store the form, so callers have to run StoreConnection before it, unless the old entry has
// been removed.
void TFrmMain::ShowConnection(std::size_t Index) {
    if (Index >= Connections.size()) return;
    if (!ConnectionShown) StoreMember();
    CurrentConnection = Index;
    ConnectionShown = true;
    FrmConnection->SetInput(Connections[Index].Input);
    // SetInput takes the result off the form, so an entry that was calculated is calculated again
    // to bring its figure and report back.
    if (Connections[Index].Calculated) {
        std::string error;
        FrmConnection->Calculate(error); // the same input gives the same result
    }
    Column->hide();
    Results->hide();
    FrmConnection->show();
    PnlMembers->SetCurrent(static_cast<int>(Members.size() + Index));
    UpdateConnectionItem(Index);
    UpdateMemberButtons();
    UpdateCaption();
}

// Changes only what is visible; the form's text is not stored here.
void TFrmMain::HideConnection() {
    if (!ConnectionShown) return;
    ConnectionShown = false;
    FrmConnection->hide();
    Column->show();
    Results->show();
    UpdateMemberButtons();
}

void TFrmMain::NewConnectionClick() {
    // Has to come before ShowConnection, which fills the form with the new entry and would lose
    // what was typed.
    StoreConnection();
    Connections.push_back({});
    FillMemberList();
    ShowConnection(Connections.size() - 1);
}

// Puts the copy directly below its source: copying index 2 inserts at 3 and shows it.
// CurrentConnection has to be a valid index. The copy takes the input but no result.
void TFrmMain::CopyConnection() {
    StoreConnection();
    const std::size_t at = CurrentConnection + 1;
    // The new entry is a complete temporary before insert runs, so a reallocation of the vector
    // cannot disturb the source it was copied from.
    Connections.insert(Connections.begin() + static_cast<std::ptrdiff_t>(at),
                       TConnectionEntry{Connections[CurrentConnection].Input, false, {}});
    FillMemberList();
    ShowConnection(at);
}

// The connection goes; the one below it, or above, or when it was the only
// one the member last on show, comes on show.
void TFrmMain::RemoveConnection() {
    // The form is not stored first, since what it holds belongs to the entry being erased.
    Connections.erase(Connections.begin() + static_cast<std::ptrdiff_t>(CurrentConnection));
    // Handled before the index is clamped below, because size() - 1 on an empty vector would wrap
    // round to a huge number.
    if (Connections.empty()) {
        HideConnection();
        FillMemberList();
        ShowMember(Current);
        return;
    }
    // Removing index 1 of 3 keeps 1, now the connection that was below; removing index 2 of 3
    // gives min(2, 1) = 1, the one above.
    CurrentConnection = std::min(CurrentConnection, Connections.size() - 1);
    FillMemberList();
    ShowConnection(CurrentConnection);
}

void TFrmMain::ConnectionCalcClick() {
    std::string error;
    const bool ok = FrmConnection->Calculate(error);
    // Stored on failure too, so that the entry's Calculated flag agrees with the form.
    StoreConnection();
    UpdateConnectionItem(CurrentConnection);
    if (!ok) ShowError(Q(error));
}

// Calculates the connections in turn and adds a message to Errors for a failure instead of
// stopping there. The shown one goes through the form, so that its result also appears on show.
void TFrmMain::CalcAllConnections(QStringList& Errors) {
    StoreConnection();
    for (std::size_t k = 0; k < Connections.size(); ++k) {
        TConnectionEntry& c = Connections[k];
        if (ConnectionShown && k == CurrentConnection) {
            std::string error;
            if (!FrmConnection->Calculate(error))
                Errors << Q(MemberPrefix(Members.size() + k, c.Input.Element)) + Q(error);
            StoreConnection();
        } else {
            try {
                ValidateConnection(c.Input);
                EvaluateConnection(c.Input, c.Res);
                c.Calculated = true;
            } catch (const std::exception& e) {
                // Res may hold an earlier or partly written result after the exception; clearing
                // the flag keeps it from being taken as current.
                c.Calculated = false;
                Errors << Q(MemberPrefix(Members.size() + k, c.Input.Element)) + QString::fromUtf8(e.what());
            }
        }
        UpdateConnectionItem(k);
    }
}

// Unlike CalcAllConnections, this stops at the first invalid connection and raises its message
// with the element's prefix. The shown one is read with ReadInput, so a field that is not a number
// is an error here and not replaced by the stored value.
std::vector<TConnectionInput> TFrmMain::ValidConnections() const {
    std::vector<TConnectionInput> out;
    for (std::size_t k = 0; k < Connections.size(); ++k) {
        const bool shown = ConnectionShown && k == CurrentConnection;
        try {
            out.push_back(shown ? FrmConnection->ReadInput() : Connections[k].Input);
            ValidateConnection(out.back());
        } catch (const EError& e) {
            throw EError(MemberPrefix(Members.size() + k, Connections[k].Input.Element) + e.what());
        }
    }
    return out;
}
