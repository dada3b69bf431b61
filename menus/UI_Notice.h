#pragma once
#include <string>

#include "core/ui/UIBase.h"
#include "menus/UI_NoticeBase.h"

// The announcement: a text fetched from the file server once per run and shown by every later
// opening without a request. The request belongs to the panel: it tries a few times, then tells
// the player and gives up, and it stops when the panel closes.
class UI_Notice : public UI_NoticeBase, public DiruRori::UIBase {
public:
    static constexpr int kMaxTries = 3;
    static constexpr float kRetryInterval = 0.5f;  // real seconds

    static inline std::string _notice;

    void Refresh() override {}
    void BtEscCallback();

protected:
    void Start() override;

private:
    Routine Opening();
    Routine Fetch();
    void Show(const std::string& p_text);
};
