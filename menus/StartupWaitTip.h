#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Text;

// While start-up waits for a server that does not answer (no server list, no connection, no
// clock), the loading tag is joined after a few seconds by a line naming the address being tried,
// or at once by the reason when the game knows it (a full server, a server list it cannot use)
// and when it tries next; the retries go on meanwhile. The quit question that Escape opens is put above the tag, so it can
// be answered during the wait. Gone once the server clock has arrived.
class StartupWaitTip : public Component {
public:
    static constexpr float kDelay = 4.0f;  // real seconds before the line shows

    // The address start-up is trying: the game server once the list named one, else the list's.
    static std::string TriedAddress();
    // The line shown under the loading tag.
    static std::string WaitText(const std::string& p_address);

protected:
    void Start() override;
    void Update() override;

private:
    Text* Line();
    float _started = 0;
    Ref<Text> _line;
};
