// Figures 11 (bearing) and 12 (section in fire): what they show, and that
// their labels stay inside the 800 × 330 picture without overlapping, for
// the layouts that move them (distance to the end, extensions, continuous
// support, four sides, burn-through, wide section); and the figure of a
// check in fire, the check's own figure drawn for the residual section.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FigTestUtil.h"
#include "calc/Loads.h"
#include "draw/DrawPrimitives.h"
#include "draw/DrawSections.h"
#include "draw/TimberDraw.h"
#include "markup/ReportLines.h"

namespace {

struct TBox {
    int Left, Top, Right, Bottom, Label;
};

// The box of every text run by the recording canvas's measure, grouped into
// labels the way DrawnLabels groups them.
std::vector<TBox> RunBoxes(const TRecordingCanvas& C) {
    std::vector<TBox> out;
    int label = -1;
    bool open = false;
    for (const TCanvasCall& Call : C.Calls) {
        if (Call.Op == "TextOut") {
            if (!open) ++label;
            open = true;
            const int p = PointsToPixels(Call.State.FontSize);
            int n = 0;
            for (unsigned char ch : Call.Text)
                if ((ch & 0xC0) != 0x80) ++n; // code points of the UTF-8 text
            out.push_back({Call.Args[0], Call.Args[1], Call.Args[0] + n * (p * 6 / 10),
                           Call.Args[1] + p + 2, label});
        } else if (Call.Op != "TextExtent" && Call.Op != "SetFontSize" && Call.Op != "SetFontBold" &&
                   Call.Op != "SetBkModeTransparent") {
            open = false;
        }
    }
    return out;
}

void ExpectLabelsInsideAndApart(const TRecordingCanvas& C, const std::string& Name) {
    const std::vector<TBox> boxes = RunBoxes(C);
    ASSERT_FALSE(boxes.empty());
    for (const TBox& b : boxes) {
        EXPECT_GE(b.Left, 0) << Name;
        EXPECT_GE(b.Top, 0) << Name;
        EXPECT_LE(b.Right, 800) << Name;
        EXPECT_LE(b.Bottom, 330) << Name;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const TBox &a = boxes[i], &b = boxes[j];
            if (a.Label == b.Label) continue;
            const bool apart = a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top ||
                               b.Bottom <= a.Top;
            EXPECT_TRUE(apart) << Name << ": labels " << a.Label << " and " << b.Label
                               << " overlap at (" << a.Left << ", " << a.Top << ") and ("
                               << b.Left << ", " << b.Top << ")";
        }
}

struct TLayoutCase {
    const char* Name;
    std::function<void(TTimberInput&)> Change;
};

const std::vector<TLayoutCase>& LayoutCases() {
    static const std::vector<TLayoutCase> Cases = {
        {"Default", [](TTimberInput&) {}},
        {"Published",
         [](TTimberInput& In) {
             In.Material.Glulam = true;
             In.B = 140;
             In.H = 585;
             In.Fc90Force = 75.8;
             In.BearingL = 225;
         }},
        {"FarFromEnd", [](TTimberInput& In) { In.BearingA = 120; }},
        {"CloseToEnd", [](TTimberInput& In) { In.BearingA = 8; }},
        {"NextLoadClose",
         [](TTimberInput& In) {
             In.BearingA = 50;
             In.BearingL1 = 25;
         }},
        {"LongPlateContinuous",
         [](TTimberInput& In) {
             In.BearingL = 1250.5;
             In.BearingA = 40;
             In.ContinuousSupport = true;
             In.Fc90Force = 123456;
         }},
        {"FourSidesShortTime",
         [](TTimberInput& In) {
             In.FireSides = 4;
             In.FireTime = 15;
         }},
        {"BurnsThrough", [](TTimberInput& In) { In.FireTime = 120; }},
        {"WideSection",
         [](TTimberInput& In) {
             In.B = 300;
             In.H = 120;
             In.FireTime = 37.5;
         }},
        {"Glulam90",
         [](TTimberInput& In) {
             In.Material = Materials[12];
             In.B = 200;
             In.H = 1200;
             In.FireTime = 90;
         }},
    };
    return Cases;
}

TTimberInput BothOn() {
    TTimberInput In = DefaultInput();
    In.CheckBearing = true;
    In.CheckFire = true;
    return In;
}

TEST(FigBearingFire, LabelsStayInsideAndApart) {
    for (const TLayoutCase& K : LayoutCases()) {
        TTimberInput In = BothOn();
        K.Change(In);
        TTimberRes Res;
        EvaluateTimber(In, Res);
        for (const int Fig : {11, 12})
            ExpectLabelsInsideAndApart(DrawOnRecorder(Fig, In, Res),
                                       std::string(K.Name) + " figure " + std::to_string(Fig));
    }
}

TEST(FigBearing, ShowsTheExtensionsActuallyUsedAndLef) {
    TTimberInput In = BothOn();
    In.BearingA = 12; // e_1 = 12 mm, e_2 = 30 mm
    TTimberRes Res;
    EvaluateTimber(In, Res);
    const TRecordingCanvas C = DrawOnRecorder(11, In, Res);
    EXPECT_TRUE(FindLabel(C, FigureCaptions[11]));
    EXPECT_TRUE(FindLabel(C, "e_{1} = 12 mm"));
    EXPECT_TRUE(FindLabel(C, "e_{2} = 30 mm"));
    EXPECT_TRUE(FindLabel(C, "l_{ef} = 142 mm"));
    EXPECT_TRUE(FindLabel(C, "l = 100 mm"));
    EXPECT_TRUE(FindLabel(C, "a = 12 mm"));
    EXPECT_TRUE(FindLabel(C, "F_{c,90,d} = 30,00 kN"));
    EXPECT_TRUE(FindLabel(C, "k_{c,90} = 1,50"));
    // The stress block spans l_ef: 200 px for l, 16 px for 12 mm, 40 px for 30 mm.
    const auto blocks = CallsWithBrush(C, "Rectangle", ColCompressionFill);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].Args[2] - blocks[0].Args[0], 16 + 200 + 40);

    // At the very end there is no e_1 and no a.
    In.BearingA = 0;
    EvaluateTimber(In, Res);
    const TRecordingCanvas End = DrawOnRecorder(11, In, Res);
    EXPECT_FALSE(FindLabel(End, "e_{1} = 0 mm"));
    EXPECT_FALSE(FindLabel(End, "a = 0 mm"));
    EXPECT_TRUE(FindLabel(End, "l_{ef} = 130 mm"));
}

