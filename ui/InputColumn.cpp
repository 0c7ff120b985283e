// The input column: its rows built from the table of fields, the texts and
// choices they hold, the boxes that enable them, the fill-in handlers and
// the reading of the fields.
#include "ui/InputColumn.h"

#include "ui/BearingTable.h"
#include "ui/CellGrid.h"
#include "ui/LoadTable.h"
#include "ui/WindowCommon.h"

using namespace window;

// The input column: a scroll box of captioned rows in the order of the
// reading, the two command buttons and the note, the rows filled with the
// worked example's texts.
TInputColumn::TInputColumn(QWidget* Parent) : QScrollArea(Parent) {
    setObjectName("SbInput");
    setFixedWidth(InputColumnWidth);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the rows take the focus, not the column
    verticalScrollBar()->setTracking(true);
    // The content joins the scroll area before its rows are added, so the rows
    // are created in place rather than moved into the window afterwards.
    SbContent = new QWidget;
    SbContent->setObjectName("SbContent");
    SbContent->resize(InputContentWidth, 0);
    setWidget(SbContent);
    SbContent->installEventFilter(this);

    // The worked example the window opens with; ApplyDefaults fills the
    // material values, γ_M and k_mod from the preselected choices once more.
    const TInputTexts d = DefaultInputTexts();
    NextTop = 6;
    for (const TInputRow& row : InputRows()) {
        AddRow(row, d);
        if (row.Kind == TRowKind::List && row.Id == cfWDuration) AddLoadTable();
        if (row.Kind == TRowKind::List && row.Id == cfSupport) AddBearingTable();
    }

    NextTop += 8;
    BtnCalc = new QPushButton(Q(CalcCaption), SbContent);
    BtnCalc->setObjectName("BtnCalc");
    BtnCalc->setGeometry(8, NextTop, 145, 30);
    BtnCalc->setFont(ProgramFont("Tahoma", 8, true));
    BtnWord = new QPushButton(Q("Izvještaj u Word…"), SbContent);
    BtnWord->setObjectName("BtnWord");
    BtnWord->setGeometry(165, NextTop, 145, 30);
    NextTop += 40;

    LblNote = new QLabel(Q("Decimalni separator: zarez ili točka. Kontrole se biraju automatski "
                           "prema zadanim djelovanjima (vrijednost 0 = nema djelovanja)."),
                         SbContent);
    LblNote->setObjectName("LblNote");
    LblNote->setGeometry(8, NextTop, 300, 40);
    LblNote->setWordWrap(true);
    LblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(LblNote, 128, 128, 128);

    SbContent->setFixedSize(InputContentWidth, NextTop + LblNote->height());
    TabAnchor = EdElement->previousInFocusChain();
    for (std::size_t i = 0; i < Sections.size(); ++i)
        for (const TColumnRow& row : Sections[i].Rows) {
            if (row.Control == Chk(cfLoads)) LoadsSection = i;
            if (row.Control == Ed(nfNd)) ActionsSection = i;
        }
    ReadCollapsedSections();
    ColumnBuilt = true;
    LayOutColumn();
    WireHandlers();
    // The worked example's material values, γ_M and k_mod, filled in from the
    // preselected choices as the handlers would.
    CbMaterialChange();
    KModChange();
    UpdateBoxes();
}

