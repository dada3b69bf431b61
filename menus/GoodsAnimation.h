#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "core/ui/UIBase.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

// The flying-goods overlay: up to ten icons burst around a start point and fly one after another
// to a target counter, which pulses at each arrival. The callback of a flight runs when its first
// icon lands; the overlay closes itself after the last icon of the last flight.
//
// Each flight has an icon group of its own: the first uses the template's "icons", a flight started
// while another is still under way gets a copy of that group, so two flights never share icons.
class GoodsAnimation : public Component, public DiruRori::UIBase, public SingleInstance<GoodsAnimation> {
public:
    using Action = std::function<void()>;
    // Canvas units per unit of the flight and drift speeds (a tenth of the reference height).
    static constexpr float kSpeedUnit = 192.0f;
    static constexpr float kFlightSpeed = 20.0f;
    static constexpr float kDriftSpeed = 2.0f;
    static constexpr int kDefaultCount = 10;


    // The image components under "icons", in child order.
    std::vector<Ref<Image>> icons;
    // The drift state of the latest flight, one entry per icon / per launched icon.
    std::vector<bool> iconsInitAction;
    std::vector<Vector3> iconsDirection;
    Vector3 startPos;
    Vector3 targetPos;
    Ref<GameObject> targetIcon;
    Action actionEnd;
    int goodsCount = 0;

    void MoveTo(const std::string& spriteName, int count, Vector3 start, Vector3 target, GameObject* p_targetIcon,
                Action callback);
    void MoveTo(int goodsId, int count, Vector3 start, Vector3 target, GameObject* p_targetIcon, Action callback);
    void MoveTo(int goodsId, Vector3 start, Vector3 target, GameObject* p_targetIcon, Action callback);
    void MoveTo(int goodsId, int count, Vector3 start, Vector3 target, Action callback);
    void MoveTo(int goodsId, Vector3 start, Vector3 target, Action callback);
    // The scale of the latest flight's icon group, on all three axes.
    void SetIconScale(float s);
    void Refresh() override {}

    // How many icons a flight of `count` launches from a group of `available` (-1 asks for ten).
    static int FlightCount(int count, int available);
    // Flights under way.
    int Flights() const { return static_cast<int>(flights_.size()); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Flight {
        Ref<GameObject> group;
        bool ownsGroup = false;
        std::vector<Ref<Image>> icons;
        std::vector<bool> drifting;
        std::vector<Vector3> directions;
        Vector3 start, target;
        Ref<GameObject> targetIcon;
        Action callback;
        int count = 0;
        bool landed = false;  // every launched icon has arrived
    };
    static std::vector<Ref<Image>> IconsOf(GameObject* group);
    Routine Fly(std::shared_ptr<Flight> flight);
    void MoveEnd(const std::shared_ptr<Flight>& flight, int index);
    void FlightLanded(const std::shared_ptr<Flight>& flight);

    Ref<GameObject> iconsGroup_;
    std::vector<std::shared_ptr<Flight>> flights_;
};
