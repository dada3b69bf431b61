#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// One step of a dialogue tutorial: who speaks and on which side, the text (already looked up),
// the name of its voice clip, the object of the screen underneath to lift above the overlay and
// point at, whether only that object may be tapped, a fixed height for the dialogue box and
// whether the skip control shows.
class TeachInfo {
public:
    // No speaker: the step has no dialogue box and only lifts its object.
    static constexpr int kNoSpeaker = -1;

    int roleId = kNoSpeaker;
    // 0: speaker on the left; anything else: on the right.
    int rolePosIndex = 0;
    std::string content;
    // Carried with the step; the overlay plays no sound for it.
    std::string audio;
    Ref<GameObject> button;
    // With an object lifted, taps elsewhere are ignored; false: a tap anywhere counts as a tap on it.
    bool lockButton = true;
    // 0: the box is placed from the object's position.
    int windowPosY = 0;
    bool skip = false;

    TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_content, GameObject* p_button, bool p_lockBt);
    TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_content, GameObject* p_button, int p_windowPosY,
              bool p_lockBt);
    TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_content);
    TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_audio, std::string p_content, GameObject* p_button,
              bool p_lockBt);
    TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_audio, std::string p_content, GameObject* p_button,
              int p_windowPosY, bool p_lockBt);
    TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_audio, std::string p_content);
    TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_audio, std::string p_content, bool p_skip);
    TeachInfo(GameObject* p_button, bool p_lockBt);
};
