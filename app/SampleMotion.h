#pragma once

class GameObject;

// Motion part of the sample scene: animated sprites, a skeleton switching animations on its
// events, a looping tween sequence and sound (music plus an effect on each strike).
void BuildMotionSample(GameObject* parent);
