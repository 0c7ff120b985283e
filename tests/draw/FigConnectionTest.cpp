// The connection's figure: every label inside the image and apart from the
// others for each joint and for layouts at the edges of what the input
// accepts; the spacings it dimensions and the force are labelled with the
// typed values.
#include <gtest/gtest.h>

#include <string>

#include "FigTestUtil.h"
#include "draw/FigConnection.h"

namespace {

struct TFigCase {
    const char* Name;
    // A plain function pointer, so the lambdas in the table must capture nothing. Each one edits a
    // default-constructed input, and a case states just what differs from the defaults.
    void (*Edit)(TConnectionInput&);
};

const TFigCase Cases[] = {
    {"default", [](TConnectionInput&) {}},
    {"timber-double", [](TConnectionInput& In) { In.Joint = TJoint::TimberDouble; }},
    {"steel-single-thin", [](TConnectionInput& In) {
         In.Joint = TJoint::SteelSingle;
         In.TSteel = 2;
     }},
    {"steel-inner", [](TConnectionInput& In) {
         In.Joint = TJoint::SteelDoubleInner;
         In.TSteel = 8;
     }},
    {"steel-outer-dowels-at-90", [](TConnectionInput& In) {
         In.Joint = TJoint::SteelDoubleOuter;
         In.Fastener = TFastener::Dowel;
         In.TSteel = 10;
         In.Timber1.Alpha = 90;
     }},
    {"one-fastener", [](TConnectionInput& In) {
         In.N = 1;
         In.Rows = 1;
     }},
    {"many-small-nails", [](TConnectionInput& In) {
         In.Fastener = TFastener::Nail;
         In.D = 2.5;
         In.N = 100;
         In.Rows = 100;
         // A3c is not in this chain and keeps its default, unlike in the largest sizes below.
         In.A1 = In.A2 = In.A4t = In.A4c = 12;
         In.A3t = 30;
         In.Timber1.Alpha = 45;
     }},
    {"largest-sizes", [](TConnectionInput& In) {
         // At one common scale, 10000 across 800 pixels would leave 2.4 pixels for the diameter of
         // 30 and less than a tenth of a pixel for a thickness of 1.
         In.D = 30;
         In.A1 = In.A2 = In.A3t = In.A3c = In.A4t = In.A4c = 10000;
         In.Timber1.T = 1000;
         In.Timber2.T = 1;
         In.FvEd = 1e6;
     }},
};

TEST(FigConnection, LabelsInsideTheImageAndApart) {
    for (const TFigCase& k : Cases) {
        SCOPED_TRACE(k.Name);
        // Input, result and canvas are new in each round, so no edit or recorded call carries over
        // to the next case.
        TConnectionInput in;
        k.Edit(in);
        TConnectionRes res;
        EvaluateConnection(in, res);
        TRecordingCanvas c;
        DrawConnectionFigure(c, 800, 330, in, res);
        const std::vector<TLabelBox> labels = LabelBoxes(c);
        // Without this floor a figure that drew no labels would pass, as both loops below would
        // have nothing to check. It applies to one-fastener as well.
        ASSERT_GE(labels.size(), 8u);
        for (const TLabelBox& l : labels)
            EXPECT_TRUE(l.Box.L >= -Slack && l.Box.T >= -Slack && l.Box.R <= 800 + Slack && l.Box.B <= 330 + Slack)
                << l.Text << " leaves the image";
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(Overlap(labels[i].Box, labels[j].Box)) << labels[i].Text << " lies on " << labels[j].Text;
    }
}

TEST(FigConnection, DimensionsCarryTheTypedValues) {
    TConnectionInput in; // M12 bolts, n = 3, one row: no a_2 dimension
    in.Timber1.Alpha = 30;
    TConnectionRes res;
    EvaluateConnection(in, res);
    TRecordingCanvas c;
    DrawConnectionFigure(c, 800, 330, in, res);
    // Only the angle of 30 is set above. The other numbers follow from the default input, so a
    // changed default must be changed here too.
    for (const char* label : {"a_{1} = 60", "a_{3,t} = 84", "a_{4,t} = 36", "a_{4,c} = 36", "F_{v,Ed} = 8,00 kN",
                              "~a = 30°", "t_{1} = 60", "t_{2} = 60"})
        EXPECT_TRUE(FindLabel(c, label)) << label;
    // Keep the 48 in step with the default A2, since the search is for this text.
    EXPECT_FALSE(FindLabel(c, "a_{2} = 48"));
}

} // namespace
