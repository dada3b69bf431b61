#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class AudioSource;

// One sound effect's scene object: plays its clip once and gives itself back to the sound manager
// at the clip's end (or earlier, when cut or stopped).
class Sound : public Component {
public:
    Ref<AudioSource> _source;

    void Init(AudioSource* p_source);
    // Plays from the start and schedules the give-back after the clip's length of game time.
    void Play();
    // Stops and hands the sound back to the manager.
    void Recycle();
};
