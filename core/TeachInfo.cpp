/*
 * Builds tutorial steps from different sets of arguments. The forms with both a speaker and a
 * button end in the one that takes audio, button and height, with an empty audio name or a height
 * of 0 for what they lack. Fields that a constructor does not set keep the defaults of their
 * declarations.
 */
#include "core/TeachInfo.h"

#include <utility>

TeachInfo::TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_content, GameObject* p_button, bool p_lockBt)
    : TeachInfo(p_roleId, p_rolePosIndex, "", std::move(p_content), p_button, 0, p_lockBt) {}

TeachInfo::TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_content, GameObject* p_button, int p_windowPosY,
                     bool p_lockBt)
    : TeachInfo(p_roleId, p_rolePosIndex, "", std::move(p_content), p_button, p_windowPosY, p_lockBt) {}

TeachInfo::TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_content)
    : TeachInfo(p_roleId, p_rolePosIndex, "", std::move(p_content)) {}

TeachInfo::TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_audio, std::string p_content,
                     GameObject* p_button, bool p_lockBt)
    : TeachInfo(p_roleId, p_rolePosIndex, std::move(p_audio), std::move(p_content), p_button, 0, p_lockBt) {}

TeachInfo::TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_audio, std::string p_content,
                     GameObject* p_button, int p_windowPosY, bool p_lockBt)
    : roleId(p_roleId),
      rolePosIndex(p_rolePosIndex),
      content(std::move(p_content)),
      audio(std::move(p_audio)),
      button(p_button),
      lockButton(p_lockBt),
      windowPosY(p_windowPosY) {}

TeachInfo::TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_audio, std::string p_content)
    : roleId(p_roleId), rolePosIndex(p_rolePosIndex), content(std::move(p_content)), audio(std::move(p_audio)) {}

// The fourth argument decides between the five-argument forms that end in a bool: a text selects
// this one, where the bool is skip, and a GameObject pointer selects the one where it is
// lockButton.
TeachInfo::TeachInfo(int p_roleId, int p_rolePosIndex, std::string p_audio, std::string p_content, bool p_skip)
    : roleId(p_roleId),
      rolePosIndex(p_rolePosIndex),
      content(std::move(p_content)),
      audio(std::move(p_audio)),
      skip(p_skip) {}

// roleId stays kNoSpeaker, which makes this a step without dialogue.
TeachInfo::TeachInfo(GameObject* p_button, bool p_lockBt) : button(p_button), lockButton(p_lockBt) {}
