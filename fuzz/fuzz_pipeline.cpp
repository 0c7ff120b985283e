// The whole pipeline on an input record built from the fuzzer's bytes: the
// calculation, every figure on the recording and the metafile canvas, and the
// Word export into the .docx backend in memory. The record keeps to what the
// window's validation accepts, and is otherwise free: tiny and huge sizes,
// huge forces, every flag combination, the bearing, fire and loads boxes
// with any values their rules accept.
#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

#include "canvas/EmfCanvas.h"
#include "canvas/QtFonts.h"
#include "draw/RecordingCanvas.h"
#include "draw/TimberDraw.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportLines.h"
#include "ui/InputRules.h"
#include "word/WordExport.h"

namespace {

// A finite double of any magnitude and sign, biased towards engineering values.
double AnyValue(FuzzedDataProvider& P) {
    switch (P.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return P.ConsumeFloatingPointInRange<double>(-1000.0, 1000.0);
    case 1: return std::ldexp(P.ConsumeFloatingPointInRange<double>(-1.0, 1.0),
                              P.ConsumeIntegralInRange<int>(-1070, 1023));
    case 2: return P.ConsumeFloatingPoint<double>();
    default: return static_cast<double>(P.ConsumeIntegralInRange<int>(-3, 3));
    }
}

// A finite double above zero.
double Positive(FuzzedDataProvider& P) {
    double v = std::fabs(AnyValue(P));
    return v > 0 && std::isfinite(v) ? v : 1.0;
}

bool ValidUtf8(const std::string& S) { return ToUtf8(ToWide(S)) == S; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer leaves through exit(), after Qt's own globals are gone.
    static auto* app = new QGuiApplication(*argc, *argv);
    (void)app;
    RegisterProgramFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    FuzzedDataProvider p(Data, Size);
    TTimberInput in;
    const int item = p.ConsumeIntegralInRange<int>(0, MaterialCount);
    if (item < MaterialCount) in.Material = Materials[static_cast<std::size_t>(item)];
    else in.Material.Name = "Korisnički";
    in.Element = p.ConsumeRandomLengthString(40);
    if (!ValidUtf8(in.Element)) in.Element = ToUtf8(ToWide(in.Element));
    in.Material.Glulam = p.ConsumeBool();
    for (double* v : {&in.Material.Fmk, &in.Material.Ft0k, &in.Material.Ft90k, &in.Material.Fc0k,
                      &in.Material.Fvk, &in.Material.E005})
        if (p.ConsumeBool()) *v = Positive(p);
    for (double* v : {&in.Material.Fc90k, &in.Material.E0Mean, &in.Material.RhoK})
        if (p.ConsumeBool()) *v = AnyValue(p);
    in.B = Positive(p);
    in.H = Positive(p);
    in.ServiceClass = p.ConsumeIntegralInRange<int>(1, 3);
    in.LoadDuration = p.ConsumeIntegralInRange<int>(0, 4);
    in.KMod = Positive(p);
    in.GammaM = Positive(p);
    in.KCr = std::fmin(1.0, Positive(p));
    in.Km = AnyValue(p);
    in.Nd = p.ConsumeBool() ? AnyValue(p) : 0;
    in.Myd = p.ConsumeBool() ? AnyValue(p) : 0;
    in.Vzd = p.ConsumeBool() ? AnyValue(p) : 0;
    in.Td = p.ConsumeBool() ? AnyValue(p) : 0;
    in.Ft90Force = p.ConsumeBool() ? AnyValue(p) : 0;
    in.Lt90 = Positive(p);
    in.CheckBuckling = p.ConsumeBool();
    in.CheckLTB = p.ConsumeBool();
    in.Lcy = Positive(p);
    in.Lcz = Positive(p);
    in.Lef = Positive(p);
    // The boxes of the bearing, the fire resistance and the loads mode, each
    // with fields its own rules accept. They come after the fields above, so
    // an input that ends before them keeps every box off.
    in.CheckBearing = p.ConsumeBool();
    if (in.CheckBearing) {
        in.Fc90Force = AnyValue(p);
        in.BearingL = Positive(p);
        in.BearingA = p.ConsumeBool() ? std::fabs(AnyValue(p)) : 0;
        in.BearingL1 = p.ConsumeBool() ? std::fabs(AnyValue(p)) : 0;
        in.ContinuousSupport = p.ConsumeBool();
        if (!(in.Material.Fc90k > 0)) in.Material.Fc90k = Positive(p);
    }
    in.CheckFire = p.ConsumeBool();
    if (in.CheckFire) {
        in.FireTime = Positive(p);
        in.EtaFi = std::fmin(1.0, Positive(p));
        in.FireSides = p.ConsumeBool() ? 4 : 3;
    }
    TLoadsInput& loads = in.Loads;
    loads.On = p.ConsumeBool();
    if (loads.On) {
        loads.Span = Positive(p);
        bool any = false;
        for (std::size_t a = 0; a < loads.Actions.size(); ++a) {
            TLoadAction& action = loads.Actions[a];
            action.Line = p.ConsumeBool() ? std::fabs(AnyValue(p)) : 0;
            action.Axial = p.ConsumeBool() ? AnyValue(p) : 0;
            if (a != ActG) action.Duration = p.ConsumeIntegralInRange<int>(0, 4);
            any = any || action.Line != 0 || action.Axial != 0;
        }
        if (!any) loads.Actions[ActG].Line = 1;
        loads.QCategory = p.ConsumeIntegralInRange<int>(0, ImposedCategoryCount - 1);
        loads.GammaG = Positive(p);
        loads.GammaQ = Positive(p);
        loads.WInstLimit = Positive(p);
        loads.WNetFinLimit = Positive(p);
        loads.WFinLimit = Positive(p);
        if (!(in.Material.E0Mean > 0)) in.Material.E0Mean = Positive(p);
    }
    // The record must be one the window could have produced.
    try {
        ValidateExtraChecks(in);
        CheckLoadsRules(in);
    } catch (const EError&) {
        std::abort();
    }
    const bool exportWord = p.ConsumeIntegralInRange<int>(0, 7) == 0;

    TTimberRes res;
    TReport lines;
    CalculateTimber(in, res, lines);
    for (const std::string& line : lines)
        if (line.size() < 3 || line[2] != '|' || !ValidUtf8(line)) std::abort();

    for (int figure = 0; figure < FigureCount; ++figure) {
        TRecordingCanvas rec;
        DrawFigure(rec, 800, 330, figure, in, res);
        TEmfCanvas emf(800, 330);
        DrawFigure(emf, 800, 330, figure, in, res);
        if (emf.Finish().empty()) std::abort();
    }
    if (exportWord) {
        const std::string docx = ExportToDocxBytes(lines, in, res);
        if (docx.size() < 4 || docx.compare(0, 2, "PK") != 0) std::abort();
    }
    return 0;
}