TEST(FigFire, ShadesTheCharredLayerAndShowsTheResidualSection) {
    TTimberInput In = BothOn();
    TTimberRes Res;
    EvaluateTimber(In, Res);
    const TRecordingCanvas C = DrawOnRecorder(12, In, Res);
    EXPECT_TRUE(FindLabel(C, FigureCaptions[12]));
    EXPECT_TRUE(FindLabel(C, "b_{fi} ~* h_{fi} = 98,0 ~* 209,0 mm"));
    EXPECT_TRUE(FindLabel(C, "zaštićeno"));
    // d_ef on the three exposed faces and in the list of values.
    int def = 0;
    for (const TDrawnLabel& L : DrawnLabels(C))
        if (L.Text == RunText("d_{ef} = 31,00 mm")) ++def;
    EXPECT_EQ(def, 4);
    // The residual section inside the 133 × 200 px picture of 160 × 240 mm:
    // 26 px off each side and the bottom, none off the protected top.
    const TRect Outer = SectionRect(In, 230, 330 / 2 + 15, 200);
    const auto wood = CallsWithBrush(C, "Rectangle", ColWood);
    ASSERT_FALSE(wood.empty());
    EXPECT_EQ(wood[0].Args, (std::vector<int>{Outer.Left + 26, Outer.Top, Outer.Right - 26,
                                              Outer.Bottom - 26}));

    // Four sides: the top chars too, no protected face.
    In.FireSides = 4;
    EvaluateTimber(In, Res);
    const TRecordingCanvas Four = DrawOnRecorder(12, In, Res);
    EXPECT_FALSE(FindLabel(Four, "zaštićeno"));
    const auto wood4 = CallsWithBrush(Four, "Rectangle", ColWood);
    ASSERT_FALSE(wood4.empty());
    EXPECT_EQ(wood4[0].Args[1], Outer.Top + 26);

    // Burnt through: no residual section, the figure says so.
    In.FireTime = 120;
    EvaluateTimber(In, Res);
    const TRecordingCanvas Burnt = DrawOnRecorder(12, In, Res);
    EXPECT_EQ(CallsWithBrush(Burnt, "Rectangle", ColWood).size(), 1u); // the legend's swatch
    EXPECT_TRUE(FindLabel(Burnt, "presjek izgara"));
}

