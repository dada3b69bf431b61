#pragma once
#include <memory>
#include <string>

class SkeletonPlayer;
class Sprite;

// The sprite that draws one frame of a skeleton, film or model clip: the atlas sprite of that name
// when the atlas has one, else a placeholder drawn here (a figure in a colour of its owner's name
// that bobs and stretches through the frames), made once and kept.
class FrameArt {
public:
    static std::shared_ptr<Sprite> Frame(const std::string& owner, const std::string& frameName, int index, int count);
    // The frame a skeleton shows now.
    static std::shared_ptr<Sprite> ForSkeleton(const SkeletonPlayer& skeleton);
    static void Reset();
};
