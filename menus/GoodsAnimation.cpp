/*
 * Plays flights of goods icons. The MoveTo overloads end in the one taking a sprite name, which
 * fills a Flight, adds it to flights_ and starts the Fly coroutine. Fly pops the icons out one by
 * one and then sends them to the target, while Update drifts those still waiting and shrinks the
 * pulsing counter. MoveEnd handles each arrival and, once no launched icon is active, calls
 * FlightLanded, which removes the flight and closes the overlay when none is left. A flight must
 * stay in flights_ until then, because Update and the choice of icon group both read that list.
 */
#include "menus/GoodsAnimation.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/Global.h"
#include "core/ui/UIMgr.h"
#include "engine/random/Random.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "menus/UIPart_goods.h"

namespace {
constexpr float kBurstSpread = 100.0f;   // the drift aims within this much of the start on x and y
constexpr float kLaunchGap = 0.05f;      // seconds between two icons, at the burst and at the flight
constexpr float kPopTime = 0.1f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseShrink = 5.0f;     // scale lost per second after a pulse
constexpr float kSettleTime = 0.2f;
}  // namespace

void GoodsAnimation::Awake() {
    TakeInstance();
    Transform* group = transform()->Find("icons");
    iconsGroup_ = group ? group->gameObject() : nullptr;
    icons = IconsOf(iconsGroup_.Get());
    // The icons stay hidden until Fly launches them.
    for (auto& i : icons)
        if (Image* image = i.Get()) image->gameObject()->SetActive(false);
}

std::vector<Ref<Image>> GoodsAnimation::IconsOf(GameObject* group) {
    std::vector<Ref<Image>> out;
    if (!group) return out;
    Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (Image* image = t->GetChild(i)->gameObject()->GetComponent<Image>()) out.push_back(image);
    return out;
}

// Any negative count asks for the default: -1 with 10 icons gives 10, with 6 icons 6, and 25 with
// 10 icons gives 10. The inner max keeps the upper bound of clamp from falling below the lower
// one, which clamp doesn't allow.
int GoodsAnimation::FlightCount(int count, int available) {
    int wanted = count < 0 ? kDefaultCount : count;
    return std::clamp(wanted, 0, std::max(available, 0));
}

void GoodsAnimation::MoveTo(int goodsId, int count, Vector3 start, Vector3 target, GameObject* p_targetIcon,
                            Action callback) {
    MoveTo(UIPart_goods::IconName(goodsId), count, start, target, p_targetIcon, std::move(callback));
}

void GoodsAnimation::MoveTo(int goodsId, Vector3 start, Vector3 target, GameObject* p_targetIcon, Action callback) {
    MoveTo(goodsId, -1, start, target, p_targetIcon, std::move(callback));
}

void GoodsAnimation::MoveTo(int goodsId, int count, Vector3 start, Vector3 target, Action callback) {
    MoveTo(goodsId, count, start, target, nullptr, std::move(callback));
}

void GoodsAnimation::MoveTo(int goodsId, Vector3 start, Vector3 target, Action callback) {
    MoveTo(goodsId, -1, start, target, nullptr, std::move(callback));
}

void GoodsAnimation::MoveTo(const std::string& spriteName, int count, Vector3 start, Vector3 target,
                            GameObject* p_targetIcon, Action callback) {
    auto flight = std::make_shared<Flight>();
    // Tested before this flight joins flights_, or it would count its own group as busy.
    bool groupBusy = std::any_of(flights_.begin(), flights_.end(),
                                 [&](const auto& f) { return f->group.Get() == iconsGroup_.Get(); });
    GameObject* group = iconsGroup_.Get();
    if (groupBusy && group) {
        // The copy goes under the same parent as the template group. It is made while icons of the
        // first flight may be showing, so Fly hides and repositions every icon before launching.
        group = Instantiate(group, group->transform()->parent() ? group->transform()->parent()->gameObject() : nullptr);
        flight->ownsGroup = true;
    }
    flight->group = group;
    flight->icons = flight->ownsGroup ? IconsOf(group) : icons;
    flight->count = FlightCount(count, static_cast<int>(flight->icons.size()));
    flight->start = start;
    flight->target = target;
    flight->targetIcon = p_targetIcon;
    flight->callback = std::move(callback);
    flight->drifting.assign(flight->icons.size(), false);

    // These public fields mirror the latest flight only. Each flight works from its own copies, so
    // a second MoveTo can't redirect icons already under way.
    targetIcon = p_targetIcon;
    goodsCount = flight->count;
    startPos = start;
    targetPos = target;
    actionEnd = flight->callback;
    // The template group is reused, so a scale left by SetIconScale on an earlier flight is undone
    // here. A caller that wants another scale sets it after MoveTo.
    if (group) group->transform()->SetLocalScale({1, 1, 1});
    auto sprite = DiruRori::Global::GetSprite(spriteName);
    for (auto& i : flight->icons) {
        if (Image* image = i.Get()) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
    }
    // The flight is listed before the callback below can run, so a flight started inside that
    // callback finds the list occupied and the overlay stays open for it.
    flights_.push_back(flight);
    if (flight->count == 0) {
        // Nothing flies: the callback runs at once and the flight is over.
        if (flight->callback) flight->callback();
        FlightLanded(flight);
        return;
    }
    StartCoroutine(Fly(flight));
}

void GoodsAnimation::SetIconScale(float s) {
    if (flights_.empty()) return;
    if (GameObject* group = flights_.back()->group.Get()) group->transform()->SetLocalScale({s, s, s});
}

