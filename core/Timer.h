#pragma once
#include <string>

#include "core/DateTime.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Text;

// A count-down text: minutes and seconds until endTime by the server clock, "00:00" when done.
class Timer : public Component {
public:
    DateTime endTime = DateTime::MinValue();

    void SecondUpdate() { UpdateTimeDisplay(); }
    void UpdateTimeDisplay();
    void SetDowncountTimeSec(int p_sec);
    // The text shown last.
    const std::string& shownText() const { return _shown; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Text> timeDisplay;
    int _listener = 0;
    std::string _shown;
};