// Handlers of the controls and the focus tracking of the column.
void TInputColumn::WireHandlers() {
    // The fill-in runs on every choice the user makes, also of the item
    // already shown, so choosing a class again restores its table values.
    connect(Cb(cfMaterial), &QComboBox::activated, this, &TInputColumn::CbMaterialChange);
    connect(Chk(cfGlulam), &QCheckBox::clicked, this, &TInputColumn::ChkGlulamClick);
    connect(Cb(cfServiceClass), &QComboBox::activated, this, &TInputColumn::KModChange);
    connect(Cb(cfLoadDuration), &QComboBox::activated, this, &TInputColumn::KModChange);
    connect(Cb(cfQCategory), &QComboBox::activated, this, &TInputColumn::CategoryChange);
    for (QComboBox* combo : {Cb(cfSupport), CbFireTime, Cb(cfFireSides), Cb(cfNotchAt),
                             Cb(cfNotchSide), Cb(cfQDuration), Cb(cfSDuration), Cb(cfWDuration)})
        connect(combo, &QComboBox::activated, this, &TInputColumn::Changed);
    connect(Cb(cfSystem), &QComboBox::activated, this, &TInputColumn::BoxToggled);
    for (QCheckBox* box : {Chk(cfBearing), Chk(cfFire), Chk(cfNotch), Chk(cfLoads), Chk(cfVibration)})
        connect(box, &QCheckBox::toggled, this, &TInputColumn::BoxToggled);
    connect(Chk(cfKSys), &QCheckBox::toggled, this, &TInputColumn::Changed);
    connect(BtnCalc, &QPushButton::clicked, this, &TInputColumn::CalculateClicked);
    connect(BtnWord, &QPushButton::clicked, this, &TInputColumn::WordClicked);
    connect(EdElement, &QLineEdit::textChanged, this, &TInputColumn::ElementChanged);
    connect(LoadTable, &TLoadTable::Changed, this, &TInputColumn::Changed);
    connect(LoadTable, &TLoadTable::Changed, this, &TInputColumn::Edited);
    connect(LoadTable, &TLoadTable::HeightChanged, this, [this] { RowResized(LoadTable); });
    connect(BearingTable, &TBearingTable::Changed, this, &TInputColumn::Changed);
    connect(BearingTable, &TBearingTable::Changed, this, &TInputColumn::Edited);
    connect(BearingTable, &TBearingTable::HeightChanged, this, [this] { RowResized(BearingTable); });
    connect(Ed(nfSpans), &QLineEdit::textChanged, this, [this] { BearingTable->SetSupportCount(SupportCount()); });
    // Whatever gets the focus in the column is scrolled into view, also when
    // Tab wraps round from the result area to the first field.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        if (Now != nullptr && SbContent->isAncestorOf(Now)) ensureWidgetVisible(Now);
    });
}

void TInputColumn::WatchDrops(QObject* Filter) {
    for (QWidget* w : DropTargets) w->installEventFilter(Filter);
}

QString TInputColumn::Element() const {
    return EdElement->text();
}

void TInputColumn::SetNumText(TNumField Field, const QString& Text) {
    if (QLineEdit* edit = NumEdit(Field)) edit->setText(Text);
}

bool TInputColumn::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Wheel) {
        // A drop-down without the focus lets the wheel scroll the column.
        auto* combo = qobject_cast<QComboBox*>(Watched);
        if (combo != nullptr && !combo->hasFocus()) {
            QCoreApplication::sendEvent(verticalScrollBar(), Event);
            return true;
        }
    }
    if (Watched == SbContent && Event->type() == QEvent::MouseButtonPress) {
        // A click on a section's title opens or collapses the section.
        const auto* press = static_cast<QMouseEvent*>(Event);
        const std::size_t section = SectionAt(press->position().toPoint());
        if (press->button() == Qt::LeftButton && section < Sections.size()) {
            ToggleSection(section);
            return true;
        }
    }
    if (Watched == SbContent && Event->type() == QEvent::Paint) {
        Paint(static_cast<QPaintEvent*>(Event)->rect());
        return true;
    }
    return QScrollArea::eventFilter(Watched, Event);
}

void TInputColumn::AddRowRecord(int Top, std::size_t FirstText, QWidget* Control) {
    if (Sections.empty()) Sections.push_back({}); // rows before any title: never in the table
    TColumnRow row;
    row.Control = Control;
    row.ControlTop = Control->y() - Top;
    for (std::size_t k = FirstText; k < ColumnTexts.size(); ++k)
        row.Texts.emplace_back(k, ColumnTexts[k].Pos.y() - Top);
    row.Height = NextTop - Top;
    row.Below = row.Height - row.ControlTop - Control->height();
    Sections.back().Rows.push_back(std::move(row));
}

// ---------------------------------------------------------------------------
// Sections

