// Writes the placeholder skeleton data of every figure the game animates to
// resources/Spine/<name>_SkeletonData.json: each animation the game plays, with the length its
// timing expects, the events it listens for at their times, the skins it switches to, and four
// frame names per animation (drawn as placeholder figures where the atlas has no such frame).
//
//   make_skeletons [resources dir]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {
using nlohmann::json;

struct Event {
    std::string name;
    float time;
};
struct Anim {
    std::string name;
    float duration;
    std::vector<Event> events;
};
struct Figure {
    std::string name;
    std::vector<std::string> skins;
    std::vector<Anim> anims;
};

const std::vector<std::string> kColours = {"red", "yellow", "blue", "green", "purple"};

std::string Str(const char* tool, int i) { return std::string("daoju_") + tool + "_" + std::to_string(i); }

// The hero: idle, entrance, the three-step plain strikes, the charged strike whose three events
// land the hits, the equipment poses, hurt, death and the win.
std::vector<Anim> HeroAnims() {
    std::vector<Anim> a = {
        {"daiji", 1.0f, {}},          {"jinruhuamian", 1.0f, {}}, {"gongjizhunbei", 0.6f, {}},
        {"jingkong", 0.6f, {}},       {"beigongji", 0.5f, {}},    {"siwangdaodi", 1.2f, {}},
        {"shengli_1", 1.5f, {}},      {"chuchang", 1.0f, {}},     {"aida", 0.4f, {}},
        {"xuli3lian", 1.2f, {{"skill_1", 0.35f}, {"skill_2", 0.6f}, {"skill_3", 0.85f}}},
    };
    for (int i = 1; i <= 3; ++i) {
        std::string p = "putong3lian_" + std::to_string(i) + "_";
        a.push_back({p + "1", 0.15f, {}});
        a.push_back({p + "2", 0.2f, {}});
        a.push_back({p + "3", 0.25f, {}});
    }
    for (const char* tool : {"jian", "dun", "tanhuang", "zhanshi"})
        for (int i = 1; i <= 3; ++i) a.push_back({Str(tool, i), i == 2 ? 0.8f : 0.4f, {}});
    for (int i = 1; i <= 4; ++i) a.push_back({Str("qiang", i), i == 2 ? 0.8f : 0.4f, {}});
    // The medicine's drink, over before the heal's effect plays 0.3 s later.
    a.push_back({Str("yao", 1), 0.6f, {}});
    return a;
}

std::vector<Anim> EnemyAnims() {
    return {{"daiji", 1.2f, {}}, {"fanu", 0.8f, {}}, {"jingkong", 0.6f, {}}, {"gongji", 0.8f, {}},
            {"aida", 0.4f, {}},  {"chuxian", 0.6f, {}}};
}

std::vector<Anim> EliteAnims() {
    auto a = EnemyAnims();
    for (const char* n : {"fanu_1", "fanu_2", "fanu_3", "daiji_z", "daiji_b", "attack", "siwang"})
        a.push_back({n, 0.8f, {}});
    for (const char* n : {"gongji_1", "gongji_2", "gongji_3"}) a.push_back({n, 0.6f, {}});
    return a;
}

std::vector<Anim> BossAnims() {
    return {{"chuxian", 2.0f, {}}, {"chuchang", 2.0f, {}}, {"daiji", 1.5f, {}},
            {"aida", 0.5f, {}},    {"gongji", 1.2f, {}},   {"siwang", 1.5f, {}}};
}



