#pragma once
#include "objects/Equipment_2044.h"

// Shield 2052: blocks as shield 2044 does and drops a gem stone from the hero for every blocked hit.
class Equipment_2052 : public Equipment_2044 {
public:
    bool GetHurt() override;
};
