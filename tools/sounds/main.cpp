// Writes the game's placeholder sound clips to resources/Audio/<name>.wav: short synthesized
// effects and voice blips, and a few seconds of looping music per screen. Mono, 8 bits, 8 kHz, so
// the whole set stays small enough to keep in the repository. The output depends only on the
// names, so running it again changes nothing.
//
//   make_sounds [resources dir]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {
// Samples per second. At one byte per sample this is also the byte rate, so the WAV header stores
// it twice.
constexpr int kRate = 8000;
constexpr double kPi = 3.14159265358979323846;

// Each entry is both the file name and the seed of the sound, so renaming one changes how it
// sounds. A repeated name would overwrite its own file and be counted twice.
const char* const kEffects[] = {
    "3lian", "BTN1", "BTN2", "BossAppearance", "DeathToGround", "EliteBeaten", "Equip", "Equip_install",
    "Equip_unlock", "Get_angry_1", "Get_angry_2", "Make_button", "Mission_Fail", "Return_blood", "Rocket_landing",
    "Rocket_opening", "Victory", "achievement_1", "aizou_boss", "appear_lead", "atk2_boss2", "atk_boss",
    "atk_boss2", "attack_item", "beat_boss2", "beat_roar_3", "box_open", "box_open1", "box_open2", "call_enemy",
    "cg_1", "cg_2", "cg_3", "cg_4", "cg_5", "click_1", "click_2", "click_3", "completed_Challenge", "count_Down",
    "currency_button", "dead_boss", "destroy_lock", "destroy_keybox", "ding", "drop_key", "enemy_kill_2",
    "enemy_select", "enemy_select_ten_1", "equipp_cancel", "equipp_repare", "gedang", "get_chest", "get_item", "get_key_1",
    "get_key_2", "getcoin_ingame", "getitem_ingame", "gs", "gs2_1", "item_get", "kaiqiang", "lianjian", "lianjiedamen",
    "open_door", "prepareAttack_jump", "prepareAttack_sniper", "pvpfail", "pvpwin", "quedingfenshu",
    "searchSussce", "shut_door", "start_up", "ui_Get_rewards", "Use_bdequip_startGame", "xuli",
};
const char* const kMusic[] = {"cover_bgm", "bgm_1", "bgm_2", "bgm_3", "bgm_5", "BossBgm", "searchBGM", "pvpbgm"};

// 32-bit FNV-1a. The unsigned multiplication wraps by design, and reading the bytes as unsigned
// char keeps the result the same whether or not plain char is signed.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Only the pilot numbers below 10 are zero-padded (pilot01, but nova1 and enemy_select1).
std::vector<std::string> VoiceNames() {
    std::vector<std::string> v;
    for (int i = 1; i <= 33; ++i) v.push_back((i < 10 ? "pilot0" : "pilot") + std::to_string(i));
    for (const char* extra : {"pilot26_1", "pilot26_2", "pilot26_3", "pilot26_4"}) v.push_back(extra);
    for (int i = 1; i <= 8; ++i) v.push_back("nova" + std::to_string(i));
    for (int i = 1; i <= 10; ++i) v.push_back("enemy_select" + std::to_string(i));
    return v;
}

// A falling or rising blip with a waveform picked by the name: sine, square or noise.
std::vector<uint8_t> Effect(const std::string& name, double seconds) {
    uint32_t h = Hash(name);
    // The start pitch is 220 to 879 Hz and the end pitch 0.5 to 2 times that, so even the highest,
    // 1758 Hz, stays under half the sample rate. A middle value of 33 gives a factor of 1, a
    // steady tone.
    double f0 = 220 + (h % 660), f1 = f0 * (0.5 + ((h >> 10) % 100) / 66.0);
    int wave = (h >> 20) % 3;
    // The xorshift steps below would stay at zero forever from a zero state; setting the low bit
    // rules that out.
    uint32_t noise = h | 1;
    int n = static_cast<int>(seconds * kRate);
    std::vector<uint8_t> out(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        // The phase is summed sample by sample because the pitch moves; multiplying the current
        // pitch by the elapsed time would overshoot the sweep.
        phase += 2 * kPi * (f0 + (f1 - f0) * t) / kRate;
        double s = wave == 0 ? std::sin(phase) : wave == 1 ? (std::sin(phase) >= 0 ? 0.6 : -0.6) : 0.0;
        if (wave == 2) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            // The low byte maps to -1..1 and is halved, so with the sine the sum stays within 0.9.
            s = ((noise & 0xff) / 127.5 - 1.0) * 0.5 + 0.4 * std::sin(phase);
        }
        // Rises over the first fortieth of the clip, then fades by the square: a quarter is left
        // at the halfway point.
        double env = std::min(1.0, t * 40) * std::pow(1 - t, 2);
        // 8-bit WAV samples are unsigned with silence at 128. A swing of at most 100 keeps them in
        // 28..228, so the cast can't wrap.
        out[i] = static_cast<uint8_t>(128 + 100 * s * env);
    }
    return out;
}

