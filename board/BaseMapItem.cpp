/*
 * Gives every board square one common interface: each call looks at mapType and passes the work to
 * the matching component on the same object, or does nothing when that component is missing.
 * InitState has to run first, because it sets the type, place and death flag that the other
 * methods read. Touching, linking and dying share one lookup, SelectionBehaviour, while damage,
 * attacks and anger choose their component themselves. Anger links two phases of a turn: DoAnger
 * sets it when the turn's roll is made, and DetectionDoAtk reads it in the next enemy phase.
 * Touches and the first anger also move the tutorial on.
 */
#include "board/BaseMapItem.h"

#include "board/BaseConfigs.h"
#include "board/BaseRole.h"
#include "engine/render2d/SpriteRenderer.h"
#include "level/GameUICtrl.h"
#include "objects/Obs_boss.h"
#include "objects/Obs_boss_1_tentacle.h"
#include "objects/Obs_boss_3_zhadan.h"
#include "objects/Obs_box.h"
#include "objects/Obs_endPoint.h"
#include "objects/Obs_enemy.h"
#include "objects/Obs_enemy_elite.h"
#include "objects/Obs_gemStone.h"

namespace {
using Cfg = BaseConfigs;
Cfg& Configs() { return BaseConfigs::GetInstance(); }
// Returns 0 without a UI, which matches none of the steps tested in this class, so the tutorial
// branches stay out of the way.
float TeachId() {
    GameUICtrl* ui = Configs().gameUICtrl.Get();
    return ui ? ui->curGameTeachID : 0.0f;
}
}  // namespace

void BaseMapItem::Awake() {
    // Gives each behaviour on the object its way back to the cell; the turn flow relies on it to
    // find the hero's square and death flag.
    for (BaseObs* obs : GetComponents<BaseObs>()) obs->baseMapItem = this;
}

// Also resets a cell that is used again: death and attack marks are cleared here, while anger, its
// cooldown and the key are left as they are. The type must be set before ResetOrder, which chooses
// its branch by it.
void BaseMapItem::InitState(int _high, int _wide, int _mapType, int _order, bool _isDie) {
    high = _high;
    wide = _wide;
    mapType = _mapType;
    isDie = _isDie;
    isDieClearMapCof = false;
    AtkThisMapType = 0;
    ResetOrder(_order);
    // The level-1 dark overlay is sorted by its square: row 2, column 3 gives 2 * 7 - 3 + 5 = 16.
    // Higher rows come further forward, and within a row lower columns do.
    if (Configs().curGameLevel == 1)
        if (GameObject* black = level_1_gamescene_black.Get())
            if (auto* sprite = black->GetComponent<SpriteRenderer>()) sprite->sortingOrder = high * 7 - wide + 5;
    if (Configs().isCanShowChooseTipsBack_Reset && tips_backIcon) tips_backIcon->SetActive(false);
}

// Needs mapType, so it belongs after InitState. The enemy is told to refresh its key for false
// too, not just when it gains one.
void BaseMapItem::InitState_Key(bool _isHaveKey) {
    isHaveKey = _isHaveKey;
    if (mapType == Cfg::MapType_Enemy_Pt)
        if (auto* enemy = GetComponent<Obs_enemy>()) enemy->ShowBoxKey();
}

// Returns null both for a type that is not listed and for a listed type whose component is
// missing. Callers have to test the result.
BaseObs* BaseMapItem::SelectionBehaviour() const {
    const int t = mapType;
    if (Cfg::IsElite(t)) return GetComponent<Obs_enemy_elite>();
    if (t == Cfg::MapType_Player) return GetComponent<BaseRole>();
    if (t == Cfg::MapType_Enemy_Pt) return GetComponent<Obs_enemy>();
    if (Cfg::IsBoxFamily(t)) return GetComponent<Obs_box>();
    if (Cfg::IsPropFamily(t)) return GetComponent<Obs_gemStone>();
    if (Cfg::IsBoss(t)) return GetComponent<Obs_boss>();
    if (t == Cfg::MapType_BossWq_Tentacle_1) return GetComponent<Obs_boss_1_tentacle>();
    if (t == Cfg::MapType_BossWq_SaKaSiJi_ZhaDan) return GetComponent<Obs_boss_3_zhadan>();
    if (t == Cfg::MapType_EndPoint) return GetComponent<Obs_endPoint>();
    return nullptr;
}