bool TInputColumn::StillTyped(const QWidget* Control) const {
    // The loads mode makes the edits it fills or does not use read-only.
    const auto* edit = qobject_cast<const QLineEdit*>(Control);
    return Control->isEnabled() && !(edit != nullptr && edit->isReadOnly());
}

bool TInputColumn::SectionCollapsed(std::size_t Index) const {
    if (Index == ActionsSection && Chk(cfLoads)->isChecked()) return ActionsCollapsedWithLoads;
    return Sections[Index].Collapsed;
}

void TInputColumn::LayOutColumn() {
    if (!ColumnBuilt) return;
    const bool loads = Chk(cfLoads)->isChecked();
    std::vector<std::size_t> order;
    if (loads && LoadsSection < Sections.size()) order.push_back(LoadsSection);
    for (std::size_t i = 0; i < Sections.size(); ++i)
        if (!(loads && i == LoadsSection)) order.push_back(i);

    // The same advances as the building of the rows: with every section open
    // in the table order the column is exactly as built.
    int top = 6;
    QWidget* previous = TabAnchor;
    auto chain = [&previous](QWidget* Next) {
        if (previous != nullptr) QWidget::setTabOrder(previous, Next);
        previous = Next;
    };
    for (const std::size_t i : order) {
        TColumnSection& section = Sections[i];
        top += 6;
        ColumnTexts[section.Title].Pos = QPoint(8, top);
        top += 22;
        const bool collapsed = SectionCollapsed(i);
        for (const TColumnRow& row : section.Rows) {
            // The loads mode collapses the actions it fills; a row of that
            // section that is still typed and read stays in view, so that no
            // value the calculation uses is out of sight.
            const bool shown = !collapsed || (loads && i == ActionsSection && StillTyped(row.Control));
            if (row.Control->isHidden() == shown) row.Control->setVisible(shown);
            for (const auto& [text, offset] : row.Texts) {
                ColumnTexts[text].Shown = shown;
                if (shown) ColumnTexts[text].Pos.setY(top + offset);
            }
            if (row.TabStops.empty()) chain(row.Control);
            for (QWidget* stop : row.TabStops) chain(stop);
            if (!shown) continue;
            row.Control->move(row.Control->x(), top + row.ControlTop);
            top += row.Height;
        }
    }
    chain(BtnCalc);
    chain(BtnWord);
    top += 8;
    BtnCalc->move(BtnCalc->x(), top);
    BtnWord->move(BtnWord->x(), top);
    top += 40;
    LblNote->move(LblNote->x(), top);
    SbContent->setFixedSize(InputContentWidth, top + LblNote->height());
    SbContent->update();
    // The loads box moves with its section: it stays in view where it went.
    if (loads != LaidOutWithLoads && isVisible()) ensureWidgetVisible(Chk(cfLoads));
    LaidOutWithLoads = loads;
}

void TInputColumn::ToggleSection(std::size_t Index) {
    if (Index >= Sections.size()) return;
    if (Index == ActionsSection && Chk(cfLoads)->isChecked())
        ActionsCollapsedWithLoads = !ActionsCollapsedWithLoads;
    else
        Sections[Index].Collapsed = !Sections[Index].Collapsed;
    SaveCollapsedSections();
    LayOutColumn();
}

void TInputColumn::ExpandSectionOf(const QWidget* Control) {
    for (std::size_t i = 0; i < Sections.size(); ++i)
        for (const TColumnRow& row : Sections[i].Rows)
            if ((row.Control == Control || row.Control->isAncestorOf(Control)) && SectionCollapsed(i))
                return ToggleSection(i);
}

std::size_t TInputColumn::SectionAt(const QPoint& Pos) const {
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        const QPoint title = ColumnTexts[Sections[i].Title].Pos;
        if (QRect(8, title.y() - 2, 310, 20).contains(Pos)) return i;
    }
    return Sections.size();
}

// The settings name the collapsed sections by their titles, so that a row
// or a section added later leaves the others as the user had them.
void TInputColumn::ReadCollapsedSections() {
    QSettings settings = ProgramSettings();
    const QStringList collapsed = settings.value(CollapsedSectionsKey).toStringList();
    for (TColumnSection& section : Sections)
        section.Collapsed = collapsed.contains(ColumnTexts[section.Title].Text);
    ActionsCollapsedWithLoads = settings.value(ActionsCollapsedWithLoadsKey, true).toBool();
}

