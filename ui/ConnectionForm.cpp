// The connection's form (see ui/ConnectionForm.h).
#include "ui/ConnectionForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

#include "calc/ConnectionReport.h"
#include "calc/Error.h"
#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "canvas/QtPainterCanvas.h"
#include "draw/FigConnection.h"
#include "input/ConnectionRules.h"
#include "input/ConnectionText.h"
#include "input/InputRules.h"
#include "input/ReportText.h"
#include "markup/ReportLines.h"

namespace {

// The literals and std::string texts of this form are UTF-8, and both overloads decode them as
// such.
QString Q(const char* S) { return QString::fromUtf8(S); }
QString Q(const std::string& S) { return QString::fromStdString(S); }
QString Num(double V) { return Q(ShortNumber(V)); }

// Of the 345 pixels the rows get 345 - 22 = 323, and 307 between the grid's side margins of 8.
constexpr int ColumnWidth = 345;
constexpr int FigureViewHeight = 338;

// The figure view: the picture its source draws, at the screen's pixel ratio.
class TFigureView final : public QWidget {
public:
    TFigureView(QWidget* Parent, std::function<QImage(double)> Source) : QWidget(Parent), Source(std::move(Source)) {}

protected:
    // The picture is made anew at each paint and nothing is kept between paints, so an update() is
    // enough to make it follow the fields or a new result.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, Source(devicePixelRatioF()));
    }

private:
    std::function<QImage(double)> Source;
};

// The list items and their keys' order in the records.
const char* const FastenerItems[] = {"čavao", "vijak", "svornjak", "trn"};
// The order must match TJoint, as the list index is cast to and from it; the same holds for
// FastenerItems and TFastener.
const char* const JointItems[] = {"drvo–drvo, jednorezni", "drvo–drvo, dvorezni", "čelik–drvo, jednorezni",
                                  "čelik–drvo, dvorezni, lim u sredini", "čelik–drvo, dvorezni, dva vanjska lima"};
const char* const CustomTimber = "Korisnički (ρ_k)";

// A number field: strict, or keeping Old when it does not read.
double Strict(const QLineEdit* E, const char* Name) { return ReadNumField(E->text().toStdString(), Name); }
// Old comes back whenever the text does not parse, whatever the parser may have left in v.
double Lenient(const QLineEdit* E, double Old) {
    double v = Old;
    return ParseNumberText(E->text().toStdString(), v) ? v : Old;
}
int Count(const QLineEdit* E, const char* Name) {
    const double v = Strict(E, Name);
    // The range is tested before the cast, so a huge value or a NaN, which fails both comparisons,
    // is refused without being converted to int. 2.5 becomes 2, differs from itself and is
    // refused; 3.0 passes.
    if (!(v >= 0 && v <= 1e6) || v != static_cast<double>(static_cast<int>(v)))
        throw EError(ConnectionKeyText(Name, "očekuje se cijeli broj"));
    return static_cast<int>(v);
}

} // namespace

