// The main window: construction, the handlers wired to its controls, its
// placement on the screen and the events of the window as a whole.
#include "ui/MainForm.h"
#include "ui/WindowCommon.h"

#include "ui/InputColumn.h"
#include "ui/MemberPanel.h"
#include "ui/ResultArea.h"

using namespace window;

// ---------------------------------------------------------------------------
// Construction

void PrepareApplication() {
    // Qt adopts the user's locale for everything; numbers must stay in the C
    // form for the run-time library (the report's date is Croatian in any locale).
    std::setlocale(LC_NUMERIC, "C");
    // The application's name titles the message boxes. No display name is
    // set: Qt would append it to the window's caption, which is exactly the
    // document's.
    QApplication::setApplicationName(QStringLiteral("Lamvera - EC5"));
    RegisterProgramFonts();
    InstallQtTranslation();
    // Figure folders of exports that were killed or crashed.
    RemoveAbandonedExportFolders(UserTempFolder());
}

bool InstallQtTranslation() {
    static QTranslator* installed = nullptr;
    if (installed != nullptr) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Qt's own folder (Debian: qt6-translations-l10n), else a "translations"
    // folder next to the program as a Windows installation has it.
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")})
        if (translator->load(QStringLiteral("qtbase_hr"), folder)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return true;
        }
    delete translator;
    return false;
}

TFrmMain::TFrmMain(QWidget* Owner) : QMainWindow(Owner) {
    SetDecimalSeparator(',');
    setWindowTitle(Q(WindowCaption));
    setFont(ProgramFont("Tahoma", 8));
    // The menu bar sits above the client area, which keeps its design size.
    BuildMenu();
    BuildToolBar();
    resize(DesignSize());
    PlaceOnScreen();
    setAcceptDrops(true);

    BuildPanes();
    WireHandlers();
    // The project the window opens with: the worked example alone.
    InitialTexts = InputTexts();
    Members.emplace_back(InitialTexts);
    FillMemberList();
    SavedProject = Project();
    UpdateCaption();
}

// The member panel and the work (input column, result area, or in their
// place a connection's form) side by side in a splitter: the panel can be
// widened for long names, and keeps its width from one run to the next.
void TFrmMain::BuildPanes() {
    SplMembers = new QSplitter(Qt::Horizontal, this);
    SplMembers->setObjectName("SplMembers");
    SplMembers->setChildrenCollapsible(false);
    SplMembers->setHandleWidth(MemberSplitterHandle);
    setCentralWidget(SplMembers);
    auto* work = new QWidget(SplMembers);
    work->setObjectName("PnlWork");
    auto* columns = new QHBoxLayout(work);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    Column = new TInputColumn(work);
    columns->addWidget(Column);
    Results = new TResultArea(work);
    columns->addWidget(Results, 1);
    columns->addWidget(BuildConnectionForm(work), 1);
    SplMembers->addWidget(work);
    // The member panel goes left of the input column but is built last, so
    // that it follows the result area in the order of the Tab key and the
    // window opens with the focus in the first field.
    PnlMembers = new TMemberPanel(SplMembers);
    SplMembers->insertWidget(0, PnlMembers);
    SplMembers->setStretchFactor(0, 0);
    SplMembers->setStretchFactor(1, 1);
    RestoreMemberPanelWidth();
}

TFrmMain::~TFrmMain() = default;

// What the input column, the member panel and the splitter tell the window.
void TFrmMain::WireHandlers() {
    connect(Column, &TInputColumn::Changed, this, &TFrmMain::DataChanged);
    connect(Column, &TInputColumn::Edited, this, &TFrmMain::UpdateCaption);
    // The element field names the member in the list.
    connect(Column, &TInputColumn::ElementChanged, this, [this] { UpdateMemberItem(Current); });
    connect(Column, &TInputColumn::CalculateClicked, this, &TFrmMain::BtnCalcClick);
    connect(Column, &TInputColumn::WordClicked, this, &TFrmMain::BtnWordClick);
    // A case file dropped on a field opens rather than becoming its text.
    Column->WatchDrops(this);

    connect(PnlMembers, &TMemberPanel::RowSelected, this, &TFrmMain::MemberRowChanged);
    connect(PnlMembers, &TMemberPanel::NewMemberClicked, this, &TFrmMain::NewMemberClick);
    connect(PnlMembers, &TMemberPanel::NewConnectionClicked, this, &TFrmMain::NewConnectionClick);
    connect(PnlMembers, &TMemberPanel::CopyClicked, this, &TFrmMain::CopyMemberClick);
    connect(PnlMembers, &TMemberPanel::RemoveClicked, this, &TFrmMain::RemoveMemberClick);
    connect(PnlMembers, &TMemberPanel::MoveClicked, this, &TFrmMain::MoveMember);
    connect(SplMembers, &QSplitter::splitterMoved, this, &TFrmMain::SaveMemberPanelWidth);
}

QRect TFrmMain::FitIntoArea(const QSize& Client, const QMargins& Frame, const QRect& Area,
                            const QSize& MinClient) {
    // The frame's outer size, made no larger than the area (but the client no
    // smaller than its minimum), centred, its top left kept inside the area.
    const QSize frame(Frame.left() + Frame.right(), Frame.top() + Frame.bottom());
    const QSize room = Area.size() - frame;
    const QSize size(std::max(MinClient.width(), std::min(Client.width(), room.width())),
                     std::max(MinClient.height(), std::min(Client.height(), room.height())));
    const QSize outer = size + frame;
    const int x = Area.left() + std::max(0, (Area.width() - outer.width()) / 2);
    const int y = Area.top() + std::max(0, (Area.height() - outer.height()) / 2);
    return QRect(QPoint(x + Frame.left(), y + Frame.top()), size);
}

void TFrmMain::PlaceOnScreen() {
    const QScreen* s = screen();
    if (s == nullptr) return;
    // Before the window is shown its frame is not known yet: a title bar and
    // thin borders are assumed, and the placement is checked again once the
    // real frame is there (showEvent).
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.isNull()) {
        const int border = 8;
        frame = QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border,
                         border);
    }
    const QRect area = s->availableGeometry();
    const QRect client =
        FitIntoArea(DesignSize(), frame, area, minimumSizeHint().expandedTo(minimumSize()));
    setGeometry(client);
}

void TFrmMain::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    if (Placed) return;
    Placed = true;
    // The frame is known once the window manager has framed the window.
    QTimer::singleShot(0, this, [this] {
        const QScreen* s = screen();
        if (s != nullptr && !s->availableGeometry().contains(frameGeometry())) PlaceOnScreen();
    });
}

bool TFrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove ||
        Event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(Event);
        if (!DroppedCase(drop->mimeData()).isEmpty()) {
            if (Event->type() == QEvent::Drop)
                dropEvent(drop);
            else
                drop->acceptProposedAction();
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TFrmMain::ShowError(const QString& Message) {
    QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), Message,
                          QMessageBox::Ok);
}

void TFrmMain::ShowNotice(const QString& Message) {
    QMessageBox::information(this, QGuiApplication::applicationDisplayName(), Message,
                             QMessageBox::Ok);
}
