#pragma once
#include "core/ui/UIBase.h"
#include "menus/UI_CartoonBase.h"

// The intro comic: five frames laid one over the other with their sounds (14.5 s in all); skip
// runs the game three times as fast until continue, which opens the hub. However the comic
// closes, the time scale goes back to 1.
class UI_Cartoon : public UI_CartoonBase, public DiruRori::UIBase {
public:
    static constexpr float kSkipTimeScale = 3.0f;

    void Refresh() override {}
    void BtSkipCallback();
    void BtContinueCallback();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine Play();
};
