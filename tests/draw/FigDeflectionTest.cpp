// Figure 13: the deflected beam of the loads mode, checked on the recording
// canvas: values marked, w_fin below w_inst, every text inside the figure and
// the two value labels apart even when the values are nearly equal.
#include <gtest/gtest.h>

#include <algorithm>

#include "FigTestUtil.h"
#include "calc/Loads.h"
#include "draw/DrawPrimitives.h"
#include "markup/ReportLines.h"
#include "draw/TimberDraw.h"

namespace {

struct TLoadsCase {
    const char* Name;
    double Span, G, Q, S, W;
    int ServiceClass;
};

TTimberInput LoadsInput(const TLoadsCase& K) {
    TTimberInput In = DefaultInput();
    In.Loads.On = true;
    In.Loads.Span = K.Span;
    In.ServiceClass = K.ServiceClass;
    const double lines[] = {K.G, K.Q, K.S, K.W};
    for (std::size_t a = 0; a < 4; ++a)
        In.Loads.Actions[a].Line = lines[a];
    return In;
}

// The widest text run measured for each TextOut: the recorder logs the
// extent of a run just before it draws it.
void ExpectTextsInside(const TRecordingCanvas& C, int Width, int Height) {
    int lastWidth = 0;
    for (const TCanvasCall& Call : C.Calls) {
        if (Call.Op == "TextExtent") lastWidth = Call.Args.at(0);
        if (Call.Op != "TextOut") continue;
        EXPECT_GE(Call.Args.at(0), 0) << Call.Text;
        EXPECT_LE(Call.Args.at(0) + lastWidth, Width) << Call.Text;
        EXPECT_GE(Call.Args.at(1), 0) << Call.Text;
        EXPECT_LE(Call.Args.at(1) + 14, Height) << Call.Text;
    }
}

const TLoadsCase Cases[] = {
    {"hand_worked", 7.5, 4.35, 10, 0, 0, 1},
    {"close_values", 3, 0.05, 0, 0, 3, 1},
    {"four_actions", 4.5, 2, 1.5, 2, 1, 2},
    {"huge", 40, 4000, 9000, 7000, 1000, 3},
};

TEST(FigDeflection, ValuesMarkedAndEveryTextInsideTheFigure) {
    for (const TLoadsCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        const TTimberInput In = LoadsInput(K);
        TTimberRes Res;
        EvaluateTimber(In, Res);
        const TDeflection& D = Res.Loads.Deflection;
        const TRecordingCanvas C = DrawOnRecorder(FigDeflection, In, Res);
        ASSERT_TRUE(FindLabel(C, FigureCaptions[FigDeflection]));
        const auto Inst = FindLabel(C, "w_{inst} = " + FixStr(D.WInst, 2) + " mm");
        const auto Fin = FindLabel(C, "w_{fin} = " + FixStr(D.WFin, 2) + " mm");
        ASSERT_TRUE(Inst);
        ASSERT_TRUE(Fin);
        EXPECT_EQ(Inst->Color, ColMoment);
        EXPECT_EQ(Fin->Color, ColForce);
        EXPECT_GE(Fin->Y - Inst->Y, 14); // a text line apart, w_fin below
        ExpectTextsInside(C, 800, 330);
        // The two deflected axes: w_fin reaches lower than w_inst, both below the beam.
        int lowInst = 0, lowFin = 0;
        for (const TCanvasCall& P : C.Find("Polyline")) {
            int low = 0;
            for (const TPoint& Pt : CallPoints(P))
                low = std::max(low, Pt.Y);
            if (P.State.PenColor == ColMoment) lowInst = low;
            if (P.State.PenColor == ColForce) lowFin = low;
        }
        EXPECT_GT(lowInst, 110);
        EXPECT_GE(lowFin, lowInst);
        EXPECT_LE(lowFin, 220);
    }
}

// Drawn from a result without the loads mode (all zero), the figure still draws.
TEST(FigDeflection, EmptyResultDrawsFlatAxes) {
    TTimberInput In = DefaultInput();
    const TRecordingCanvas C = DrawOnRecorder(FigDeflection, In, TTimberRes{});
    EXPECT_TRUE(FindLabel(C, "w_{inst} = 0,00 mm"));
    EXPECT_EQ(C.Calls.back().Op, "Rectangle");
    ExpectTextsInside(C, 800, 330);
}

// The figures of the loads mode show the governing combination's actions.
TEST(FigDeflection, FiguresOfTheLoadsModeShowTheGoverningActions) {
    const TTimberInput In = LoadsInput(Cases[0]);
    TTimberRes Res;
    EvaluateTimber(In, Res);
    const TRecordingCanvas C = DrawOnRecorder(0, In, Res);
    const double M = Res.Loads.Combinations.at(Res.Loads.Governing).Myd;
    EXPECT_TRUE(FindLabel(C, "M_{y,d} = " + FixStr(M, 2) + " kNm"));
    EXPECT_FALSE(FindLabel(C, "M_{y,d} = " + FixStr(In.Myd, 2) + " kNm"));
}

} // namespace

// The load the figure names is the one the calculation took: with the
// self-weight of C24 60 × 200 (0,0494 kN/m), g_k = 1 + 0,0494 = 1,05.
TEST(FigDeflection, LoadLabelIncludesTheSelfWeight) {
    TTimberInput In = LoadsInput({"self_weight", 3, 1, 2, 0, 0, 1});
    In.B = 60;
    In.H = 200;
    In.Material = Materials[5];
    In.Loads.SelfWeight = true;
    TTimberRes Res;
    EvaluateTimber(In, Res);
    const TRecordingCanvas C = DrawOnRecorder(FigDeflection, In, Res);
    EXPECT_TRUE(FindLabel(C, "g_{k} = 1,05;   q_{k} = 2,00 kN/m"));
}

// Beyond the simple beam a check shows the diagrams of its own worst case:
// two spans of 3 and 6 m with a long bearing, bending over support 2; the
// simple beam's checks have no case of their own and draw nothing.
TEST(FigCheckCase, SystemDiagramsOfTheCheckOwnCase) {
    TTimberInput in = DefaultInput();
    in.Nd = in.Myd = in.Vzd = in.Td = 0;
    in.H = 300;
    in.Loads.On = true;
    in.Loads.System = SystemContinuous;
    in.Loads.Spans = {3, 6};
    in.Loads.Actions[ActG].Line = 1;
    in.Loads.Actions[ActQ].Line = 5;
    TTimberRes res;
    EvaluateTimber(in, res);
    ASSERT_FALSE(res.Loads.CheckCases.empty());
    TRecordingCanvas c;
    ASSERT_TRUE(DrawCheckCaseFigure(c, 800, 330, in, res, 0));
    bool title = false, where = false;
    for (const TCanvasCall& call : c.Find("TextOut")) {
        title = title || call.Text.find("slučaja kontrole " + res.Checks[0].Point) != std::string::npos;
        where = where || call.Text.find("ležaj 2, x = 3,00 m") != std::string::npos;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(where);

    TTimberInput simple = in;
    simple.Loads.System = SystemSimple;
    simple.Loads.Span = 4;
    EvaluateTimber(simple, res);
    TRecordingCanvas s;
    EXPECT_FALSE(DrawCheckCaseFigure(s, 800, 330, simple, res, 0));
}