// Every call of a recorded picture as text, to compare two pictures.
std::vector<std::string> Picture(const TRecordingCanvas& C) {
    std::vector<std::string> out;
    for (const TCanvasCall& Call : C.Calls) {
        std::string line = Call.Op + " " + Call.Text;
        for (int a : Call.Args) line += " " + std::to_string(a);
        out.push_back(line);
    }
    return out;
}

// The default example in fire (R30, three sides): residual 98 × 209 mm,
// f_k × 1,25 with k_mod,fi = γ_M,fi = 1, the actions × 0,6.
TEST(FigFireCheck, DrawsTheChecksOwnFigureForTheResidualSectionAndTheActionsInFire) {
    const TTimberInput In = BothOn();
    TTimberRes Res;
    EvaluateTimber(In, Res);
    const std::string fire = " - požar R30";
    struct TRow {
        int Figure;
        std::vector<std::string> Cold, Hot; // labels at normal temperature, in fire
    };
    const std::string wy = NumStr(98.0 * 209 * 209 / 6), wyCold = NumStr(160.0 * 240 * 240 / 6);
    const std::vector<TRow> rows = {
        {FigBending,
         {"M_{y,d} = 12,00 kNm;   W_{y} = " + wyCold + " mm^{3}", "b = 160", "h = 240"},
         {"M_{y,d} = 7,20 kNm;   W_{y} = " + wy + " mm^{3}", "b = 98", "h = 209"}},
        {FigCompression, {"N_{d} = -50,00 kN"}, {"N_{d} = -30,00 kN"}},
        {FigBuckling, {"N_{d} = 50,00 kN"}, {"N_{d} = 30,00 kN"}},
        {FigTorsionShear,
         {"b ~* h = 160 ~* 240 mm", "f_{v,d} = " + FixStr(Res.Fvd, 3) + " N/mm^{2}"},
         {"b ~* h = 98 ~* 209 mm", "f_{v,d} = 5,000 N/mm^{2}"}}, // 1,25 × 4,0 / 1
    };
    for (const TRow& R : rows) {
        SCOPED_TRACE(R.Figure);
        // The example has a check in fire with this figure.
        EXPECT_TRUE(std::any_of(Res.Checks.begin(), Res.Checks.end(), [&](const TCheck& c) {
            return c.Fire && c.Figure == R.Figure;
        }));
        const TRecordingCanvas Cold = DrawOnRecorder(R.Figure, In, Res);
        const TRecordingCanvas Hot = DrawFireCheckOnRecorder(R.Figure, In, Res);
        EXPECT_TRUE(FindLabel(Hot, FigureCaptions[static_cast<std::size_t>(R.Figure)]));
        EXPECT_TRUE(FindLabel(Hot, fire));
        EXPECT_FALSE(FindLabel(Cold, fire));
        for (const std::string& L : R.Cold) {
            EXPECT_TRUE(FindLabel(Cold, L)) << L;
            EXPECT_FALSE(FindLabel(Hot, L)) << L;
        }
        for (const std::string& L : R.Hot) EXPECT_TRUE(FindLabel(Hot, L)) << L;
    }

    // The loads mode: the actions of the accidental combination in fire,
    // G + ψ_2·S = 2 kN/m (snow's ψ_2 is 0): M = 2·4²/8 = 4,00 kNm.
    TTimberInput Loads = In;
    Loads.Loads.On = true;
    Loads.Loads.Span = 4;
    Loads.Loads.Actions[ActG].Line = 2;
    Loads.Loads.Actions[ActS].Line = 3;
    EvaluateTimber(Loads, Res);
    EXPECT_TRUE(FindLabel(DrawFireCheckOnRecorder(FigBending, Loads, Res),
                          "M_{y,d} = 4,00 kNm;   W_{y} = " + wy + " mm^{3}"));

    // Burnt through there is no fire check; asked all the same, the section in fire is drawn.
    TTimberInput Burnt = In;
    Burnt.FireTime = 120;
    EvaluateTimber(Burnt, Res);
    EXPECT_EQ(Picture(DrawFireCheckOnRecorder(FigBending, Burnt, Res)),
              Picture(DrawOnRecorder(FigFire, Burnt, Res)));
}

} // namespace