// The _isMoveMouse flag matters to the hero alone; the other types react the same to a press and
// to a drag.
void BaseMapItem::MouseChoose(bool _isMoveMouse) {
    if (mapType == Cfg::MapType_Enemy_Pt) {
        MouseChooseEnemy();
    } else if (mapType == Cfg::MapType_Player) {
        MouseChooseHero(_isMoveMouse);
    } else if (BaseObs* obs = SelectionBehaviour()) {
        // Only a gem this touch links explains the colour rule: a finger back on the gem it left
        // the path at (the next drag's start) goes on without it.
        const bool linked = obs->isSelect;
        obs->MouseChoose();
        if (mapType == Cfg::MapType_GemStone && TeachId() == 3 && !linked && obs->isSelect)
            if (GameUICtrl* ui = Configs().gameUICtrl.Get()) ui->StartShowTeach(3.1f);
    }
}

bool BaseMapItem::IsDimmed() const {
    GameObject* black = level_1_gamescene_black.Get();
    return black && black->activeSelf();
}

void BaseMapItem::MouseChooseEnemy() {
    auto& configs = Configs();
    // While the overlay is showing on this enemy in level 1, the touch is dropped before it can
    // link anything.
    if (configs.curGameLevel == 1 && IsDimmed()) return;
    // The tutorial answers a link this touch makes, not a finger back on a linked enemy.
    const bool linked = GetIsSelect();
    if (auto* enemy = GetComponent<Obs_enemy>()) enemy->MouseChoose();
    GameUICtrl* ui = configs.gameUICtrl.Get();
    // Passes only when this touch turned the enemy from unlinked to linked. The state therefore
    // had to be read before MouseChoose changed it.
    if (!ui || linked || !GetIsSelect()) return;
    if (configs.curGameLevel == 1) ShowLevel1Teach();
    else if (configs.curGameLevel == 2 && TeachId() == 6 && configs.list_curSelect.size() == 2)
        ui->DoGameTeachID_6_CallBack_2();
}

// The level-1 tutorial gates that follow a touch on an ordinary enemy.
void BaseMapItem::ShowLevel1Teach() {
    auto& configs = Configs();
    GameUICtrl* ui = configs.gameUICtrl.Get();
    const size_t length = configs.list_curSelect.size();
    const float teach = TeachId();
    // The attack button is taught once the path is long enough: 5 entries in step 1 and 10 in step
    // 2. Longer paths pass as well, so the hint is repeated on further links.
    if (teach == 1 && length >= 5) {
        ui->ShowBtnAtkTeach(1);
    } else if (teach == 2 && length >= 10) {
        ui->ShowBtnAtkTeach(2);
    } else if (teach == 3 && GetIsSelect()) {
        auto* self = GetComponent<Obs_enemy>();
        // Starts at 1 because each gem is compared with the entry before it. The first gem that
        // directly follows an ordinary enemy decides, and the loop ends there.
        for (size_t i = 1; i < length; ++i) {
            GameObject* gem = configs.list_curSelect[i].Get();
            GameObject* before = configs.list_curSelect[i - 1].Get();
            BaseMapItem* gemCell = gem ? gem->GetComponent<BaseMapItem>() : nullptr;
            auto* beforeEnemy = before ? before->GetComponent<Obs_enemy>() : nullptr;
            if (!gemCell || gemCell->mapType != Cfg::MapType_GemStone || !beforeEnemy) continue;
            // If the touched enemy has the same type as the one before the gem, the gem changed
            // nothing: it is unlinked and step 3.1 explains the rule. With a different type the
            // gem did its work, and the attack button is shown.
            if (self && self->enemyType == beforeEnemy->enemyType) {
                gemCell->RelieveSelectThis(true);
                ui->StartShowTeach(3.1f);
            } else {
                ui->ShowBtnAtkTeach(3);
            }
            return;
        }
    }
}

void BaseMapItem::MouseChooseHero(bool _isMoveMouse) {
    auto& configs = Configs();
    auto* hero = GetComponent<BaseRole>();
    if (!hero) return;
    const bool match = configs.gameType == Cfg::GameType::PVP_PWS_1V1;
    BaseRole* acting = configs.baseRole.Get();
    // In a level, and in a match for the side whose turn it is, a press on the hero drops the
    // selection and a drag across him does nothing. The other side's hero in a match is a target
    // and is linked like an enemy.
    if (!match || (acting && acting->playerType == hero->playerType)) {
        if (!_isMoveMouse) hero->RelieveSelectThis();
        return;
    }
    hero->MouseChoose();
}

