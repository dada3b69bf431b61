#pragma once
#include <string>

#include "core/ui/UIBase.h"
#include "core/ui/UIManage.h"
#include "engine/object/Ref.h"
#include "net/PlayerArenaInfo.h"

class Text;

// The matching screen between the match hub and the first-move game: a searching text with its
// running dots and a mm:ss timer, an AI opponent asked for once when no player has turned up after
// kAiAfterSeconds, then the VS step (the two player cards slide in, the VS mark shows) and, after
// kVsSeconds, the first-move game. Its exit button cancels the matching and goes back to the hub
// while searching; from the VS step on the match can no longer be left here.
class Panel_PVPLoadingView : public UIManage, public DiruRori::UIBase {
public:
    static constexpr int kSearchingWord = 10062;
    static constexpr int kFoundWord = 10063;
    static constexpr int kAiAfterSeconds = 15;
    static constexpr float kVsSeconds = 6.0f;
    static constexpr float kFirstDotDelay = 0.3f;
    static constexpr float kDotStep = 0.15f;
    // Both cards show this card background, not the players' own.
    static constexpr int kCardBg = 1032;
    static constexpr const char* kCardTemplate = "UIPrefabs/UIPartPlayerCard_xx";
    static constexpr const char* kFullDots = "... ...";

    // The AI opponent's fixed looks.
    static constexpr int kAiPlayerId = -1;
    static constexpr int kAiHeadPortrait = 1019;
    static constexpr int kAiHeadPortraitBox = 1024;
    static constexpr int kAiPathIcon = 1035;
    static constexpr int kAiCardBg = 1032;
    static constexpr int kAiPlayerTitle = 1042;
    static constexpr int kAiPlayerIndex = 1;
    static inline const int kAiHeroes[3] = {3001, 3002, 3007};

    Ref<GameObject> obj_VS;
    Ref<Text> tex_vs;
    Ref<GameObject> obj_PvpLoad;
    Ref<Text> tex_pvpLoad;
    Ref<Text> tex_pvpLoadTime;
    Ref<GameObject> btn_exit;
    std::string str_pvpLoading;
    std::string str_pvpLoadingPoint;
    bool isCanLoadPVP = true;
    bool isVs = false;
    int pvpLoadTime = 0;

    static Panel_PVPLoadingView* GetInstance() { return m_Instance.Get(); }

    void Refresh() override {}

    // An AI opponent named by the server: its card and hero made up here, then the VS step.
    void GetAI(const std::string& _aiName);
    // An opponent is known: the VS step, and the first-move game after kVsSeconds.
    void StartAni_vsText();
    void ExitPVP() { Btn_exitClick(); }
    void Btn_exitClick();

    // The AI opponent's record (random wins, losses, dan, stars and map) and its hero.
    static NetworkFrame::PlayerArenaInfo MakeAI(const std::string& _aiName, int* _heroId);
    // The dots one step on: a blank after three points, a point below seven characters, empty at seven.
    static std::string NextDots(const std::string& _dots);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline Ref<Panel_PVPLoadingView> m_Instance;

    void PVPLoadTimeShow();
    void Ani_pvpLoadingText_1();
    void StartPVPGame();
    void ShowPlayerCard();
    void ShowLoadingText();
};
