#pragma once

// What a board cell holds, as the integer codes of the board layers, the run state and the wire,
// and the groups of codes that the rules and the board objects test. Every set of map types is
// named here once; code elsewhere asks these predicates instead of spelling the numbers.
class MapTypes {
public:
    static constexpr int MapType_None = 0;
    static constexpr int MapType_Player = 1000;
    static constexpr int MapType_Enemy_VRNDZ = 4001;
    static constexpr int MapType_Enemy_KJHD = 4002;
    static constexpr int MapType_Enemy_TTVRNSW = 4003;
    static constexpr int MapType_Enemy_BFD = 4004;
    static constexpr int MapType_Enemy_BF = 4007;
    static constexpr int MapType_Enemy_MBG = 4008;
    static constexpr int MapType_Enemy_VRNQS = 4009;
    static constexpr int MapType_Enemy_LHQ = 4010;
    static constexpr int MapType_Enemy_HDJJS = 4011;
    static constexpr int MapType_Enemy_CDHD = 4014;
    static constexpr int MapType_Enemy_Pt = 5001;
    static constexpr int MapType_Wall = 5021;
    static constexpr int MapType_Box = 5022;
    static constexpr int MapType_HpStone = 5023;
    static constexpr int MapType_KeyBox = 5024;
    static constexpr int MapType_Key = 5025;
    static constexpr int MapType_GemStone = 5026;
    static constexpr int MapType_Gear = 5027;
    static constexpr int MapType_HpStoneSK = 5028;
    static constexpr int MapType_NengYuanHeXin = 5029;
    static constexpr int MapType_VornekChiBang = 5030;
    static constexpr int MapType_BingKuaiZhangAi = 5031;
    static constexpr int MapType_BingJingShi = 5032;
    static constexpr int MapType_RongYanShi = 5033;
    static constexpr int MapType_VornekDan = 5034;
    static constexpr int MapType_MoGu = 5035;
    static constexpr int MapType_LingHunQiu = 5036;
    static constexpr int MapType_GuiHuo = 5037;
    static constexpr int MapType_ChuShou = 5038;
    static constexpr int MapType_JinKuangShi = 5039;
    static constexpr int MapType_BoxWood = 5122;
    static constexpr int MapType_Boss_KeSuLuZhiWang = 6001;
    static constexpr int MapType_Boss_LB = 6002;
    static constexpr int MapType_Boss_SaKaSiJi = 6003;
    static constexpr int MapType_BossWq_Tentacle_1 = 7001;
    static constexpr int MapType_BossWq_Prickle_1 = 7002;
    static constexpr int MapType_Boss_LB_Hand = 7101;
    static constexpr int MapType_Boss_LB_Enemy = 7102;
    static constexpr int MapType_BossWq_SaKaSiJi_ZhaDan = 7201;
    static constexpr int MapType_EndPoint = 99999;


