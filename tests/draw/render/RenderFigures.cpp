// Renders figures 0..10 of the window's default example and of the cases that
// change a figure's look (negative moment, wide section in torsion, tension or
// compression with bending, no actions, ...) into PNG files:
//   render_figures [output folder]
// File names: <case>_fig<NN>.png; the hard cases and the section sizes of the
// label test are written as label_<case>_fig<NN>.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/ListLoads.h"
#include "../FigTestUtil.h"
#include "../LabelCases.h"
#include "calc/Error.h"
#include "calc/Loads.h"
#include "calc/TimberCalc.h"
#include "canvas/FigureImage.h"
#include "canvas/QtFonts.h"
#include "draw/TimberDraw.h"

namespace {
using namespace listload;

struct TRenderCase {
    const char* Name;
    std::function<void(TTimberInput&)> Change;
};

const std::vector<TRenderCase>& RenderCases() {
    static const std::vector<TRenderCase> Cases = {
        {"default", [](TTimberInput&) {}},
        {"negative_moment", [](TTimberInput& In) { In.Myd = -12; }},
        {"wide_torsion",
         [](TTimberInput& In) {
             In.B = 240;
             In.H = 160;
             In.Td = 1.5;
         }},
        {"tension_bending", [](TTimberInput& In) { In.Nd = 50; }},
        {"compression_bending",
         [](TTimberInput& In) {
             In.Nd = -180;
             In.Myd = 6;
             In.Lcz = 6.5; // slender about z: the chart widens beyond 3
         }},
        {"slender_column",
         [](TTimberInput& In) {
             In.Lcy = 8.0; // both points on the falling part, the chart runs to 3,5
             In.Lcz = 8.0;
         }},
        {"zero_actions",
         [](TTimberInput& In) { In.Nd = In.Myd = In.Vzd = In.Td = In.Ft90Force = 0; }},
        {"huge_values", // nonsense that still has to draw: no hang, no crash
         [](TTimberInput& In) {
             In.Nd = -1e300;
             In.Myd = 1e300;
             In.Vzd = -1e300;
             In.Td = 1e300;
             In.Ft90Force = 1e300;
             In.Lcz = 1e300;
         }},
        {"bearing_fire", // both opt-in checks on, the default values
         [](TTimberInput& In) {
             In.CheckBearing = true;
             In.CheckFire = true;
         }},
        {"bearing_inner_fire4", // contact away from the end, next load close, four sides
         [](TTimberInput& In) {
             In.CheckBearing = true;
             In.BearingA = 12;
             In.BearingL1 = 50;
             In.CheckFire = true;
             In.FireSides = 4;
             In.FireTime = 15;
         }},
        {"bearing_continuous_burnt", // continuous support; the section burns through
         [](TTimberInput& In) {
             In.CheckBearing = true;
             In.ContinuousSupport = true;
             In.BearingA = 150;
             In.BearingL = 450;
             In.Fc90Force = -75.8;
             In.CheckFire = true;
             In.FireTime = 120;
         }},
        {"tension_perpendicular",
         [](TTimberInput& In) {
             In.Ft90Force = -12;
             In.Lt90 = 350;
         }},
    };
    return Cases;
}

void SetLine(TTimberInput& In, int Action, double Line) {
    In.Loads.Actions[static_cast<std::size_t>(Action)].Line = Line;
}

const std::vector<TRenderCase>& LoadsCases() {
    static const std::vector<TRenderCase> Cases = {
        {"loads_glulam", // 140 × 585 GL, 7,5 m, g 4,35 and q 10 kN/m
         [](TTimberInput& In) {
             In.Material = Materials[11];
             In.Material.E0Mean = 13000;
             In.B = 140;
             In.H = 585;
             In.Loads.Span = 7.5;
             SetLine(In, ActG, 4.35);
             SetLine(In, ActQ, 10);
         }},
        {"loads_four_actions",
         [](TTimberInput& In) {
             In.Loads.Span = 4.5;
             SetLine(In, ActG, 2);
             SetLine(In, ActQ, 1.5);
             SetLine(In, ActS, 2);
             SetLine(In, ActW, 1);
             In.Loads.Actions[ActG].Axial = -20;
         }},
        {"loads_close_values", // w_fin barely above w_inst: the two labels stay apart
         [](TTimberInput& In) {
             In.Loads.Span = 3;
             SetLine(In, ActG, 0.05);
             SetLine(In, ActW, 3);
         }},
        {"loads_huge_values", // a long, heavily loaded beam: long numbers
         [](TTimberInput& In) {
             In.ServiceClass = 3;
             In.Loads.Span = 40;
             SetLine(In, ActG, 4000);
             SetLine(In, ActQ, 9000);
             SetLine(In, ActS, 7000);
             SetLine(In, ActW, 1000);
             In.Loads.WInstLimit = 333.5;
         }},
    };
    return Cases;
}


// The loaded member: a list of loads on each static system.
const std::vector<TRenderCase>& LoadListCases() {
    using A = TListAction;
    static const std::vector<TRenderCase> Cases = {
        {"loadlist_simple", // 5 m: two point loads, a partial and a uniform load
         [](TTimberInput& In) {
             In.Loads.Span = 5;
             In.Loads.LoadList = {Uniform(A::G, 0.8), Point(A::G, 12, 3.5),
                                  Point(A::Q, 5, 1.5), Partial(A::S, 1, 2, 0, 2.5)};
         }},
        {"loadlist_continuous", // 4 + 5 + 4 m, overhangs 0,8 and 1,2 m, eight loads
         [](TTimberInput& In) {
             In.Loads.System = SystemContinuous;
             In.Loads.Spans = {4, 5, 4};
             In.Loads.OverhangLeft = 0.8;
             In.Loads.OverhangRight = 1.2;
             In.Loads.Spacing = 0.625;
             In.Loads.SelfWeight = true;
             In.Loads.LoadList = {Uniform(A::G, 0.8),        Area(A::Q, 2.0, 0.5),
                                  Point(A::G, 12, 3.0),      Partial(A::S, 1, 2, 0, 2),
                                  Uniform(A::W, -0.4),       Point(A::Q, 6, 9.0, 1),
                                  Area(A::S, 1.2, 0),        Partial(A::G, 1.5, 1.5, 10, 13.4)};
         }},
        {"loadlist_cantilever", // 2,5 m: uniform, a tip load, wind suction at 1 m
         [](TTimberInput& In) {
             In.Loads.System = SystemCantilever;
             In.Loads.Span = 2.5;
             In.Loads.LoadList = {Uniform(A::G, 1.0), Point(A::Q, 3, 2.5),
                                  Point(A::W, -2, 1.0), Partial(A::S, 0.5, 1.5, 1.2, 2.5)};
         }},
        {"post_eccentric_wind", // a 3 m post: N at its top 20 mm off its axis, wind across it
         [](TTimberInput& In) {
             In.B = In.H = 140;
             In.Loads.System = SystemPost;
             In.Loads.Span = 3;
             In.Loads.Actions[ActG].Axial = -20;
             In.Loads.Actions[ActQ].Axial = -15;
             In.Loads.EccZ = 20;
             In.Loads.LoadList = {Uniform(A::W, 1.0)};
         }},
        {"loadlist_many", // more loads than lanes, close point loads
         [](TTimberInput& In) {
             In.Loads.Span = 5;
             for (int i = 0; i < 20; ++i)
                 In.Loads.LoadList.push_back(Point(A::Q, 1 + i, 2.0 + 0.05 * i));
         }},
    };
    return Cases;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    RegisterProgramFonts();

    const QString Dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(LAMVERA_RENDER_DIR);
    if (!QDir().mkpath(Dir)) {
        std::fprintf(stderr, "cannot create %s\n", Dir.toLocal8Bit().constData());
        return 1;
    }
    int Written = 0;
    for (const TRenderCase& Case : RenderCases()) {
        TTimberInput In = DefaultInput();
        Case.Change(In);
        TTimberRes Res;
        TReport Report;
        // Nonsense input that the calculation refuses still draws, from the
        // result as far as it came.
        try {
            CalculateTimber(In, Res, Report);
        } catch (const EError&) {
        }
        for (int Fig = 0; Fig < FigureCount; ++Fig) {
            const QString Path = Dir + QString::asprintf("/%s_fig%02d.png", Case.Name, Fig);
            if (!RenderFigureImage(Fig, In, Res).save(Path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", Path.toLocal8Bit().constData());
                return 1;
            }
            ++Written;
        }
    }
    std::vector<TLabelCase> Labelled = LabelCases();
    for (TLabelCase& Case : SectionSizeCases())
        Labelled.push_back(std::move(Case));
    for (const TLabelCase& Case : Labelled) {
        for (int Fig = 0; Fig < FigureCount; ++Fig) {
            const QString Path =
                Dir + QString::asprintf("/label_%s_fig%02d.png", Case.Name.c_str(), Fig);
            if (!RenderFigureImage(Fig, Case.Input, Case.Res).save(Path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", Path.toLocal8Bit().constData());
                return 1;
            }
            ++Written;
        }
    }
    // The loads mode: figure 13 and the figures of the governing combination.
    for (const TRenderCase& Case : LoadsCases()) {
        TTimberInput In = DefaultInput();
        In.Nd = In.Myd = In.Vzd = In.Td = 0;
        In.Loads.On = true;
        Case.Change(In);
        TTimberRes Res;
        TReport Report;
        CalculateTimber(In, Res, Report);
        for (int Fig : {0, 5, int{FigDeflection}}) {
            const QString Path = Dir + QString::asprintf("/%s_fig%02d.png", Case.Name, Fig);
            if (!RenderFigureImage(Fig, In, Res).save(Path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", Path.toLocal8Bit().constData());
                return 1;
            }
            ++Written;
        }
    }
    // The loaded member, with the static system's figure beyond the simple beam.
    for (const TRenderCase& Case : LoadListCases()) {
        TTimberInput In = DefaultInput();
        In.Nd = In.Myd = In.Vzd = In.Td = 0;
        In.Loads.On = true;
        Case.Change(In);
        TTimberRes Res;
        TReport Report;
        CalculateTimber(In, Res, Report);
        for (int Fig : {int{FigSystem}, int{FigLoads}}) {
            const QString Path = Dir + QString::asprintf("/%s_fig%02d.png", Case.Name, Fig);
            if (!RenderFigureImage(Fig, In, Res).save(Path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", Path.toLocal8Bit().constData());
                return 1;
            }
            ++Written;
        }
    }
    std::printf("%d figures written to %s\n", Written, Dir.toLocal8Bit().constData());
    return 0;
}
