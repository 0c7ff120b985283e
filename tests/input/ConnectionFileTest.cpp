// A connection in a case file: reading, the refusals with their messages,
// and the saved form reading back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "calc/Error.h"
#include "input/ConnectionFile.h"

namespace {

// The text stops before the closing brace of the outer object, so a test can append "}" or more
// raw keys first. The two timbers show the two ways to give a density: timber1 by its class,
// timber2 by rho_k. The refusal tests change one thing in this accepted input, so it must stay
// valid by itself.
const char* const BaseConn =
    R"({"kind": "connection", "fastener": "bolt", "d": 10, "f_uk": 360, "joint": "timber-single",
        "timber1": {"material": "C24", "t": 51}, "timber2": {"rho_k": 380, "t": 42, "alpha": 30})";

// The base connection with the keys of Extra (", \"d\": 0") in place of its own.
std::string Conn(const std::string& Extra) {
    // The ordered document keeps the keys as written, so the dumped text is the same on each call
    // and its size can be used for a byte position.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(std::string(BaseConn) + "}");
    // An empty Extra has to leave here, as substr(1) on an empty string throws.
    if (Extra.empty()) return doc.dump();
    // Extra begins with a comma, which is cut off before the braces are put round it: ", \"d\": 0"
    // becomes "{ \"d\": 0}".
    const nlohmann::ordered_json extra = nlohmann::ordered_json::parse("{" + Extra.substr(1) + "}");
    // Assigning by key overwrites a key that is there and appends a new one, so the result holds
    // no key twice. A nested object is replaced whole: with "timber1": {"t": 0} the material C24
    // of the base is gone too.
    for (auto it = extra.begin(); it != extra.end(); ++it) doc[it.key()] = it.value();
    return doc.dump();
}

// An accepted text gives the empty string, so an expected "" means that no error was raised. An
// exception of another type than EError is not caught here and fails the test.
std::string Message(const std::string& Json) {
    try {
        ReadConnectionText(Json);
    } catch (const EError& e) {
        return e.what();
    }
    return "";
}

