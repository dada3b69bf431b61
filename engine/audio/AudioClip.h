#pragma once
#include <memory>
#include <string>

// A sound by resource path ("Audio/hit" → resources/Audio/hit.wav): its name, length and bytes.
class AudioClip {
public:
    std::string name;    // the file name without folder and extension
    std::string path;    // the resource path it was loaded from
    float length = 0.0f; // seconds
    int frequency = 0;
    int channels = 0;
    std::shared_ptr<const std::string> bytes;  // the file as stored, for the playing backend

    // Reads a RIFF/WAVE file (PCM); null with `error` set when it is not one.
    static std::shared_ptr<AudioClip> FromWav(std::string bytes, const std::string& path, std::string& error);
    // Resources::Load<AudioClip> of the path, logging a missing clip.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static void InstallLoader();
};
