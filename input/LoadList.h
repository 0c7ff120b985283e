// The list of loads of the loads mode and the bearings per support: the
// kinds of load with the keys each takes, the reading of the table's rows
// into the records, and the rules of the list, the overhangs and the
// bearings. Plain C++ without Qt; the case files (input/LoadListFile.h)
// and the window's table fill the same rows.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/LoadRecords.h"
#include "input/InputRules.h"

using TLoadRow = TInputTexts::TLoadRow;
using TBearingRow = TInputTexts::TBearingRow;

// What a value of a load is, for its rules.
enum class TLoadValue {
    Load,     // a load: G, Q and S act downwards (>= 0), W of either sign
    Position, // x along the member: 0 <= x <= the member's length
    Width,    // an area load's width: > 0 when given, else the spacing
    Axial,    // an axial force, of either sign
};

// A value key of a load: its name in the file and in messages, its text in
// a row, its value in the record, what it is and the range it keeps to
// (none for a position, which keeps to the member).
struct TLoadValueKey {
    const char* Key;
    std::string TLoadRow::*Text;
    double TListLoad::*Value;
    TLoadValue Role;
    TRange Range;
};
// Every value key, in the order a saved load writes them: q, q_a, q_b, x_a,
// x_b, F, x, p, width, n.
const std::vector<TLoadValueKey>& LoadValueKeys();

// A key of one kind: required, or optional with the key whose value it
// takes when absent (q_b: q_a; null: 0); Above: a key it must be greater
// than (x_b: x_a).
struct TKindKey {
    const char* Key;
    bool Required;
    const char* AbsentAs = nullptr;
    const char* Above = nullptr;
};

// A kind of load: its name in the file ("uniform"), its record kind, its
// value keys, whether it takes "per" ("surface" or "plan") and whether it is
// taken from a support of another member (the keys "from", "support",
// "axial" and "factor", and no action: the source's reactions bring theirs).
struct TLoadKind {
    const char* Name;
    TListKind Kind;
    std::vector<TKindKey> Keys;
    bool Per;
    bool Reaction = false;
};
// The kinds: uniform q (+ n); partial q_a, q_b, x_a, x_b; point F, x; area
// p, width, per; axial n (an axial force alone, at a post's top); reaction
// from, support, x (a point load; none with axial), axial, factor.
const std::vector<TLoadKind>& LoadKinds();
// The kind named Name, or null.
const TLoadKind* LoadKindNamed(const std::string& Name);

// The names of the actions by TListAction and the values of "per".
inline constexpr std::array<const char*, 4> ListActionNames = {"G", "Q", "S", "W"};
inline constexpr const char* PerSurfaceName = "surface";
inline constexpr const char* PerPlanName = "plan";
// The kind of a load taken from a support of another member, and the
// largest factor of its reaction.
inline constexpr const char* ReactionKindName = "reaction";
inline constexpr double MaxReactionFactor = 1000;

// "Opterećenje 2, ključ \"x_b\": " + What + "." (Row from 0, named from 1);
// "Ležaj 2, ključ \"l\": " + What + "." for a bearing.
std::string LoadRowError(std::size_t Row, const std::string& Key, const std::string& What);
std::string BearingRowError(std::size_t Row, const std::string& Key, const std::string& What);

// The rows as records. Raises EError with LoadRowError for the first row
// whose action, category or kind is unknown (the category only on Q, absent
// there "A"), that has a value of a key its kind does not take, misses a
// required value, holds a text that is not a number or a typed width <= 0.
// An absent q_b is q_a, an absent width 0 (the spacing), an absent n 0.
// A "reaction" row is read only InProject, as its load of a reaction of
// 1 kN upwards on the source (see ReadInputTexts): G, From and Support set,
// a point load F = factor at x or an axial force N = -factor. Refused: an
// action or category on it, an empty "from", a support that is not a whole
// number >= 1, a factor that is not > 0 and <= MaxReactionFactor, a missing
// x on a point load, an x on an axial force; and "from", "support", "axial"
// or "factor" on a row of another kind.
std::vector<TListLoad> ReadLoadRows(const std::vector<TLoadRow>& Rows, bool InProject = false);
// The bearings as records; l is required, an empty a is 0. Raises EError
// with BearingRowError for a text that is not a number or a missing l.
std::vector<TSupportBearing> ReadBearingRows(const std::vector<TBearingRow>& Rows);

// The rules of the list, the overhangs and the bearings, on a loads input
// whose spans hold (CheckLoadsRules tests them first): no overhang on the
// cantilever; bearings none on the cantilever, else one per support, each
// l > 0, a >= 0; each load's positions on the member (0 … both overhangs
// and the spans, within a rounding), x_b > x_a, an area load's width or
// else the spacing > 0, and the loads of G, Q and S >= 0. Raises EError
// with the first failure.
void CheckLoadListRules(const TLoadsInput& Loads);
// The ranges of the loads' values and of the bearings (those of l_bearing
// and a_bearing), tested after every rule as the fields' ranges are. Raises
// EError naming the row and the key, the limits and the unit.
void CheckLoadListRanges(const TLoadsInput& Loads);
// A position a rounding past the member's end (which CheckLoadListRules
// lets through) put at the end, so that no load lies beyond the member.
void KeepLoadsOnMember(TLoadsInput& Loads);
// Some load of the list has a value that is not zero (a load or an axial force).
bool AnyListLoad(const TLoadsInput& Loads);