// Runs in two passes: all icons pop out first, then all leave in the same order. With 10 icons at
// 0.05 s each, the first pass takes about 0.5 s, during which the early icons drift longest.
Routine GoodsAnimation::Fly(std::shared_ptr<Flight> flight) {
    for (size_t i = 0; i < flight->icons.size(); ++i) {
        flight->drifting[i] = false;
        if (Image* image = flight->icons[i].Get()) {
            image->gameObject()->SetActive(false);
            image->transform()->SetPosition(flight->start);
        }
    }
    flight->directions.clear();
    for (int i = 0; i < flight->count; ++i) {
        Image* image = flight->icons[i].Get();
        Vector3 aim{flight->start.x + Random::Range(-kBurstSpread, kBurstSpread),
                    flight->start.y + Random::Range(-kBurstSpread, kBurstSpread), 0.0f};
        Vector3 d = aim - flight->start;
        d.z = 0.0f;
        // A random aim exactly on the start has no direction to normalize, so the icon drifts
        // straight up instead.
        flight->directions.push_back(d.magnitude() > 0.0f ? d.normalized() : Vector3{0, 1, 0});
        if (image) {
            image->transform()->SetLocalScale({0, 0, 0});
            // An entry is set for a missing image too only in directions, which keeps the indexes
            // of both lists aligned with icons.
            flight->drifting[i] = true;
            image->gameObject()->SetActive(true);
            Tweens::Scale(image->transform(), {1, 1, 1}, kPopTime)->SetEase(Ease::Linear)->SetUpdate(true);
        }
        iconsInitAction = flight->drifting;
        iconsDirection = flight->directions;
        co_await WaitForSecondsRealtime{kLaunchGap};
    }
    for (int i = 0; i < flight->count; ++i) {
        // Drifting stops before the tween starts, otherwise Update would keep shifting the icon
        // while the tween moves it.
        flight->drifting[i] = false;
        if (Image* image = flight->icons[i].Get()) {
            // The tween may outlive the overlay or the flight. The lambda therefore holds neither
            // strongly, and an arrival with either of them gone does nothing.
            std::weak_ptr<Flight> weak = flight;
            Ref<GoodsAnimation> self = this;
            Tweens::Move(image->transform(), flight->target, kFlightSpeed * kSpeedUnit)
                ->SetSpeedBased(true)
                ->SetEase(Ease::InCubic)
                ->SetUpdate(true)
                ->OnComplete([self, weak, i] {
                    auto f = weak.lock();
                    if (GoodsAnimation* overlay = self.Get(); overlay && f) overlay->MoveEnd(f, i);
                });
        } else {
            // A destroyed icon counts as arriving at once, so the callback tied to index 0 still
            // runs and the flight can still end.
            MoveEnd(flight, i);
        }
        co_await WaitForSecondsRealtime{kLaunchGap};
    }
}

void GoodsAnimation::Update() {
    float dt = Time::deltaTime;
    for (const auto& flight : flights_) {
        if (GameObject* target = flight->targetIcon.Get()) {
            Vector3 s = target->transform()->localScale();
            // A pulse of 1.3 loses 5 per second, so it takes about 0.06 s to return to 1. The last
            // step can end slightly below 1; the settling tween in MoveEnd brings the counter back
            // to exactly 1.
            if (s.x > 1.0f) {
                float shrink = kPulseShrink * dt;
                target->transform()->SetLocalScale({s.x - shrink, s.y - shrink, s.z - shrink});
            }
        }
        // The directions list grows as icons launch, so its size also bounds the loop. Drift
        // covers 2 * 192 = 384 units per second.
        for (size_t i = 0; i < flight->icons.size() && i < flight->directions.size(); ++i) {
            Image* image = flight->icons[i].Get();
            if (!image || !flight->drifting[i] || !image->gameObject()->activeSelf()) continue;
            image->transform()->Translate(flight->directions[i] * (kDriftSpeed * kSpeedUnit * dt));
        }
    }
}

void GoodsAnimation::MoveEnd(const std::shared_ptr<Flight>& flight, int index) {
    if (Image* image = flight->icons[index].Get()) image->gameObject()->SetActive(false);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("drop_key");
    if (GameObject* target = flight->targetIcon.Get()) target->transform()->SetLocalScale({kPulseScale, kPulseScale, kPulseScale});
    // Runs while the flight is still listed, so a flight started from the callback keeps the
    // overlay from closing.
    if (index == 0 && flight->callback) flight->callback();
    // Icons still drifting are active too, so the flight can't end before they have left and
    // landed. With three icons, the landing of icon 0 finds 1 and 2 active and returns here.
    for (int i = 0; i < flight->count; ++i) {
        Image* image = flight->icons[i].Get();
        if (image && image->gameObject()->activeSelf()) return;
    }
    if (GameObject* target = flight->targetIcon.Get()) Tweens::Scale(target->transform(), {1, 1, 1}, kSettleTime);
    FlightLanded(flight);
}

// Pass a shared_ptr of the caller's own, not a reference to an element of flights_: the erase
// below shifts those elements while comparing with it.
void GoodsAnimation::FlightLanded(const std::shared_ptr<Flight>& flight) {
    flight->landed = true;
    if (flight->ownsGroup)
        if (GameObject* group = flight->group.Get()) GameObject::Destroy(group);
    std::erase(flights_, flight);
    if (!flights_.empty()) return;
    if (DiruRori::UIMgr* ui = DiruRori::UIMgr::Instance()) ui->UIDestroy(DiruRori::UIModule::GoodsAnimation);
}