TConnectionForm::TConnectionForm(QWidget* Parent) : QWidget(Parent) {
    setObjectName("FrmConnection");
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("SbConnection");
    scroll->setFixedWidth(ColumnWidth);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Column = new QWidget(scroll);
    // As wide as the column less its scroll bar: the rows never scroll sideways.
    Column->setFixedWidth(ColumnWidth - 22);
    // Becomes the layout of Column, which AddTitle, AddEdit and AddCombo fetch back with a
    // static_cast. They all place their widgets at the shared counter Row, so the order of the
    // calls below is the order on the screen.
    auto* grid = new QGridLayout(Column);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 1);
    scroll->setWidget(Column);
    columns->addWidget(scroll);

    AddTitle("Spoj");
    EdElement = AddEdit("EdConnElement", "Oznaka elementa", "");
    CbFastener = AddCombo("CbFastener", "Spajalo");
    for (const char* s : FastenerItems) CbFastener->addItem(Q(s));
    ChkPredrilled = new QCheckBox(Q("s predbušenjem (čavli, vijci)"), Column);
    ChkPredrilled->setObjectName("ChkPredrilled");
    grid->addWidget(ChkPredrilled, Row++, 1, 1, 2);
    EdD = AddEdit("EdD", "Promjer d", "mm");
    EdDEf = AddEdit("EdDEf", "Djelotvorni promjer d_ef", "mm");
    EdFuk = AddEdit("EdFuk", "Vlačna čvrstoća f_u,k", "N/mm²");
    EdFax = AddEdit("EdFax", "Izvlačenje F_ax,Rk", "kN");
    CbJoint = AddCombo("CbJoint", "Vrsta spoja");
    for (const char* s : JointItems) CbJoint->addItem(Q(s));
    EdTSteel = AddEdit("EdTSteel", "Debljina lima t", "mm");
    for (int k = 0; k < 2; ++k) {
        AddTitle(k == 0 ? "Drvo 1 (bočno, uz glavu)" : "Drvo 2");
        TTimberFields& f = Timber[k];
        const std::string n = std::to_string(k + 1);
        f.Material = AddCombo(("CbTimber" + n).c_str(), "Materijal");
        for (const TMaterial& m : Materials) f.Material->addItem(Q(m.Name));
        // Added after the materials, so its index equals Materials.size(). SetInput,
        // UpdateEnabled, TypedInput and the material handler recognise a custom timber by that
        // index.
        f.Material->addItem(Q(CustomTimber));
        f.RhoK = AddEdit(("EdRho" + n).c_str(), "Gustoća ρ_k", "kg/m³");
        f.T = AddEdit(("EdT" + n).c_str(), k == 0 ? "Debljina t_1" : "Debljina t_2", "mm");
        f.Alpha = AddEdit(("EdAlpha" + n).c_str(), "Kut sile i vlakanaca α", "°");
    }
    AddTitle("Raspored spajala");
    EdN = AddEdit("EdN", "Spajala u redu n", "");
    EdRows = AddEdit("EdRows", "Broj redova", "");
    EdA1 = AddEdit("EdA1", "Razmak a_1 (uzduž)", "mm");
    EdA2 = AddEdit("EdA2", "Razmak a_2 (poprijeko)", "mm");
    EdA3t = AddEdit("EdA3t", "Kraj a_3,t (opterećen)", "mm");
    EdA3c = AddEdit("EdA3c", "Kraj a_3,c (neopterećen)", "mm");
    EdA4t = AddEdit("EdA4t", "Rub a_4,t (opterećen)", "mm");
    EdA4c = AddEdit("EdA4c", "Rub a_4,c (neopterećen)", "mm");
    AddTitle("Djelovanje");
    EdFvEd = AddEdit("EdFvEd", "Proračunska sila F_v,Ed", "kN");
    CbDuration = AddCombo("CbConnDuration", "Trajanje djelovanja");
    for (const char* s : LoadDurationNames) CbDuration->addItem(Q(s));
    CbService = AddCombo("CbConnService", "Razred uporabe");
    // The items are the classes 1 to 3 at indexes 0 to 2, hence the -1 in SetInput and the +1 in
    // TypedInput.
    for (const char* s : {"1", "2", "3"}) CbService->addItem(Q(s));
    BtnCalc = new QPushButton(Q("Proračunaj"), Column);
    BtnCalc->setObjectName("BtnConnCalc");
    grid->addWidget(BtnCalc, Row++, 0, 1, 3);
    // Row now points past the button; this empty row takes the spare height and keeps the fields
    // together at the top.
    grid->setRowStretch(Row, 1);

    auto* right = new QWidget(this);
    auto* rows = new QVBoxLayout(right);
    rows->setContentsMargins(6, 6, 6, 6);
    rows->setSpacing(4);
    LblVerdict = new QLabel(right);
    LblVerdict->setObjectName("LblConnVerdict");
    LblVerdict->setFont(ScreenFont("Tahoma", 9, true));
    rows->addWidget(LblVerdict);
    LbResults = new QListWidget(right);
    LbResults->setObjectName("LbConnResults");
    LbResults->setFont(ScreenFont("Courier New", 9, false));
    LbResults->setFixedHeight(150);
    rows->addWidget(LbResults);
    // The view is a descendant of the form and is destroyed with it, so the captured this stays
    // valid for as long as the view can paint.
    PbFigure = new TFigureView(right, [this](double Ratio) { return FigureImage(Ratio); });
    PbFigure->setObjectName("PbConnFigure");
    PbFigure->setFixedSize(FigureWidth, FigureViewHeight);
    rows->addWidget(PbFigure);
    MemoReport = new QPlainTextEdit(right);
    MemoReport->setObjectName("MemoConnReport");
    MemoReport->setReadOnly(true);
    MemoReport->setFont(ScreenFont("Courier New", 9, false));
    rows->addWidget(MemoReport, 1);
    columns->addWidget(right, 1);

    connect(BtnCalc, &QPushButton::clicked, this, [this] {
        std::string error;
        const bool ok = Calculate(error);
        emit CalculationDone(ok, Q(error));
    });
    // textChanged, unlike the textEdited used below, also comes when SetInput sets the text, so
    // listeners hear of a filled element mark as well as a typed one.
    connect(EdElement, &QLineEdit::textChanged, this, [this] { emit ElementChanged(); });
    // Searching Column alone leaves the result widgets on the right out. textEdited comes for the
    // user's typing and not for setText, so filling a field from code does not drop the result.
    for (QLineEdit* e : Column->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, &TConnectionForm::DropResult);
    for (QComboBox* c : Column->findChildren<QComboBox*>())
        connect(c, &QComboBox::activated, this, [this] {
            UpdateEnabled();
            DropResult();
        });
    // Runs after the general handler above, which was connected first. The figure is still painted
    // with the new density: update() merely schedules a paint, and TypedInput takes a listed
    // material's density from the table, not from the field. Choosing the custom item leaves the
    // old density as a starting value.
    for (int k = 0; k < 2; ++k)
        connect(Timber[k].Material, &QComboBox::activated, this, [this, k](int Item) {
            if (Item < static_cast<int>(Materials.size()))
                Timber[k].RhoK->setText(Num(Materials[static_cast<std::size_t>(Item)].RhoK));
            UpdateEnabled();
        });
    // toggled also comes from setChecked, so this is the connection for which SetInput needs the
    // Filling flag.
    connect(ChkPredrilled, &QCheckBox::toggled, this, &TConnectionForm::DropResult);
    // Comes last, because it writes to every field and calls UpdateEnabled and DropResult, which
    // use the widgets made above.
    SetInput(TConnectionInput());
}

