/*
 * Turns a WAVE file into a clip with its length, rate and channel count, and makes such clips
 * loadable through Resources. FromWav walks the chunks without decoding samples and keeps the
 * whole file for the playing backend. Load registers the loader on first use, then asks Resources;
 * the loader reads the .wav and hands it to FromWav.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {
// Little-endian, as RIFF stores numbers: bytes 44 AC 00 00 give 0xAC44, 44100. The caller must
// have checked that four bytes are there; the casts keep bytes above 127 from turning negative.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string bytes, const std::string& path, std::string& error) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = path + ": not a WAVE file";
        return nullptr;
    }
    uint32_t byteRate = 0, dataSize = 0;
    int channels = 0, frequency = 0;
    bool haveData = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        if (size > bytes.size() - body) size = static_cast<uint32_t>(bytes.size() - body);  // cut short
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            channels = U16(bytes, body + 2);
            frequency = static_cast<int>(U32(bytes, body + 4));
            byteRate = U32(bytes, body + 8);
        } else if (bytes.compare(at, 4, "data") == 0) {
            dataSize = size;
            haveData = true;
        }
        // Chunks start on even offsets, so an odd size has a pad byte after it: size 5 moves on by
        // 6.
        at = body + size + (size & 1);
    }
    if (!haveData || byteRate == 0 || channels == 0) {
        error = path + ": WAVE file without a format or data chunk";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    clip->name = path.substr(path.find_last_of('/') + 1);
    // 88200 data bytes at 44100 bytes a second last 2 seconds.
    clip->length = static_cast<float>(dataSize) / static_cast<float>(byteRate);
    clip->channels = channels;
    clip->frequency = frequency;
    clip->bytes = std::make_shared<const std::string>(std::move(bytes));
    return clip;
}

void AudioClip::InstallLoader() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        auto bytes = Resources::ReadFile(path, {".wav"});
        if (!bytes) return nullptr;
        std::string error;
        auto clip = FromWav(std::move(*bytes), path, error);
        if (!clip) Log::Error(error);
        return clip;
    });
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    InstallLoader();
    return Resources::Load<AudioClip>(path);
}