    // --- groups (ranges inclusive) ---------------------------------------------------------------
    // 4001-4004, 4007-4011, 4014.
    static constexpr bool IsElite(int t) { return (t >= 4001 && t <= 4004) || (t >= 4007 && t <= 4011) || t == 4014; }
    // The elites but 4010, which is never linked: those that are selected, charged and dropped.
    static constexpr bool IsSelectableElite(int t) { return IsElite(t) && t != MapType_Enemy_LHQ; }
    // 5022-5025, 5031, 5034: the boxes, the key box and the key (Obs_box).
    static constexpr bool IsBoxFamily(int t) {
        return (t >= MapType_Box && t <= MapType_Key) || t == MapType_BingKuaiZhangAi || t == MapType_VornekDan;
    }
    // The box family without the key: what a layer places as a box (5022, 5023, 5024, 5031, 5034).
    static constexpr bool IsPlacedBox(int t) { return IsBoxFamily(t) && t != MapType_Key; }
    // The placed boxes without the key box: the ones linked like a box (5022, 5023, 5031, 5034).
    static constexpr bool IsPlainBox(int t) { return IsPlacedBox(t) && t != MapType_KeyBox; }
    // 5026, 5028-5030, 5032, 5033, 5035-5039, 5122: the gem stone and the props (Obs_gemStone).
    static constexpr bool IsPropFamily(int t) {
        return t == MapType_GemStone || (t >= MapType_HpStoneSK && t <= MapType_VornekChiBang) ||
               t == MapType_BingJingShi || t == MapType_RongYanShi ||
               (t >= MapType_MoGu && t <= MapType_JinKuangShi) || t == MapType_BoxWood;
    }
    // The prop family without the gem stone: the props a run creates, linked like the key.
    static constexpr bool IsProp(int t) { return IsPropFamily(t) && t != MapType_GemStone; }
    // 5022-5026, 5028-5039, 5122.
    static constexpr bool IsBoxOrProp(int t) { return IsBoxFamily(t) || IsPropFamily(t); }
    static constexpr bool IsBoss(int t) { return t >= MapType_Boss_KeSuLuZhiWang && t <= MapType_Boss_SaKaSiJi; }
    // Nothing may be linked after these: 4008, the bosses, 7201, 99999.
    static constexpr bool IsLastType(int t) {
        return t == MapType_Enemy_MBG || IsBoss(t) || t == MapType_BossWq_SaKaSiJi_ZhaDan || t == MapType_EndPoint;
    }
    // 4002, 4003, 4007, 4009-4011, 4014, 5026, 7001.
    static constexpr bool IsCanChangeSelectColor(int t) {
        return t == MapType_Enemy_KJHD || t == MapType_Enemy_TTVRNSW || t == MapType_Enemy_BF ||
               (t >= MapType_Enemy_VRNQS && t <= MapType_Enemy_HDJJS) || t == MapType_Enemy_CDHD ||
               t == MapType_GemStone || t == MapType_BossWq_Tentacle_1;
    }
    // Sprite pivot at the cell's bottom: markers and arrows aim 0.5 higher.
    static constexpr bool IsCenterBottom(int t) {
        return IsSelectableElite(t) || t == MapType_Player || t == MapType_Enemy_Pt || t == MapType_BossWq_Tentacle_1 ||
               t == MapType_BossWq_SaKaSiJi_ZhaDan;
    }
    static constexpr bool IsEnemyMapType(int t) { return IsElite(t) || t == MapType_Enemy_Pt; }
    // Empty or an ordinary enemy: the cells a tentacle grows into and a bomb lands or is knocked on.
    static constexpr bool IsEmptyOrEnemyPt(int t) { return t == MapType_None || t == MapType_Enemy_Pt; }
    static constexpr bool IsEnemyMapType_havePlayer(int t) { return IsEnemyMapType(t) || t == MapType_Player; }
    // Never linked or struck by equipment that skips the link rule: a boss's own cell and the
    // third boss's bomb, whose hits hand the turn on by themselves.
    static constexpr bool IsOutOfEquipmentReach(int t) { return IsBoss(t) || t == MapType_BossWq_SaKaSiJi_ZhaDan; }
    // Taken by such equipment only where the ordinary rules would take them: the door while it is
    // open, the key box once the hero has the key.
    static constexpr bool IsEquipmentReachGuarded(int t) { return t == MapType_EndPoint || t == MapType_KeyBox; }
    // The door or a boss.
    static constexpr bool GetTypeIsEndPoint(int t) { return IsBoss(t) || t == MapType_EndPoint; }
    // The final link: 4008 and 7201.
    static constexpr bool GetTypeIsLastType(int t) { return t == MapType_Enemy_MBG || t == MapType_BossWq_SaKaSiJi_ZhaDan; }
    // Passable by a straight-line attack.
    static constexpr bool IsCanAtk_BF(int t) {
        return t == MapType_None || IsEnemyMapType_havePlayer(t) || t == MapType_Key || IsPropFamily(t);
    }
    static constexpr bool IsCanAtk_BFD(int t) { return IsCanAtk_BF(t); }
    // Destroyed by a gunner's bullet.
    static constexpr bool IsCanAtk_HDJJS_Kill(int t) {
        return t == MapType_None || t == MapType_Player || t == MapType_Enemy_Pt || IsPropFamily(t);
    }
    // Stops a gunner's bullet.
    static constexpr bool IsCanAtk_HDJJS_DoubleHit(int t) { return IsElite(t) || t == MapType_Wall || IsPlacedBox(t); }

    // --- layer codes ------------------------------------------------------------------------------
    // A layer writes 4004-4006 for a 4004 elite and 4011-4013 for a 4011 elite; the code's distance
    // from the first one is the elite's variant.
    static constexpr bool IsBFDLayerCode(int t) { return t >= MapType_Enemy_BFD && t <= MapType_Enemy_BFD + 2; }
    static constexpr bool IsHDJJSLayerCode(int t) { return t >= MapType_Enemy_HDJJS && t <= MapType_Enemy_HDJJS + 2; }
    // The elites a layer places under their own code.
    static constexpr bool IsPlacedAsItself(int t) {
        return (t >= MapType_Enemy_VRNDZ && t <= MapType_Enemy_TTVRNSW) || t == MapType_Enemy_MBG || t == MapType_Enemy_CDHD;
    }
};
