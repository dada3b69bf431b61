/*
 * Keeps the list of reset functions and runs them in the order they were registered.
 */
#include "core/NetworkFrame/SingletonStates.h"

#include <mutex>
#include <vector>

namespace NetworkFrame {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void SingletonStates::Register(std::function<void()> reset) {
    std::lock_guard lock(g_mutex);
    Resets().push_back(std::move(reset));
}

void SingletonStates::ResetAll() {
    // The lock is held while the functions run, so none of them may call Register.
    std::lock_guard lock(g_mutex);
    for (auto& r : Resets()) r();
}

}  // namespace NetworkFrame
