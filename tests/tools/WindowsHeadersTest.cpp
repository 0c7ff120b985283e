// Built for Windows only: <windows.h> first, then the core's headers, in which
// RGB, TextOut, min and max are names of our own but macros of <windows.h>.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "calc/TimberCalc.h"
#include "draw/DrawPrimitives.h"
#include "draw/RecordingCanvas.h"
#include "draw/TimberDraw.h"
#include "markup/MarkupUtil.h"
#include "markup/ReportLines.h"
#include "tools/CoreReport.h"
#include "input/InputRules.h"
#include "input/ReportText.h"

namespace {

TEST(WindowsHeaders, OurNamesStandAfterWindowsH) {
    static_assert(RGB(1, 2, 3) == 0x030201);
    EXPECT_EQ(ColForce, 176);
    TRecordingCanvas c;
    c.TextOut(1, 2, u"x");
    ASSERT_EQ(c.Find("TextOut").size(), 1u);
    EXPECT_EQ(c.Find("TextOut")[0].Args, (std::vector<int>{1, 2}));
    EXPECT_EQ(std::max(1, 2), 2);
    EXPECT_EQ(std::min(1, 2), 1);
}

} // namespace
