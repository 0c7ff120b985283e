// An array of cases walked one case at a time reads the same cases as the
// reader that holds them all, and refuses a bad file with the same message,
// before any case is handed on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/Error.h"
#include "input/CaseList.h"

namespace {

std::string Message(const std::string& Json, bool Walk) {
    try {
        if (Walk) {
            int calls = 0;
            ForEachCase(Json, {[&](std::size_t, const TCase&, const TTimberInput&) { ++calls; }});
            EXPECT_EQ(calls, 0) << "a case handed on from a bad file";
        } else {
            ReadCaseList(Json);
        }
    } catch (const EError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ForEachCase, SameCasesAsReadCaseListInTheirOrder) {
    // The category's duration, then one written after it over it, and the other way round.
    const std::string json = R"( [{"element": "G1", "b": 120},
        {"q_category": "A", "q_duration": "kratkotrajno"},
        {"q_duration": "kratkotrajno", "q_category": "A"}, {}] )";
    const TCaseList all = ReadCaseList(json);
    ASSERT_EQ(all.Cases.size(), 4u);
    std::vector<std::size_t> first, second;
    const TCaseWalk check = [&](std::size_t I, const TCase& C, const TTimberInput& In) {
        ASSERT_LT(I, all.Cases.size());
        EXPECT_EQ(C.Texts, all.Cases[I].Texts) << "case " << I;
        EXPECT_EQ(In.Element, all.Inputs[I].Element);
        EXPECT_EQ(In.B, all.Inputs[I].B);
        EXPECT_EQ(In.KMod, all.Inputs[I].KMod) << "case " << I;
    };
    ASSERT_TRUE(ForEachCase(json, {[&](std::size_t I, const TCase& C, const TTimberInput& In) {
                                       check(I, C, In);
                                       first.push_back(I);
                                   },
                                   [&](std::size_t I, const TCase& C, const TTimberInput& In) {
                                       check(I, C, In);
                                       second.push_back(I);
                                   }}));
    EXPECT_EQ(first, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(second, first);
    EXPECT_NE(all.Cases[1].Texts.QDuration, all.Cases[2].Texts.QDuration) << "the order of the keys counts";
}

// The message that wins is the one of the reader that parses the whole file
// first: the JSON's, then the first case's fault of the file, then the first
// case that the rules refuse.
TEST(ForEachCase, BadFileHasTheSameMessageAndHandsNothingOn) {
    for (const char* json : {
             R"([{}, {"nokey": 1}, {} ,)",             // a key fault, then bad JSON
             R"([{}, {"b": -5}, {"nokey": 1}])",       // a refused value, then a key fault
             R"([{}, {"b": -5}, {"h": -5}])",          // two refused values
             R"([{}, 5, {}])",                         // an element that is no object
             R"([{}, [{}], {}])",                      // nor is an array
             R"([])",                                  // no case
             R"([{}, {"b": 1e400}])",                  // a number out of range
             R"([{"format": "lamvera-case", "version": 99}])",
         }) {
        const std::string expected = Message(json, false);
        EXPECT_NE(expected, "(no error)") << json;
        EXPECT_EQ(Message(json, true), expected) << json;
    }
}

TEST(ForEachCase, NotAnArrayOrAWalkThatFails) {
    bool called = false;
    EXPECT_FALSE(ForEachCase(R"({"b": 120})", {[&](std::size_t, const TCase&, const TTimberInput&) { called = true; }}));
    EXPECT_FALSE(called);

    std::vector<std::size_t> seen;
    try {
        ForEachCase("[{}, {}, {}]", {[&](std::size_t I, const TCase&, const TTimberInput&) {
                        seen.push_back(I);
                        if (I == 1) throw EError("pisanje nije uspjelo");
                    }});
        ADD_FAILURE() << "the walk's error was not raised";
    } catch (const EError& e) {
        EXPECT_STREQ(e.what(), "pisanje nije uspjelo");
    }
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1})) << "the walk ends at its error";
}

} // namespace