void TInputColumn::SaveCollapsedSections() const {
    QStringList collapsed;
    for (const TColumnSection& section : Sections)
        if (section.Collapsed) collapsed << ColumnTexts[section.Title].Text;
    QSettings settings = ProgramSettings();
    settings.setValue(CollapsedSectionsKey, collapsed);
    settings.setValue(ActionsCollapsedWithLoadsKey, ActionsCollapsedWithLoads);
}

// A row of the input column by its kind. The boxes' fields stay in their
// places while their box is not ticked (UpdateBoxes disables them), so the
// column does not jump when a box is ticked and the user sees what each box
// asks for.
void TInputColumn::AddRow(const TInputRow& Row, const TInputTexts& D) {
    const auto id = static_cast<std::size_t>(Row.Id);
    const int top = NextTop;
    const std::size_t firstText = ColumnTexts.size();
    switch (Row.Kind) {
    case TRowKind::Group:
        AddSection(Row.Caption);
        break;
    case TRowKind::Text:
        EdElement = AddEdit(Row.Widget, Row.Caption, D.Element, Row.Unit, true);
        break;
    case TRowKind::Number:
        if (Row.Flags & rfEditList) {
            // The required time: one of the usual classes or any typed value.
            // The list's edit is the field's text; nothing typed joins the
            // list, and no inline completion turns a typed "1" into "15".
            CbFireTime = AddCombo(Row.Widget, Row.Caption);
            CbFireTime->setEditable(true);
            CbFireTime->setInsertPolicy(QComboBox::NoInsert);
            CbFireTime->setCompleter(nullptr);
            CbFireTime->resize(74, ControlHeight);
            CbFireTime->addItems({"15", "30", "45", "60", "90", "120"});
            CbFireTime->setEditText(Q(D.Num[id]));
            ColumnTexts.push_back(
                {QPoint(252, CbFireTime->y() + 3), Q(Row.Unit), false, CbFireTime});
            QLineEdit* edit = CbFireTime->lineEdit();
            edit->setObjectName("EdFireTime");
            connect(edit, &QLineEdit::textChanged, this, &TInputColumn::Changed);
            connect(edit, &QLineEdit::textChanged, this, &TInputColumn::Edited);
            DropTargets.push_back(edit);
            NumEdits[id] = edit;
        } else {
            NumEdits[id] =
                AddEdit(Row.Widget, Row.Caption, D.Num[id], Row.Unit, (Row.Flags & rfWide) != 0);
        }
        break;
    case TRowKind::List: {
        QComboBox* combo = AddCombo(Row.Widget, Row.Caption);
        for (const std::string& item : ChoiceItems(static_cast<TChoiceField>(Row.Id)))
            combo->addItem(Q(item));
        combo->setCurrentIndex(ChoiceItem(D, static_cast<TChoiceField>(Row.Id)));
        Lists[id] = combo;
        break;
    }
    case TRowKind::Check:
        Boxes[id] = AddCheck(Row.Widget, Row.Caption,
                             ChoiceItem(D, static_cast<TChoiceField>(Row.Id)) != 0);
        break;
    }
    if (Row.Kind == TRowKind::Group) {
        Sections.push_back({});
        Sections.back().Title = firstText;
        return;
    }
    QWidget* control = Row.Kind == TRowKind::Text   ? static_cast<QWidget*>(EdElement)
                       : Row.Kind == TRowKind::List ? static_cast<QWidget*>(Lists[id])
                       : Row.Kind == TRowKind::Check ? static_cast<QWidget*>(Boxes[id])
                       : (Row.Flags & rfEditList)   ? static_cast<QWidget*>(CbFireTime)
                                                    : NumEdits[id];
    AddRowRecord(top, firstText, control);
}

void TInputColumn::AddSection(const char* Caption) {
    NextTop += 6;
    ColumnTexts.push_back({QPoint(8, NextTop), Q(Caption), true});
    NextTop += 22;
}

