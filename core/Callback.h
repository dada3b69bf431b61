#pragma once
#include <functional>

// The program's delegate: an action with zero to four arguments and no result.
template <typename... Args>
using Callback = std::function<void(Args...)>;