void BaseMapItem::SelectThis(bool _isAddList) {
    // This type cannot be linked through here, whatever component it carries; deselecting it is
    // not blocked.
    if (mapType == Cfg::MapType_Enemy_LHQ) return;
    if (BaseObs* obs = SelectionBehaviour()) obs->SelectThis(_isAddList);
}

void BaseMapItem::RelieveSelectThis(bool _isInitiative) {
    if (BaseObs* obs = SelectionBehaviour()) obs->RelieveSelectThis(_isInitiative);
}

void BaseMapItem::LastSelected() {
    if (BaseObs* obs = SelectionBehaviour()) obs->LastSelected();
}

bool BaseMapItem::GetIsSelect() const {
    BaseObs* obs = SelectionBehaviour();
    return obs && obs->isSelect;
}

// Damage enters here and each component decides what it means. The dead are skipped, and the two
// marks are stored before the dispatch so that the component can already read them.
void BaseMapItem::GetHurt(int _hurt, bool _isDieClearMapCof, int _AtkThisMapType, int _atkWide, int _atkHigh) {
    if (isDie) return;
    isDieClearMapCof = _isDieClearMapCof;
    AtkThisMapType = _AtkThisMapType;
    const int t = mapType;
    if (Cfg::IsElite(t)) {
        if (auto* elite = GetComponent<Obs_enemy_elite>()) elite->GetHurt(_hurt);
    } else if (t == Cfg::MapType_Player) {
        // The argument order differs between receivers: the hero takes the attacker's column
        // before the damage, the bomb takes the damage, then row, then column. All are plain ints,
        // so a swap would compile unnoticed.
        if (auto* hero = GetComponent<BaseRole>()) hero->GetHurt(_atkWide, _hurt);
    } else if (Cfg::IsBoxFamily(t)) {
        if (auto* box = GetComponent<Obs_box>()) box->GetHurt(_hurt);
    } else if (t == Cfg::MapType_Enemy_Pt) {
        // An ordinary enemy dies from a single hit, whatever the damage.
        if (auto* enemy = GetComponent<Obs_enemy>()) enemy->Die();
    } else if (Cfg::IsPropFamily(t)) {
        auto* gem = GetComponent<Obs_gemStone>();
        // Props die when the hero hits them; a hit from anything else goes to GetHurt with -1 for
        // both values.
        if (gem && _AtkThisMapType == Cfg::MapType_Player) gem->Die();
        else if (gem) gem->GetHurt(-1, -1);
    } else if (Cfg::IsBoss(t)) {
        if (auto* boss = GetComponent<Obs_boss>()) boss->GetHurt(_hurt);
    } else if (t == Cfg::MapType_BossWq_Tentacle_1) {
        if (auto* tentacle = GetComponent<Obs_boss_1_tentacle>()) tentacle->GetHurt(_hurt);
    } else if (t == Cfg::MapType_BossWq_SaKaSiJi_ZhaDan) {
        if (auto* bomb = GetComponent<Obs_boss_3_zhadan>()) bomb->GetHurt(_hurt, _atkHigh, _atkWide);
    }
}

void BaseMapItem::Die() {
    if (isDie) return;
    // Set before the component's Die runs, so a call that comes back here during the death returns
    // at once.
    isDie = true;
    isDieClearMapCof = false;
    if (isHaveKey) Configs().ShowKeyBoxHp(true);
    const int t = mapType;
    // An ordinary enemy that dies through this method counts as struck by the hero, even if no
    // GetHurt named an attacker.
    if (t == Cfg::MapType_Enemy_Pt) AtkThisMapType = Cfg::MapType_Player;
    // Bosses, heroes and bombs are only marked dead here; no death is started on their components.
    const bool hasDeath = Cfg::IsElite(t) || t == Cfg::MapType_Enemy_Pt || Cfg::IsBoxFamily(t) ||
                          Cfg::IsPropFamily(t) || t == Cfg::MapType_BossWq_Tentacle_1 || t == Cfg::MapType_EndPoint;
    if (hasDeath)
        if (BaseObs* obs = SelectionBehaviour()) obs->Die();
}

