// The fuzz targets that read case files start from the seeds in
// fuzz/corpus/case and mutate with fuzz/case.dict: both must keep up with the
// keys and boxes of the case file, or the fuzzers never reach a new mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "calc/Loads.h"
#include "input/CaseFile.h"

namespace {

// The file is read in binary so that its bytes arrive unchanged. A file that can't be opened gives
// an empty string and no error, so the caller has to test for that.
std::string ReadFile(const std::filesystem::path& Path) {
    std::ifstream f(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

const std::filesystem::path FuzzDir = LAMVERA_FUZZ_DIR;

} // namespace

TEST(FuzzSeeds, DictionaryNamesEveryKey) {
    const std::string dict = ReadFile(FuzzDir / "case.dict");
    ASSERT_FALSE(dict.empty());
    // An entry is looked for with its escaped quotes and colon: for the key b that is "\"b\":". A
    // key added to CaseKeys() without a dictionary entry fails here under its own name.
    for (const TCaseKey& k : CaseKeys())
        EXPECT_NE(dict.find("\"\\\"" + std::string(k.Key) + "\\\":\""), std::string::npos) << k.Key;
}

// Every key is given in some seed the reader takes, and the seeds that pass
// validation reach every box and the loads mode's variants.
TEST(FuzzSeeds, CorpusCoversEveryKeyAndMode) {
    // Keys are gathered over the whole corpus, so no single seed has to hold them all.
    std::set<std::string> keys;
    bool notchSupported = false, notchOpposite = false, vibration = false;
    bool bearing = false, fire3 = false, fire4 = false, oneAction = false, fourActions = false,
         roof = false, suction = false, refused = false, cantilever = false,
         continuous = false;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzDir / "corpus" / "case")) {
        const std::string text = ReadFile(entry.path());
        std::vector<TCase> cases;
        bool isArray = false;
        try {
            cases = ReadCaseFile(text, isArray);
        } catch (const EError&) {
            // A file refused as a whole adds no keys and reaches no mode; it only proves that the
            // corpus has a refused seed.
            refused = true;
            continue;
        }
        // The file is parsed a second time because the keys as written are needed here, and these
        // are taken from the JSON, not from the cases. A single object is wrapped in an array of
        // one, so both forms go through the same loop.
        const nlohmann::json j = nlohmann::json::parse(text);
        for (const nlohmann::json& obj : isArray ? j : nlohmann::json::array({j}))
            for (const auto& item : obj.items()) keys.insert(item.key());
        for (const TCase& c : cases) {
            TTimberInput in;
            try {
                // This is the second stage at which a seed can be refused. Its keys are counted by
                // now, but the refused case reaches no mode, while the other cases of the same
                // file still do.
                ReadInputTexts(c.Texts, in);
            } catch (const EError&) {
                refused = true;
                continue;
            }
            bearing = bearing || in.CheckBearing;
            notchSupported = notchSupported || (in.CheckNotch && !in.NotchTop);
            // This notch counts only together with the loads mode.
            notchOpposite = notchOpposite || (in.CheckNotch && in.NotchTop && in.Loads.On);
            fire3 = fire3 || (in.CheckFire && in.FireSides == 3);
            fire4 = fire4 || (in.CheckFire && in.FireSides == 4);
            // The flags below describe the loads mode, so a case with typed design actions stops
            // here.
            if (!in.Loads.On) continue;
            vibration = vibration || in.Vibration.On;
            // The number must be exactly 1 or exactly 4 for the two flags; a case with two or
            // three actions sets neither.
            int present = 0;
            for (int a = 0; a < ActionCount; ++a) present += ActionPresent(in.Loads, a) ? 1 : 0;
            oneAction = oneAction || present == 1;
            fourActions = fourActions || present == 4;
            roof = roof || in.Loads.QCategory == RoofCategory;
            suction = suction || WindSuction(in.Loads);
            cantilever = cantilever || in.Loads.System == SystemCantilever;
            continuous = continuous || in.Loads.System == SystemContinuous;
        }
    }
    for (const TCaseKey& k : CaseKeys()) EXPECT_TRUE(keys.count(k.Key)) << k.Key;
    EXPECT_TRUE(bearing);
    EXPECT_TRUE(notchSupported);
    EXPECT_TRUE(notchOpposite);
    EXPECT_TRUE(vibration);
    EXPECT_TRUE(fire3);
    EXPECT_TRUE(fire4);
    EXPECT_TRUE(oneAction);
    EXPECT_TRUE(fourActions);
    EXPECT_TRUE(roof);
    EXPECT_TRUE(suction);
    EXPECT_TRUE(cantilever);
    EXPECT_TRUE(continuous);
    EXPECT_TRUE(refused);
}