// A looping two-bar arpeggio in a key picked by the name; the loop ends where it began.
std::vector<uint8_t> Music(const std::string& name) {
    const int steps[] = {0, 4, 7, 12, 7, 4, 0, -5};
    // One of twelve semitones from 110 Hz up; names with equal remainders get identical music.
    double base = 110 * std::pow(2.0, (Hash(name) % 12) / 12.0);
    const double note = 0.25;
    int perNote = static_cast<int>(note * kRate);
    std::vector<uint8_t> out;
    for (int bar = 0; bar < 2; ++bar)
        for (int k = 0; k < 8; ++k) {
            // Steps are semitones, and the second bar plays five higher: from 110 Hz, step 12
            // gives 220 Hz, then about 294 Hz.
            double f = base * std::pow(2.0, (steps[k] + (bar % 2 ? 5 : 0)) / 12.0);
            for (int i = 0; i < perNote; ++i) {
                double t = static_cast<double>(i) / kRate;
                // Time restarts with each note, which decays to about 22% by its end.
                double env = std::exp(-6 * t);
                double s = 0.5 * std::sin(2 * kPi * f * t) + 0.2 * std::sin(2 * kPi * f * 2 * t);
                out.push_back(static_cast<uint8_t>(128 + 90 * s * env));
            }
        }
    return out;
}

bool WriteWav(const std::filesystem::path& file, const std::vector<uint8_t>& pcm) {
    // Writes the low byte first, as WAV requires, whatever the host's byte order.
    auto u32 = [](std::ofstream& o, uint32_t v) { for (int i = 0; i < 4; ++i) o.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.put(static_cast<char>(v)); o.put(static_cast<char>(v >> 8)); };
    std::ofstream o(file, std::ios::binary);
    o << "RIFF";
    // The size counts what follows this field: 4 bytes of WAVE, 24 of format chunk and 8 of data
    // header, plus the samples.
    u32(o, 36 + static_cast<uint32_t>(pcm.size()));
    o << "WAVEfmt ";
    u32(o, 16);
    u16(o, 1);      // PCM
    u16(o, 1);      // mono
    u32(o, kRate);
    u32(o, kRate);  // bytes per second
    u16(o, 1);
    u16(o, 8);
    o << "data";
    u32(o, static_cast<uint32_t>(pcm.size()));
    o.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size()));
    // A stream error sticks, so this one test also covers a failed open.
    return static_cast<bool>(o);
}
}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path root = argc > 1 ? argv[1] : HEROLINK_RESOURCE_DIR;
    std::filesystem::path dir = root / "Audio";
    // Needed first, since opening an output stream doesn't create missing folders.
    std::filesystem::create_directories(dir);
    int written = 0;
    // The first failure ends the run with exit code 1; clips already written stay on disk.
    auto write = [&](const std::string& name, const std::vector<uint8_t>& pcm) {
        if (!WriteWav(dir / (name + ".wav"), pcm)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", (dir / (name + ".wav")).c_str());
            return false;
        }
        ++written;
        return true;
    };
    // Lengths run from 0.12 to 0.51 s, also set by the hash: a remainder of 20 gives 0.32 s.
    for (const char* e : kEffects)
        if (!write(e, Effect(e, 0.12 + (Hash(e) % 40) / 100.0))) return 1;
    for (const auto& v : VoiceNames())
        if (!write(v, Effect(v, 0.6))) return 1;
    for (const char* m : kMusic)
        if (!write(m, Music(m))) return 1;
    std::printf("make_sounds: %d clips in %s\n", written, dir.c_str());
    return 0;
}