// Called for the enemy squares at the start of the enemy phase. Angry elites look for an attack
// and calm ones for a move, whereas a calm ordinary enemy does nothing.
void BaseMapItem::DetectionDoAtk() {
    if (isDie) return;
    if (Cfg::IsElite(mapType)) {
        auto* elite = GetComponent<Obs_enemy_elite>();
        if (elite && isAnger) elite->DetectionDoAtk();
        else if (elite) elite->DetectionNoAngerMove();
    } else if (mapType == Cfg::MapType_Enemy_Pt && isAnger) {
        if (auto* enemy = GetComponent<Obs_enemy>()) enemy->DetectionDoAtk();
    }
}

// Tests neither death nor anger, so the choice of who attacks must already have been made, as
// DetectionDoAtk does.
void BaseMapItem::DoAtk() {
    if (Cfg::IsElite(mapType)) {
        if (auto* elite = GetComponent<Obs_enemy_elite>()) elite->DoAtk();
    } else if (mapType == Cfg::MapType_Enemy_Pt) {
        if (auto* enemy = GetComponent<Obs_enemy>()) enemy->DoAtk();
    }
}

// Ordinary enemies have no follow-up here, although DoAtk does start their attack.
void BaseMapItem::DoAtkCallBack() {
    if (Cfg::IsElite(mapType)) {
        if (auto* elite = GetComponent<Obs_enemy_elite>()) elite->DoAtkCallBack();
    } else if (Cfg::IsBoss(mapType)) {
        if (auto* boss = GetComponent<Obs_boss>()) boss->AtkEnd();
    }
}

void BaseMapItem::ShowAiDa() {
    if (Cfg::IsElite(mapType)) {
        if (auto* elite = GetComponent<Obs_enemy_elite>()) elite->ShowAiDa();
    } else if (mapType == Cfg::MapType_Player) {
        if (auto* hero = GetComponent<BaseRole>()) hero->ShowAiDa();
    } else if (Cfg::IsBoss(mapType)) {
        if (auto* boss = GetComponent<Obs_boss>()) boss->ShowAiDa();
    }
}

void BaseMapItem::DoMoveToRole() {
    if (!Cfg::IsSelectableElite(mapType)) return;
    if (auto* elite = GetComponent<Obs_enemy_elite>()) elite->DoMoveToRole();
}

void BaseMapItem::DoAnger(bool _isAnger) {
    isAnger = _isAnger;
    auto& configs = Configs();
    if (Cfg::IsElite(mapType)) {
        auto* elite = GetComponent<Obs_enemy_elite>();
        // An elite with a cooldown uses it up instead of getting angry. At 2 it stays calm for two
        // calls, going to 1 and then 0, and the third takes effect; since it stays calm, the next
        // roll tries it again.
        if (_isAnger && canAngerCD > 0) {
            isAnger = false;
            canAngerCD -= 1;
        } else if (_isAnger && elite) {
            elite->PlayAngerSound();
        }
        // The idle animation is reset after the cooldown has settled isAnger, so the component
        // sees the final state.
        if (elite) elite->ResetAniToDaiji();
    } else if (mapType == Cfg::MapType_Enemy_Pt) {
        if (_isAnger) {
            BaseConfigs::PlaySound("Get_angry_1");
            // Remembers the first ordinary enemy to get angry. On level 2 this starts tutorial
            // step 7, which StartTurnInLevel checks right after it has angered the enemy on (3,
            // 3).
            if (!configs.first_anger_enemyPt) {
                configs.first_anger_enemyPt = gameObject();
                if (configs.curGameLevel == 2)
                    if (GameUICtrl* ui = configs.gameUICtrl.Get()) ui->StartShowTeach(7);
            }
        }
        if (auto* enemy = GetComponent<Obs_enemy>()) enemy->ResetAniToDaiji();
    }
}

// What this cell adds to the attack summed in MatchHeroAtk. Types not named here count 0, so they
// can lie on the path without changing it.
int BaseMapItem::GetCurHpAtkChange() const {
    if (mapType == Cfg::MapType_Enemy_KJHD) return -10;
    if (mapType == Cfg::MapType_Enemy_Pt) return 1;
    return 0;
}

void BaseMapItem::SetCanAtkChoose(GameObject* _obj) {
    // The first live marker is kept and later ones are ignored. It is hidden straight away, so
    // something else has to switch it on.
    if (canAtkChoose || !::IsAlive(_obj)) return;
    canAtkChoose = _obj;
    if (auto* sprite = _obj->GetComponent<SpriteRenderer>()) sprite->sortingOrder = 58;
    _obj->SetActive(false);
}

