// The member panel: the list of the project's elements and the commands on them.
#include "ui/MemberPanel.h"

#include "ui/WindowCommon.h"

#include <QStyledItemDelegate>

using namespace window;

namespace {

// Each row as high as its name wrapped at the list's width. Some styles (the
// Windows one) size a wrapped item for one line and cut the rest off; where
// the style already gives the height, this changes nothing.
class TWrappedNames : public QStyledItemDelegate {
public:
    explicit TWrappedNames(QListWidget* List) : QStyledItemDelegate(List), List(List) {}
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        const QSize base = QStyledItemDelegate::sizeHint(Option, Index);
        const QRect width(0, 0, std::max(1, List->viewport()->width() - 8), 1 << 20);
        const QRect text =
            List->fontMetrics().boundingRect(width, Qt::TextWordWrap, Index.data().toString());
        return {base.width(), std::max(base.height(), text.height())};
    }

private:
    QListWidget* List;
};

} // namespace

// A title, the list of members and the commands below it. The buttons take
// no focus: the list does, with Insert, Delete and Ctrl+Up/Down for the
// same commands.
TMemberPanel::TMemberPanel(QWidget* Parent) : QWidget(Parent) {
    setObjectName("PnlMembers");
    setMinimumWidth(MemberPanelMinWidth);
    setMaximumWidth(MemberPanelMaxWidth);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(6, 6, 2, 6);
    rows->setSpacing(4);

    auto* title = new QLabel(Q("Elementi"), this);
    title->setObjectName("LblMembers");
    title->setFont(ProgramFont("Tahoma", 8, true));
    SetTextColor(title, 0, 0, 128); // as the input column's section titles
    rows->addWidget(title);

    LbMembers = new QListWidget(this);
    LbMembers->setObjectName("LbMembers");
    // A long name wraps at its words, so that the whole of it is in view
    // (the pressure and suction variants of a member differ at its end);
    // a word wider than the panel is shortened, its tooltip gives it whole.
    LbMembers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LbMembers->setWordWrap(true);
    LbMembers->setTextElideMode(Qt::ElideMiddle);
    LbMembers->setResizeMode(QListView::Adjust);
    LbMembers->setItemDelegate(new TWrappedNames(LbMembers));
    rows->addWidget(LbMembers, 1);

    auto button = [this, rows](const char* Name, const char* Text, auto Signal) {
        auto* b = new QPushButton(Q(Text), this);
        b->setObjectName(Name);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, Signal);
        rows->addWidget(b);
        return b;
    };
    button("BtnNewMember", "Novi element", &TMemberPanel::NewMemberClicked);
    button("BtnNewConnection", "Novi spoj", &TMemberPanel::NewConnectionClicked);
    button("BtnCopyMember", "Kopiraj element", &TMemberPanel::CopyClicked);
    BtnRemoveMember = button("BtnRemoveMember", "Ukloni element", &TMemberPanel::RemoveClicked);
    BtnMemberUp = button("BtnMemberUp", "Pomakni gore", [this] { emit MoveClicked(-1); });
    BtnMemberDown = button("BtnMemberDown", "Pomakni dolje", [this] { emit MoveClicked(1); });

    auto key = [this](const QKeySequence& Key, auto Signal) {
        auto* a = new QAction(LbMembers);
        a->setShortcut(Key);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, Signal);
        LbMembers->addAction(a);
    };
    key(QKeySequence(Qt::Key_Insert), &TMemberPanel::NewMemberClicked);
    key(QKeySequence(Qt::Key_Delete), &TMemberPanel::RemoveClicked);
    key(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { emit MoveClicked(-1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { emit MoveClicked(1); });

    connect(LbMembers, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (!Filling && Row >= 0) emit RowSelected(Row);
    });
}

void TMemberPanel::SetRows(const std::vector<TMemberRow>& Rows, int Current) {
    Filling = true;
    LbMembers->clear();
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        LbMembers->addItem(QString());
        SetRow(static_cast<int>(i), Rows[i]);
    }
    LbMembers->setCurrentRow(Current);
    Filling = false;
}

// The name and, after a calculation that is still current, the η and the
// verdict mark; a failing element in red.
void TMemberPanel::SetRow(int Index, const TMemberRow& Row) {
    QListWidgetItem* item = LbMembers->item(Index);
    if (item == nullptr) return;
    QString text = Row.Name;
    if (Row.Calculated) {
        if (!Row.Eta.isEmpty()) text += Q(" — ") + Row.Eta;
        text += QStringLiteral("  ") + Q(Row.Passes ? PassMark : FailMark);
    }
    QString tip = text;
    if (!Row.From.isEmpty()) {
        text += Q("  ← ") + Row.From;
        tip += Q("\nOpterećenja s ležajeva elemenata: ") + Row.From;
    }
    if (Row.Stale)
        tip += Q("\nRezultat nije aktualan: opterećenja s ležajeva drugih elemenata su se "
                 "promijenila (Proračunaj sve).");
    if (item->text() != text) item->setText(text);
    item->setToolTip(tip);
    item->setForeground(Row.Stale                      ? QBrush(StaleColor)
                        : Row.Calculated && !Row.Passes ? QBrush(FailColor)
                                                        : QBrush());
}

void TMemberPanel::SetCurrent(int Row) {
    if (LbMembers->currentRow() == Row) return;
    Filling = true;
    LbMembers->setCurrentRow(Row);
    Filling = false;
}

void TMemberPanel::SetCommands(bool Remove, bool Up, bool Down) {
    BtnRemoveMember->setEnabled(Remove);
    BtnMemberUp->setEnabled(Up);
    BtnMemberDown->setEnabled(Down);
}