void TConnectionForm::AddTitle(const char* Text) {
    auto* l = new QLabel(Q(Text), Column);
    l->setFont(ScreenFont("Tahoma", 8, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    static_cast<QGridLayout*>(Column->layout())->addWidget(l, Row++, 0, 1, 3);
}

// Puts caption, field and unit into the three columns of one row and then moves Row on. The
// widgets belong to Column, which is also where the constructor looks for the edits to connect.
QLineEdit* TConnectionForm::AddEdit(const char* Name, const char* Caption, const char* Unit) {
    auto* grid = static_cast<QGridLayout*>(Column->layout());
    grid->addWidget(new QLabel(Q(Caption), Column), Row, 0);
    auto* e = new QLineEdit(Column);
    e->setObjectName(Name);
    e->setFixedSize(100, 21);
    grid->addWidget(e, Row, 1);
    grid->addWidget(new QLabel(Q(Unit), Column), Row++, 2);
    return e;
}

QComboBox* TConnectionForm::AddCombo(const char* Name, const char* Caption) {
    auto* grid = static_cast<QGridLayout*>(Column->layout());
    grid->addWidget(new QLabel(Q(Caption), Column), Row, 0);
    auto* c = new QComboBox(Column);
    c->setObjectName(Name);
    c->setFixedSize(150, 21);
    grid->addWidget(c, Row++, 1, 1, 2);
    return c;
}

// Fills the fields from a record without taking that for an edit by the user, then clears what was
// shown for the previous one. Changed is emitted once, by the DropResult at the end.
void TConnectionForm::SetInput(const TConnectionInput& In) {
    Filling = true;
    EdElement->setText(Q(In.Element));
    CbFastener->setCurrentIndex(static_cast<int>(In.Fastener));
    ChkPredrilled->setChecked(In.Predrilled);
    EdD->setText(Num(In.D));
    EdDEf->setText(Num(In.DEf));
    EdFuk->setText(Num(In.Fuk));
    EdFax->setText(Num(In.FaxRk));
    CbJoint->setCurrentIndex(static_cast<int>(In.Joint));
    EdTSteel->setText(Num(In.TSteel));
    const TConnTimber* t[2] = {&In.Timber1, &In.Timber2};
    for (int k = 0; k < 2; ++k) {
        // Starts at the custom item, which stays chosen when no material has the record's name.
        // The empty name that TypedInput stores for a custom timber thus comes back as custom,
        // with its own density.
        int item = static_cast<int>(Materials.size());
        for (std::size_t m = 0; m < Materials.size(); ++m)
            if (Materials[m].Name == t[k]->Material) item = static_cast<int>(m);
        Timber[k].Material->setCurrentIndex(item);
        Timber[k].RhoK->setText(Num(t[k]->RhoK));
        Timber[k].T->setText(Num(t[k]->T));
        Timber[k].Alpha->setText(Num(t[k]->Alpha));
    }
    EdN->setText(QString::number(In.N));
    EdRows->setText(QString::number(In.Rows));
    EdA1->setText(Num(In.A1));
    EdA2->setText(Num(In.A2));
    EdA3t->setText(Num(In.A3t));
    EdA3c->setText(Num(In.A3c));
    EdA4t->setText(Num(In.A4t));
    EdA4c->setText(Num(In.A4c));
    EdFvEd->setText(Num(In.FvEd));
    CbDuration->setCurrentIndex(In.LoadDuration);
    CbService->setCurrentIndex(In.ServiceClass - 1);
    Filling = false;
    UpdateEnabled();
    // Lowered before DropResult, so that a newly filled form gets empty results and not the hint
    // that the data were changed.
    HasResult = false;
    DropResult();
}

// The fields that the choices do not use are disabled (their values stay).
void TConnectionForm::UpdateEnabled() {
    const auto fastener = static_cast<TFastener>(CbFastener->currentIndex());
    const auto joint = static_cast<TJoint>(CbJoint->currentIndex());
    EdDEf->setEnabled(fastener == TFastener::Screw);
    ChkPredrilled->setEnabled(fastener == TFastener::Nail || fastener == TFastener::Screw);
    EdTSteel->setEnabled(SteelJoint(joint));
    for (int k = 0; k < 2; ++k) {
        const bool used = k == 0 || HasTimber2(joint);
        Timber[k].Material->setEnabled(used);
        // The density can be typed for a custom timber alone; for a listed material it comes from
        // the table. ReadInput relies on this state to decide whether the field has to read.
        Timber[k].RhoK->setEnabled(used && Timber[k].Material->currentIndex() >= static_cast<int>(Materials.size()));
        Timber[k].T->setEnabled(used);
        Timber[k].Alpha->setEnabled(used);
    }
}

// Takes the fields as they stand and does not refuse any: a number that does not read, such as a
// half-typed one, keeps its value from Base. The figure is drawn from this while the user types,
// and ReadInput builds on it.
TConnectionInput TConnectionForm::TypedInput(const TConnectionInput& Base) const {
    TConnectionInput in = Base;
    in.Element = EdElement->text().toStdString();
    in.Fastener = static_cast<TFastener>(CbFastener->currentIndex());
    in.Predrilled = ChkPredrilled->isChecked();
    in.D = Lenient(EdD, in.D);
    in.DEf = Lenient(EdDEf, in.DEf);
    in.Fuk = Lenient(EdFuk, in.Fuk);
    in.FaxRk = Lenient(EdFax, in.FaxRk);
    in.Joint = static_cast<TJoint>(CbJoint->currentIndex());
    // Without a steel plate the thickness is stored as 0, whatever the disabled field still shows.
    in.TSteel = SteelJoint(in.Joint) ? Lenient(EdTSteel, in.TSteel) : 0;
    TConnTimber* t[2] = {&in.Timber1, &in.Timber2};
    for (int k = 0; k < 2; ++k) {
        const int item = Timber[k].Material->currentIndex();
        // An index of -1, nothing chosen, counts as custom too, which keeps the table from being
        // read outside its range.
        const bool custom = item < 0 || item >= static_cast<int>(Materials.size());
        t[k]->Material = custom ? std::string() : Materials[static_cast<std::size_t>(item)].Name;
        t[k]->RhoK = custom ? Lenient(Timber[k].RhoK, t[k]->RhoK) : Materials[static_cast<std::size_t>(item)].RhoK;
        t[k]->T = Lenient(Timber[k].T, t[k]->T);
        t[k]->Alpha = Lenient(Timber[k].Alpha, t[k]->Alpha);
    }
    // The lenient twin of Count, with the same range and whole-number test: with Old = 4, "2.5" or
    // "-1" gives 4 and "6" gives 6. The range test again stands before the cast.
    const auto count = [](const QLineEdit* E, int Old) {
        const double v = Lenient(E, Old);
        return v >= 0 && v <= 1e6 && v == static_cast<double>(static_cast<int>(v)) ? static_cast<int>(v) : Old;
    };
    in.N = count(EdN, in.N);
    in.Rows = count(EdRows, in.Rows);
    in.A1 = Lenient(EdA1, in.A1);
    in.A2 = Lenient(EdA2, in.A2);
    in.A3t = Lenient(EdA3t, in.A3t);
    in.A3c = Lenient(EdA3c, in.A3c);
    in.A4t = Lenient(EdA4t, in.A4t);
    in.A4c = Lenient(EdA4c, in.A4c);
    in.FvEd = Lenient(EdFvEd, in.FvEd);
    in.LoadDuration = CbDuration->currentIndex();
    in.ServiceClass = CbService->currentIndex() + 1;
    return in;
}

// Reads the lenient record first and then goes through the fields in use a second time, strictly.
// The values returned by Strict and Count are dropped; the calls are there to throw. A field that
// the chosen joint or fastener does not use may hold unreadable text, and its value is then the
// default one.
TConnectionInput TConnectionForm::ReadInput() const {
    TConnectionInput in = TypedInput(TConnectionInput());
    // Every number strictly: a field that does not read names itself.
    Strict(EdD, "d");
    if (in.Fastener == TFastener::Screw) Strict(EdDEf, "d_ef");
    Strict(EdFuk, "f_uk");
    Strict(EdFax, "f_axk");
    if (SteelJoint(in.Joint)) Strict(EdTSteel, "t_steel");
    for (int k = 0; k < 2; ++k) {
        if (k == 1 && !HasTimber2(in.Joint)) continue;
        const std::string key = k == 0 ? "timber1" : "timber2";
        if (Timber[k].RhoK->isEnabled()) Strict(Timber[k].RhoK, (key + ".rho_k").c_str());
        Strict(Timber[k].T, (key + ".t").c_str());
        Strict(Timber[k].Alpha, (key + ".alpha").c_str());
    }
    Count(EdN, "n");
    Count(EdRows, "rows");
    for (const auto& [e, key] : {std::pair{EdA1, "a1"}, {EdA2, "a2"}, {EdA3t, "a3t"}, {EdA3c, "a3c"},
                                 {EdA4t, "a4t"}, {EdA4c, "a4c"}, {EdFvEd, "f_ved"}})
        Strict(e, key);
    // Comes after the single fields, so the rules between values are not tested on defaults that
    // stand in for unreadable text.
    ValidateConnection(in);
    return in;
}

// Returns false with the message in Error when the input is refused. ReadInput throws before the
// assignment, so Input, Res and the results on show are then left as they were.
bool TConnectionForm::Calculate(std::string& Error) {
    try {
        Input = ReadInput();
    } catch (const EError& e) {
        Error = e.what();
        return false;
    }
    TReport lines;
    CalculateConnection(Input, Res, lines);
    QString memo;
    for (const std::string& l : ReportMemoLines(lines, ConnectionCaptions)) memo += Q(l) + QLatin1Char('\n');
    MemoReport->setPlainText(memo);
    // Raised once Input and Res belong together, and before ShowResult asks for a repaint, because
    // FigureImage uses both as soon as this is set.
    HasResult = true;
    ShowResult();
    return true;
}

void TConnectionForm::ShowResult() {
    LbResults->clear();
    for (const std::string& l : ConnectionResultLines(Res)) LbResults->addItem(Q(l));
    const bool pass = ConnectionPasses(Res);
    LblVerdict->setText(Q(pass ? "SPOJ ZADOVOLJAVA" : "SPOJ NE ZADOVOLJAVA") + QStringLiteral(",  η_max = ") +
                        Q(FixStr(Res.EtaMax, 3)));
    QPalette p = LblVerdict->palette();
    p.setColor(QPalette::WindowText, pass ? QColor(0, 128, 0) : QColor(192, 0, 0));
    LblVerdict->setPalette(p);
    // The fields have not changed, but the figure is now drawn with Res instead of an empty
    // result.
    PbFigure->update();
}

void TConnectionForm::DropResult() {
    // While SetInput fills the fields the form is half old and half new, so neither Changed nor a
    // repaint may go out yet; SetInput calls this again when it is done.
    if (Filling) return;
    emit Changed();
    // Lowering the flag also makes FigureImage stop using Res, which no longer fits the fields.
    if (HasResult) {
        HasResult = false;
        LbResults->clear();
        LbResults->addItem(Q("Podaci su promijenjeni - pritisnite \"Proračunaj\"."));
    } else {
        LbResults->clear();
        MemoReport->clear();
        LblVerdict->clear();
    }
    PbFigure->update();
}

QImage TConnectionForm::FigureImage(double PixelRatio) const {
    // The image is sized in device pixels: at a ratio of 1.5 a logical width of 400 gets 600.
    // Setting the ratio on the image lets the drawing below keep to logical units.
    QImage image(static_cast<int>(FigureWidth * PixelRatio), static_cast<int>(FigureHeight * PixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(PixelRatio);
    image.fill(Qt::white);
    {
        // The inner block ends the canvas before the image is returned, so no painting is still
        // open on it.
        TQtPainterCanvas canvas(image);
        // The figure of the fields as typed, so that it follows the input.
        const TConnectionInput in = TypedInput(HasResult ? Input : TConnectionInput());
        TConnectionRes res;
        DrawConnectionFigure(canvas, FigureWidth, FigureHeight, in, HasResult ? Res : res);
    }
    return image;
}
