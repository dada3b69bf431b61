/*
 * Runs each predicate of MapTypes over the full list of codes and compares the answer with a
 * written-out set of members. Both directions count: a member the predicate misses fails, and so
 * does a code it wrongly takes in. Larger groups are built from the elite and prop sets by union
 * and difference, so a change to either base set reaches every group made from it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/MapTypes.h"

namespace {
// Every code a cell can hold, the layers' variant codes among them.
const std::vector<int> kAllCodes = {0,    1000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011,
                                    4012, 4013, 4014, 5001, 5021, 5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029,
                                    5030, 5031, 5032, 5033, 5034, 5035, 5036, 5037, 5038, 5039, 5122, 6001, 6002,
                                    6003, 7001, 7002, 7101, 7102, 7201, 99999};

// Leaves out 4005, 4006, 4012 and 4013, which appear below only among the layer codes.
const std::set<int> kElites = {4001, 4002, 4003, 4004, 4007, 4008, 4009, 4010, 4011, 4014};
const std::set<int> kProps = {5026, 5028, 5029, 5030, 5032, 5033, 5035, 5036, 5037, 5038, 5039, 5122};

// Takes the first set by value, so the shared constants stay unchanged; codes in both sets merge
// into one.
std::set<int> With(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}
std::set<int> Without(std::set<int> a, const std::set<int>& b) {
    // Erasing a code that is not in the set does nothing.
    for (int v : b) a.erase(v);
    return a;
}

struct Group {
    const char* name;
    // A plain function pointer, so a predicate fits here only if it takes one int and returns
    // bool.
    bool (*test)(int);
    std::set<int> members;
};
}  // namespace

// Each named group holds exactly its members among all the codes a cell can hold.
TEST(MapTypesTest, EachGroupHoldsExactlyItsMembers) {
    // 4010 is the one elite that cannot be selected; the centre-bottom group reuses this set and
    // so lacks it too.
    const std::set<int> selectable = Without(kElites, {4010});
    const std::vector<Group> groups = {
        {"elites", MapTypes::IsElite, kElites},
        {"selectable elites", MapTypes::IsSelectableElite, selectable},
        {"box family", MapTypes::IsBoxFamily, {5022, 5023, 5024, 5025, 5031, 5034}},
        {"placed boxes", MapTypes::IsPlacedBox, {5022, 5023, 5024, 5031, 5034}},
        {"plain boxes", MapTypes::IsPlainBox, {5022, 5023, 5031, 5034}},
        {"prop family", MapTypes::IsPropFamily, kProps},
        {"props", MapTypes::IsProp, Without(kProps, {5026})},
        {"boxes or props", MapTypes::IsBoxOrProp, With(kProps, {5022, 5023, 5024, 5025, 5031, 5034})},
        {"bosses", MapTypes::IsBoss, {6001, 6002, 6003}},
        {"last types", MapTypes::IsLastType, {4008, 6001, 6002, 6003, 7201, 99999}},
        {"colour changers", MapTypes::IsCanChangeSelectColor, {4002, 4003, 4007, 4009, 4010, 4011, 4014, 5026, 7001}},
        {"centre-bottom", MapTypes::IsCenterBottom, With(selectable, {1000, 5001, 7001, 7201})},
        {"enemies", MapTypes::IsEnemyMapType, With(kElites, {5001})},
        {"enemies and heroes", MapTypes::IsEnemyMapType_havePlayer, With(kElites, {5001, 1000})},
        {"door or boss", MapTypes::GetTypeIsEndPoint, {6001, 6002, 6003, 99999}},
        {"final link", MapTypes::GetTypeIsLastType, {4008, 7201}},
        {"straight-line passable", MapTypes::IsCanAtk_BF, With(With(kElites, kProps), {0, 1000, 5001, 5025})},
        {"straight-line passable (second name)", MapTypes::IsCanAtk_BFD,
         With(With(kElites, kProps), {0, 1000, 5001, 5025})},
        {"killed by a bullet", MapTypes::IsCanAtk_HDJJS_Kill, With(kProps, {0, 1000, 5001})},
        {"stop a bullet", MapTypes::IsCanAtk_HDJJS_DoubleHit, With(kElites, {5021, 5022, 5023, 5024, 5031, 5034})},
        {"4004 layer codes", MapTypes::IsBFDLayerCode, {4004, 4005, 4006}},
        {"4011 layer codes", MapTypes::IsHDJJSLayerCode, {4011, 4012, 4013}},
        {"placed as themselves", MapTypes::IsPlacedAsItself, {4001, 4002, 4003, 4008, 4014}},
    };
    for (const Group& g : groups) {
        // Only codes in kAllCodes are tried. A new code has to be added there as well, or its
        // place in a group goes unchecked.
        for (int code : kAllCodes)
            EXPECT_EQ(g.test(code), g.members.count(code) == 1) << g.name << ", code " << code;
    }
}