QLineEdit* TInputColumn::AddEdit(const char* Name, const char* Caption, const std::string& Default,
                             const char* Unit, bool Wide) {
    auto* edit = new QLineEdit(Q(Default), SbContent);
    edit->setObjectName(Name);
    edit->setGeometry(172, NextTop, Wide ? 145 : 74, ControlHeight);
    connect(edit, &QLineEdit::textChanged, this, &TInputColumn::Changed);
    connect(edit, &QLineEdit::textChanged, this, &TInputColumn::Edited);
    DropTargets.push_back(edit); // a dropped case file opens rather than becoming text
    ColumnTexts.push_back({QPoint(8, NextTop + 3), Q(Caption), false, edit});
    if (*Unit != '\0') ColumnTexts.push_back({QPoint(252, NextTop + 3), Q(Unit), false, edit});
    NextTop += 24;
    return edit;
}

QComboBox* TInputColumn::AddCombo(const char* Name, const char* Caption) {
    auto* combo = new QComboBox(SbContent);
    combo->setObjectName(Name);
    combo->setEditable(false);
    combo->setGeometry(172, NextTop, 145, ControlHeight);
    // The wheel turns a list only when it has the focus; passing over it
    // scrolls the column (see eventFilter).
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(this);
    DropTargets.push_back(combo);
    connect(combo, &QComboBox::currentIndexChanged, this, &TInputColumn::Edited);
    ColumnTexts.push_back({QPoint(8, NextTop + 3), Q(Caption), false, combo});
    NextTop += 25;
    return combo;
}

QCheckBox* TInputColumn::AddCheck(const char* Name, const char* Caption, bool Ticked) {
    auto* check = new QCheckBox(Q(Caption), SbContent);
    check->setObjectName(Name);
    check->setGeometry(8, NextTop, 300, CheckHeight);
    check->setChecked(Ticked);
    connect(check, &QCheckBox::toggled, this, &TInputColumn::Edited);
    NextTop += 22;
    return check;
}

QLineEdit* TInputColumn::NumEdit(TNumField Field) const {
    return Field >= 0 && Field < NumFieldCount ? NumEdits[static_cast<std::size_t>(Field)]
                                               : nullptr;
}

// ---------------------------------------------------------------------------
// Fields

TInputTexts TInputColumn::Texts() const {
    TInputTexts t;
    t.Element = EdElement->text().toStdString();
    for (std::size_t k = 0; k < NumEdits.size(); ++k)
        t.Num[k] = NumEdits[k]->text().toStdString();
    for (const TInputRow& row : InputRows()) {
        const auto field = static_cast<TChoiceField>(row.Id);
        if (row.Kind == TRowKind::List) SetChoiceItem(t, field, Cb(field)->currentIndex());
        if (row.Kind == TRowKind::Check) SetChoiceItem(t, field, Chk(field)->isChecked() ? 1 : 0);
    }
    t.LoadRows = LoadTable->Rows();
    t.BearingRows = BearingTable->Rows();
    // The case holds what the user typed, not the governing values on show.
    if (ActionsShadowed) {
        for (std::size_t k = 0; k < ShadowedFields.size(); ++k)
            t.Num[ShadowedFields[k]] = TypedActionTexts[k];
        t.LoadDuration = TypedLoadDuration;
    }
    return t;
}