std::vector<Figure> Figures() {
    std::vector<std::string> equipSkins = {"default"};
    for (int id : {2001, 2003, 2004, 2010, 2018, 2034, 2037, 2038, 2044, 2052, 2054, 2056})
        equipSkins.push_back("equip_" + std::to_string(id));
    equipSkins.push_back("dj_yao");
    std::vector<Figure> f;
    for (int hero : {3001, 3002, 3007}) f.push_back({"hero_" + std::to_string(hero), equipSkins, HeroAnims()});

    std::vector<std::string> colourSkins = {"default"};
    for (size_t i = 0; i < kColours.size(); ++i) {
        colourSkins.push_back(kColours[i]);
        colourSkins.push_back(std::to_string(i + 1));
    }
    f.push_back({"enemy_5001", colourSkins, EnemyAnims()});
    // The champion wears the colour skins under the board's colour names too.
    std::vector<std::string> championSkins = colourSkins;
    for (const char* name : {"hong", "huang", "lan", "lv", "zi"}) championSkins.push_back(name);
    for (int e = 4001; e <= 4014; ++e)
        f.push_back({"elite_" + std::to_string(e), e == 4001 ? championSkins : std::vector<std::string>{"default"},
                     EliteAnims()});
    for (int b = 6001; b <= 6003; ++b) f.push_back({"boss_" + std::to_string(b), {"default"}, BossAnims()});

    std::vector<std::string> doors = {"default"};
    for (int s = 1; s <= 6; ++s) doors.push_back("Door_" + std::to_string(s));
    f.push_back({"door", doors,
                 {{"daiji", 1.0f, {}}, {"kaisuo_zhong", 0.8f, {}}, {"kaisuo_hou", 1.0f, {}},
                  {"kaimen_zhong", 0.8f, {}}, {"kaimen_hou", 1.0f, {}}}});
    f.push_back({"sw_tx", {"default", "tx_1", "tx_2", "tx_3", "tx_4", "tx_5"}, {{"daiji_1", 0.6f, {}}}});
    // The whirl blade's flying sword: hovering, then rearing up before the drop.
    f.push_back({"Obj_TxJian", {"default"}, {{"daiji_1", 0.6f, {}}, {"daiji_2", 0.3f, {}}}});
    for (const char* fx : {"tx_penxue_1", "tx_penxue_2", "daji_1", "eff_roleAtkRole", "tx_jiaxue"})
        f.push_back({fx, {"default"}, {{"daiji", 0.5f, {}}}});
    f.push_back({"head_tab", {"default"}, {{"idle_blue", 1.0f, {}}, {"idle_red", 1.0f, {}}}});
    // The first boss's tentacle heads (both directions share one figure) and spikes: a spike
    // rises (gongji_1), strikes as gongji_2 starts and sinks (gongji_3).
    f.push_back({"boss_tentacle", {"default"}, {{"daiji", 1.0f, {}}, {"gongji", 0.8f, {}}}});
    f.push_back({"boss_spike", {"default"},
                 {{"daiji", 1.0f, {}}, {"gongji_1", 0.5f, {}}, {"gongji_2", 0.5f, {}}, {"gongji_3", 0.5f, {}}}});
    // The second boss's hands: the attack's first loop is longer than the slam's delay (0.5 s).
    f.push_back({"boss_hand", {"default"}, {{"start_up", 0.8f, {}}, {"stand_by", 1.2f, {}}, {"attack", 1.0f, {}}}});
    // The third boss's bomb: one looping stage a boss turn until the blast.
    f.push_back({"boss_bomb", {"default"}, {{"skill_1", 1.0f, {}}, {"skill_2", 0.6f, {}}, {"skill_3", 0.3f, {}}}});
    f.push_back({"weapon", {"default"}, {{"daiji", 0.6f, {}}, {"daiji_z", 0.6f, {}}, {"daiji_b", 0.6f, {}}}});
    f.push_back({"btn_atk", {"default"}, {{"daiji", 1.0f, {}}, {"daiji_2", 1.0f, {}}}});
    f.push_back({"j_box", {"default"},
                 {{"stand_by", 1.2f, {}}, {"click_1", 0.4f, {}}, {"click_2", 0.4f, {}}, {"click_3", 0.4f, {}},
                  {"open", 0.8f, {}}}});
    return f;
}

json ToJson(const Figure& fig) {
    json skins = json::array();
    for (size_t i = 0; i < fig.skins.size(); ++i) {
        json s = {{"name", fig.skins[i]}};
        // Colour skins show their colour; the others a shade of their own.
        static const char* tints[] = {"#ff6060", "#ffe060", "#6090ff", "#60e070", "#c070ff"};
        if (i > 0) s["tint"] = tints[(i - 1) % 5];
        skins.push_back(s);
    }
    json anims = json::object();
    for (const auto& a : fig.anims) {
        json events = json::array();
        for (const auto& e : a.events) events.push_back({{"name", e.name}, {"time", e.time}});
        json frames = json::array();
        for (int i = 0; i < 4; ++i) frames.push_back(fig.name + "_" + a.name + "_" + std::to_string(i));
        anims[a.name] = {{"duration", a.duration}, {"events", events}, {"frames", frames}};
    }
    return {{"name", fig.name + "_SkeletonData"}, {"defaultSkin", "default"}, {"skins", skins}, {"animations", anims}};
}
}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path root = argc > 1 ? argv[1] : HEROLINK_RESOURCE_DIR;
    std::filesystem::path dir = root / "Spine";
    std::filesystem::create_directories(dir);
    int n = 0;
    for (const auto& fig : Figures()) {
        std::filesystem::path file = dir / (fig.name + "_SkeletonData.json");
        std::ofstream out(file);
        out << ToJson(fig).dump(1) << '\n';
        if (!out) {
            std::fprintf(stderr, "make_skeletons: cannot write %s\n", file.c_str());
            return 1;
        }
        ++n;
    }
    std::printf("make_skeletons: %d skeletons in %s\n", n, dir.c_str());
    return 0;
}
