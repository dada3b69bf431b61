#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

// Shows the allocator's figures on its label: reserved but unused, allocated, and reserved memory.
class MemeryInput : public Component {
public:
    static inline bool isShow = true;
    static constexpr long Kb = 1024;
    static constexpr long Mb = 1048576;
    Ref<Text> text;

protected:
    void Awake() override { text = GetComponent<Text>(); }
    void Update() override;
};