void BaseMapItem::SetOwnSpriteOrder(int order) {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->sortingOrder = order;
}

// The _order argument reaches just the hero and the door. Elites get a fixed -100, bosses are left
// untouched, and the rest are sorted by their square or by their own component.
void BaseMapItem::ResetOrder(int _order) {
    const int t = mapType;
    const int cellOrder = CalculateOrder();
    Transform* self = transform();
    // Gives null when the object has too few children, so a prefab without that child is skipped
    // instead of read out of range.
    auto childSprite = [self](int index) -> SpriteRenderer* {
        return self->childCount() > index ? self->GetChild(index)->GetComponent<SpriteRenderer>() : nullptr;
    };
    if (Cfg::IsElite(t)) {
        if (auto* elite = GetComponent<Obs_enemy_elite>()) elite->ResetOrder(-100);
    } else if (t == Cfg::MapType_Player) {
        if (auto* hero = GetComponent<BaseRole>()) hero->ResetOrder(_order);
    } else if (t == Cfg::MapType_Enemy_Pt) {
        if (auto* enemy = GetComponent<Obs_enemy>()) enemy->ResetOrder(cellOrder);
    } else if (Cfg::IsBoxFamily(t)) {
        if (auto* box = GetComponent<Obs_box>()) box->ResetOrder();
    } else if (t == Cfg::MapType_GemStone) {
        // Gems carry the sorted sprite on their second child, other props on the first, so the gem
        // test has to stand before the prop family.
        if (SpriteRenderer* sprite = childSprite(1)) sprite->sortingOrder = cellOrder;
    } else if (Cfg::IsPropFamily(t)) {
        if (SpriteRenderer* sprite = childSprite(0)) sprite->sortingOrder = cellOrder;
    } else if (t == Cfg::MapType_BossWq_Tentacle_1) {
        if (auto* tentacle = GetComponent<Obs_boss_1_tentacle>()) tentacle->ResetOrder();
    } else if (t == Cfg::MapType_EndPoint) {
        SetOwnSpriteOrder(_order);
    } else if (!Cfg::IsBoss(t)) {
        SetOwnSpriteOrder(cellOrder);
    }
}

void BaseMapItem::ShowTips_backIcon(bool _isShow) {
    GameObject* icon = tips_backIcon.Get();
    if (!icon) {
        // The icon is built on the first request to show it; hiding one that does not exist yet
        // creates nothing.
        if (!_isShow) return;
        icon = GameObject::Create("tips_backIcon", gameObject());
        icon->transform()->SetLocalScale(Vector3(0.6f, 0.6f, 0.6f));
        auto* sprite = icon->AddComponent<SpriteRenderer>();
        sprite->sortingOrder = 70;
        const bool hero = mapType == Cfg::MapType_Player;
        sprite->SetSprite(hero ? "chooseTips_reset" : "chooseTips_back");
        if (hero) icon->transform()->SetLocalPosition(Vector3(0, 0.3f, 0));
        else icon->transform()->SetPosition(Vector3(wide, Configs().map_allHigh - high + 1, 0));
        tips_backIcon = icon;
        return;
    }
    if (icon->activeSelf() != _isShow) icon->SetActive(_isShow);
}

void BaseMapItem::Change_level_1_gamescene_black_show(bool _isShow, int _orderAdd) {
    GameObject* black = level_1_gamescene_black.Get();
    if (!_isShow) {
        if (black) black->SetActive(false);
        return;
    }
    Vector3 at = transform()->position();
    // Types anchored at their bottom centre are raised by half a unit so that the overlay covers
    // the middle of the square.
    if (Cfg::IsCenterBottom(mapType)) at += Vector3(0, 0.5f, 0);
    if (!black) {
        black = GameObject::Create("gamescene_black", Configs().MapOthers.Get());
        black->AddComponent<SpriteRenderer>()->SetSprite("gamescene_black");
        level_1_gamescene_black = black;
    }
    // Placed anew on each show, because the item may have moved since the overlay was created.
    black->transform()->SetPosition(at);
    black->SetActive(true);
    // The offset is relative to the square's own order, so a positive value puts the overlay in
    // front of it and a negative one behind.
    if (auto* sprite = black->GetComponent<SpriteRenderer>()) sprite->sortingOrder = _orderAdd + CalculateOrder();
}
