#pragma once
#include <functional>
#include <string>

namespace DiruRori {

// One alert's content: the text, the "no" and "yes" button texts and the action run on "yes".
struct AlertWindowData {
    std::string content;
    std::string bt1;
    std::string bt2;
    std::function<void()> callback;
};

}  // namespace DiruRori