void TInputColumn::SetTexts(const TInputTexts& T) {
    auto setText = [](QLineEdit* Edit, const std::string& Text) {
        const QString s = Q(Text);
        if (Edit->text() != s) Edit->setText(s);
    };
    const int systemBefore = Cb(cfSystem)->currentIndex();
    setText(EdElement, T.Element);
    for (std::size_t k = 0; k < NumEdits.size(); ++k)
        setText(NumEdits[k], T.Num[k]);

    // Lists and boxes are set without running their fill-in handlers.
    bool changed = false;
    auto setIndex = [&changed](QComboBox* Combo, int Index) {
        if (Combo->currentIndex() == Index) return;
        const QSignalBlocker block(Combo);
        Combo->setCurrentIndex(Index);
        changed = true;
    };
    for (const TInputRow& row : InputRows())
        if (row.Kind == TRowKind::List)
            setIndex(Cb(static_cast<TChoiceField>(row.Id)),
                     ChoiceItem(T, static_cast<TChoiceField>(row.Id)));
    if (LoadTable->Rows() != T.LoadRows) {
        LoadTable->SetRows(T.LoadRows);
        changed = true;
    }
    // The fields show T's actions now; they are also what the loads box puts
    // aside or gives back when it follows T below.
    if (ActionsShadowed) {
        for (std::size_t k = 0; k < ShadowedFields.size(); ++k)
            TypedActionTexts[k] = T.Num[ShadowedFields[k]];
        TypedLoadDuration = T.LoadDuration;
    }
    // A box's toggled signal updates its fields (BoxToggled).
    auto setCheck = [&changed](QCheckBox* Check, bool Ticked) {
        if (Check->isChecked() == Ticked) return;
        Check->setChecked(Ticked);
        changed = true;
    };
    for (const TInputRow& row : InputRows())
        if (row.Kind == TRowKind::Check)
            setCheck(Chk(static_cast<TChoiceField>(row.Id)),
                     ChoiceItem(T, static_cast<TChoiceField>(row.Id)) != 0);
    // The bearings as T has them, also when their count is not that of the
    // supports; a later change of the supports makes them follow.
    BearingTable->SetSupportCount(SupportCount());
    if (BearingTable->Rows() != T.BearingRows) {
        BearingTable->SetRows(T.BearingRows);
        changed = true;
    }
    if (changed) emit Changed();
    if (Cb(cfSystem)->currentIndex() != systemBefore) UpdateBoxes();
}

void TInputColumn::UpdateBoxes() {
    for (const TInputRow& row : InputRows()) {
        const TChoiceField box = BoxChoice(row.Box);
        if (box == ChoiceFieldCount) continue;
        QWidget* control = row.Kind == TRowKind::List
                               ? static_cast<QWidget*>(Cb(static_cast<TChoiceField>(row.Id)))
                           : row.Kind == TRowKind::Check ? Chk(static_cast<TChoiceField>(row.Id))
                           : (row.Flags & rfEditList)    ? static_cast<QWidget*>(CbFireTime)
                                                         : Ed(static_cast<TNumField>(row.Id));
        bool on = Chk(box)->isChecked();
        if (row.Box == TRowBox::Vibration) on = on && Chk(cfLoads)->isChecked();
        if (SystemRow(row)) {
            // The system decides between the one span and the spans, and
            // whether the post's rows are read.
            TInputTexts t;
            t.Loads = on;
            t.System = Cb(cfSystem)->currentIndex();
            on = RowActive(row, t);
        }
        control->setEnabled(on);
    }
    LoadTable->setEnabled(Chk(cfLoads)->isChecked());
    BearingTable->setEnabled(Chk(cfBearing)->isChecked() && Chk(cfLoads)->isChecked());
    BearingTable->SetSupportCount(SupportCount());
    SetActionsShadowed(Chk(cfLoads)->isChecked());
    LayOutColumn(); // the loads first while ticked; the captions follow their controls
}

// ---------------------------------------------------------------------------
// Fill-in handlers

void TInputColumn::CbMaterialChange() {
    TInputTexts t = Texts();
    if (!ApplyMaterialChoice(t)) return;
    SetTexts(t);
    emit Changed();
}

void TInputColumn::ChkGlulamClick() {
    TInputTexts t = Texts();
    ApplyGlulamChoice(t);
    SetTexts(t);
    emit Changed();
}

void TInputColumn::KModChange() {
    TInputTexts t = Texts();
    if (ApplyKModChoice(t)) SetTexts(t);
    emit Changed();
}

void TInputColumn::CategoryChange() {
    TInputTexts t = Texts();
    ApplyCategoryChoice(t);
    SetTexts(t);
    emit Changed();
    emit Edited(); // the duration list is set without its signals
}

void TInputColumn::BoxToggled() {
    UpdateBoxes();
    emit Changed();
    emit Edited();
}

// ---------------------------------------------------------------------------
// Reading