TEST(ConnectionFile, ReadsKeysNumbersAsTextAndClassOrDensity) {
    ASSERT_TRUE(IsConnectionText(Conn("")));
    EXPECT_FALSE(IsConnectionText(R"({"b": 100})"));
    EXPECT_FALSE(IsConnectionText("not json"));
    // The number comes once as text with a decimal comma, "7,5", and once as a plain JSON number,
    // n = 4; both have to arrive as numbers.
    const TConnectionInput in = ReadConnectionText(Conn(R"(, "f_ved": "7,5", "n": 4, "a1": 50,
        "load_duration": "kratkotrajno", "service_class": 2, "element": "S1")"));
    EXPECT_EQ(in.Fastener, TFastener::Bolt);
    EXPECT_EQ(in.D, 10);
    EXPECT_EQ(in.FvEd, 7.5);
    EXPECT_EQ(in.N, 4);
    EXPECT_EQ(in.Timber1.Material, "C24");
    // The class alone was given, so the 350 is looked up from C24. The other way round nothing is
    // looked up: rho_k = 380 leaves the material name empty.
    EXPECT_EQ(in.Timber1.RhoK, 350);
    EXPECT_TRUE(in.Timber2.Material.empty());
    EXPECT_EQ(in.Timber2.RhoK, 380);
    EXPECT_EQ(in.Timber2.Alpha, 30);
    // The duration's word is turned into a list index that starts at 0, so "kratkotrajno" is 3.
    // The service class keeps its own number.
    EXPECT_EQ(in.LoadDuration, 3);
    EXPECT_EQ(in.ServiceClass, 2);
    EXPECT_EQ(in.Element, "S1");
}

TEST(ConnectionFile, SavedFormReadsBack) {
    TConnectionInput in = ReadConnectionText(Conn(R"(, "f_axk": 1.5, "rows": 2, "a2": 44.5)"));
    const std::string saved = WriteConnectionText(in);
    const TConnectionInput back = ReadConnectionText(saved);
    // Comparing the two texts covers each field that is written, without a comparison of the
    // records. It can't see a field that the writer leaves out, since both texts would then lack
    // it, so a few values are also checked one by one below.
    EXPECT_EQ(WriteConnectionText(back), saved);
    EXPECT_EQ(back.FaxRk, 1.5);
    EXPECT_EQ(back.A2, 44.5);
    EXPECT_EQ(back.Timber2.RhoK, 380);
    // The base is a timber joint, where t_steel is refused, so the joint is changed together with
    // the plate. d_ef = 6 stays within its limit, d = 10.
    TConnectionInput steel = in;
    steel.Joint = TJoint::SteelDoubleOuter;
    steel.TSteel = 8;
    steel.Fastener = TFastener::Screw;
    steel.DEf = 6;
    const TConnectionInput s2 = ReadConnectionText(WriteConnectionText(steel));
    EXPECT_EQ(s2.Joint, TJoint::SteelDoubleOuter);
    EXPECT_EQ(s2.TSteel, 8);
    EXPECT_EQ(s2.DEf, 6);
}

// Each row puts its keys over the accepted base and expects the full message, in which a key of a
// timber is named with its path, such as "timber1.t".
TEST(ConnectionFile, BadInputIsRefusedWithItsMessage) {
    const struct {
        const char* Extra;
        const char* Message;
    } cases[] = {
        {R"(, "d": 0)", "Ključ \"d\": promjer d mora biti veći od 0 i najviše 30 mm"},
        {R"(, "d": -4)", "Ključ \"d\": promjer d mora biti veći od 0 i najviše 30 mm"},
        {R"(, "timber1": {"t": 0})", "Ključ \"timber1.t\": debljina t mora biti veća od 0 i najviše 1000 mm"},
        {R"(, "timber2": {"t": -1})", "Ključ \"timber2.t\": debljina t mora biti veća od 0 i najviše 1000 mm"},
        {R"(, "timber1": {"alpha": 95})", "Ključ \"timber1.alpha\": kut α između sile i vlakanaca mora biti od 0 do 90°"},
        {R"(, "timber2": {"alpha": -5})", "Ključ \"timber2.alpha\": kut α između sile i vlakanaca mora biti od 0 do 90°"},
        {R"(, "t_steel": 5)", "Ključ \"t_steel\": spoj drvo–drvo nema čelični lim (t_steel mora biti 0 ili izostavljen)"},
        {R"(, "joint": "steel-single")", "Ključ \"t_steel\": spoj čelik–drvo traži debljinu čeličnog lima t_steel veću od 0"},
        {R"(, "fastener": "rivet")", "Ključ \"fastener\": nepoznato spajalo \"rivet\" (očekuje se \"nail\", \"screw\", \"bolt\", \"dowel\")"},
        {R"(, "joint": "glued")", "Ključ \"joint\": nepoznata vrsta spoja \"glued\" (očekuje se \"timber-single\", \"timber-double\", \"steel-single\", \"steel-double-inner\", \"steel-double-outer\")"},
        {R"(, "fastener": "screw", "d_ef": 12)", "Ključ \"d_ef\": djelotvorni promjer vijka d_ef mora biti veći od 0 i najviše d"},
        {R"(, "timber1": {"material": "C99"})", "Ključ \"timber1.material\": nepoznata klasa čvrstoće \"C99\""},
        {R"(, "timber1": {"material": "C24", "rho_k": 350})", "Ključ \"timber1\": zadaje se \"material\" ili \"rho_k\", ne oboje"},
        {R"(, "n": 2, "a1": 0)", "Ključ \"a1\": razmak ili udaljenost mora biti veća od 0 i najviše 10000 mm"},
        {R"(, "n": 2.5)", "Ključ \"n\": očekuje se cijeli broj"},
        {R"(, "f_ved": "abc")", "Ključ \"f_ved\": očekuje se broj ili tekst broja"},
        {R"(, "colour": 1)", "Ključ \"colour\": nepoznat ključ"},
        {R"(, "service_class": 4)", "Ključ \"service_class\": razred uporabe mora biti 1, 2 ili 3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Message(Conn(c.Extra)), c.Message) << c.Extra;
    // Input that means two things, refused as in a member's case file.
    EXPECT_EQ(Message(std::string(BaseConn) + ",\n \"d\": 12}"), "Redak 3, ključ \"d\": zadan je više puta");
    // The zero byte is built as a string of length 1, because a literal would end at it. The
    // expected position counts from 1, so size() + 1 is the zero byte itself: text after a
    // complete document is refused, not ignored.
    const std::string afterNul = Conn("") + std::string(1, '\0') + "{}";
    EXPECT_EQ(Message(afterNul), "Ulazna datoteka nije ispravan JSON (greška kod bajta " +
                                     std::to_string(Conn("").size() + 1) + ").");
    // Only the spacing the layout uses must be above 0: a single fastener needs no a_1.
    EXPECT_EQ(Message(Conn(R"(, "n": 1, "a1": 0)")), "");
    // The steel joint that was refused without a plate passes once t_steel is above 0.
    EXPECT_EQ(Message(Conn(R"(, "joint": "steel-double-inner", "t_steel": 6)")), "");
}

} // namespace

namespace {

// The connection fuzzer's dictionary and seeds keep up with the keys: every
// key in the dictionary and in some seed, and both accepted and refused seeds.
TEST(ConnectionFile, FuzzSeedsAndDictionaryNameEveryKey) {
    const std::filesystem::path dir = LAMVERA_FUZZ_DIR;
    std::ifstream d(dir / "connection.dict");
    const std::string dict((std::istreambuf_iterator<char>(d)), {});
    // A stream on a file that can't be opened reads as empty, so this stops the test with a clear
    // cause instead of one failure for each key.
    ASSERT_FALSE(dict.empty());
    std::string seeds;
    bool accepted = false, refused = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "corpus" / "connection")) {
        std::ifstream f(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(f)), {});
        // The text is collected before it is read, so a key that stands only in a refused seed
        // counts as well.
        seeds += text;
        try {
            // Only EError counts as a refusal; another exception leaves the loop and fails the
            // test.
            ReadConnectionText(text);
            accepted = true;
        } catch (const EError&) {
            refused = true;
        }
    }
    for (const TCaseKey& k : ConnectionKeys()) {
        const std::string quoted = "\"" + std::string(k.Key) + "\"";
        // The dictionary holds the key with escaped quotes and a colon inside an outer pair of
        // quotes. For the key d, quoted is "d" with its quotes, the last one is cut off, and the
        // text looked for is "\"d\":". The closing quote keeps d from being found inside d_ef.
        EXPECT_NE(dict.find("\"\\" + quoted.substr(0, quoted.size() - 1) + "\\\":\""), std::string::npos) << k.Key;
        EXPECT_NE(seeds.find(quoted), std::string::npos) << k.Key;
    }
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(refused);
}

} // namespace