void TInputColumn::Read(TTimberInput& Target, const TReactionLoads* Reactions) {
    // A cell being typed into is read as it shows; its text goes into the
    // cell now, so that it does not count as a change after the result.
    LoadTable->Grid()->CommitEdit();
    BearingTable->Grid()->CommitEdit();
    try {
        ReadInputTexts(Texts(), Target, Reactions);
    } catch (const ENumberError& e) {
        if (QLineEdit* edit = NumEdit(e.Field)) {
            ExpandSectionOf(edit);
            ensureWidgetVisible(edit);
            edit->setFocus();
        } else {
            ShowLoadError(e.what());
        }
        throw;
    } catch (const EError& e) {
        ShowLoadError(e.what());
        throw;
    }
}

void TInputColumn::Paint(const QRect& Area) {
    QPainter painter(SbContent);
    const QFont normal = SbContent->font();
    const QFont bold = ProgramFont("Tahoma", 8, true);
    const int normalAscent = QFontMetrics(normal).ascent();
    const int boldAscent = QFontMetrics(bold).ascent();
    const QPalette& palette = SbContent->palette();
    // The titles of the collapsed sections, by their index in ColumnTexts.
    std::vector<bool> collapsedTitle(ColumnTexts.size(), false);
    for (std::size_t i = 0; i < Sections.size(); ++i)
        collapsedTitle[Sections[i].Title] = SectionCollapsed(i);
    for (std::size_t k = 0; k < ColumnTexts.size(); ++k) {
        const TColumnText& t = ColumnTexts[k];
        if (!t.Shown) continue;
        const int y = t.Pos.y();
        if (y > Area.bottom() || y + 16 < Area.top()) continue;
        painter.setFont(t.Section ? bold : normal);
        const bool disabled = t.Control != nullptr && !t.Control->isEnabled();
        painter.setPen(t.Section  ? QColor(0, 0, 128)
                       : disabled ? palette.color(QPalette::Disabled, QPalette::WindowText)
                                  : palette.color(QPalette::WindowText));
        painter.drawText(t.Pos.x(), y + (t.Section ? boldAscent : normalAscent), t.Text);
        // The bevel of a section: a lowered line (dark over light) along the
        // bottom of its box at (8, y + 12), 310 × 4.
        if (!t.Section) continue;
        qDrawShadeLine(&painter, 8, y + 15, 8 + 310 - 1, y + 15, palette, true, 1, 0);
        // At the right end of the title, the mark that a click on it opens
        // (a triangle pointing right) or collapses (pointing down) the section.
        const bool collapsed = collapsedTitle[k];
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 128));
        const QPointF c(310.5, y + 6.5);
        const QPolygonF mark = collapsed ? QPolygonF({c + QPointF(-2.5, -4), c + QPointF(2.5, 0), c + QPointF(-2.5, 4)})
                                         : QPolygonF({c + QPointF(-4, -2.5), c + QPointF(4, -2.5), c + QPointF(0, 2.5)});
        painter.drawPolygon(mark);
        painter.restore();
    }
}

// ---------------------------------------------------------------------------
// Warnings

void TInputColumn::ShowWarningMarks(const std::vector<TPlausibilityWarning>& Warnings) {
    for (QAction* mark : WarningMarks)
        delete mark; // leaves its edit
    WarningMarks.clear();
    for (QLineEdit* edit : NumEdits)
        if (edit != nullptr && !edit->toolTip().isEmpty()) edit->setToolTip({});
    for (const TPlausibilityWarning& w : Warnings) {
        QLineEdit* edit = NumEdit(w.Field);
        if (edit == nullptr) continue;
        // One mark per field; a second finding joins its tooltip.
        const QString tip =
            edit->toolTip().isEmpty() ? Q(w.Text) : edit->toolTip() + QLatin1Char('\n') + Q(w.Text);
        edit->setToolTip(tip);
        QAction* mark = edit->findChild<QAction*>(QStringLiteral("WarningMark"));
        if (mark == nullptr) {
            mark = edit->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                   QLineEdit::TrailingPosition);
            mark->setObjectName("WarningMark");
            WarningMarks.push_back(mark);
        }
        mark->setToolTip(tip);
    }
}
