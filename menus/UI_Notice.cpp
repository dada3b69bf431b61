/*
 * Slides the panel in while the announcement is fetched, or shows the text kept from an earlier
 * opening. Fetch polls a worker thread's future from a coroutine, so the text and the panel's
 * widgets are touched by the coroutine alone.
 */
#include "menus/UI_Notice.h"

#include <chrono>
#include <future>
#include <thread>

#include "core/PromptWords.h"
#include "core/WordStork.h"
#include "core/ui/UIMgr.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "net/NetworkHooks.h"
#include "net/ServerMgr.h"

namespace {
// The fetch runs on its own thread; the panel only waits for its future, so a panel closed
// meanwhile neither blocks nor is called back.
std::future<ServerMgr::Response> StartGet(const std::string& p_address) {
    auto get = ServerMgr::httpGet ? ServerMgr::httpGet : ServerMgr::HttpGet;
    // The task owns copies of the function and the address, as it may outlive the panel.
    std::packaged_task<ServerMgr::Response()> task([get, p_address] { return get(p_address); });
    // The future must be taken before the task is moved into the thread.
    std::future<ServerMgr::Response> pending = task.get_future();
    std::thread(std::move(task)).detach();
    return pending;
}
}  // namespace

void UI_Notice::Start() {
    esc.eButton()->onClick.AddListener([this] { BtEscCallback(); });
    StartCoroutine(Opening());
}

Routine UI_Notice::Opening() {
    window.gObject->transform()->SetLocalPosition({1000, 0, 0});
    if (_notice.empty()) StartCoroutine(Fetch());
    else Show(_notice);
    co_await WaitForSeconds{0.1f};
    Tweens::LocalMove(window.gObject->transform(), {0, 0, 0}, 0.3f)->SetEase(Ease::OutExpo);
}

Routine UI_Notice::Fetch() {
    // Nothing is cached on failure, so the next opening tries again.
    if (!NetworkHooks::InternetReachable()) {
        NetworkHooks::Prompt(WordStork::GetWord(PromptWords::networkFailed));
        co_return;
    }
    const std::string address = ServerMgr::address_notice();
    for (int attempt = 1; attempt <= kMaxTries; ++attempt) {
        std::future<ServerMgr::Response> pending = StartGet(address);
        // A zero wait only asks whether the answer is there, so no frame is held up.
        co_await WaitUntil{[&pending] { return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
        ServerMgr::Response response = pending.get();
        if (response.ok) {
            // An empty answer counts as success but leaves the cache empty, so the next opening
            // asks again.
            _notice = response.text;
            Show(_notice);
            co_return;
        }
        Log::Warning("[Error:]" + response.text + "[Port:]" + address);
        // Three failed tries have two pauses between them, one second in all; the last goes
        // straight to the prompt.
        if (attempt < kMaxTries) co_await WaitForSecondsRealtime{kRetryInterval};
    }
    NetworkHooks::Prompt(WordStork::GetWord(PromptWords::networkFailed));
}

void UI_Notice::Show(const std::string& p_text) { notice.eText()->SetText(p_text); }

void UI_Notice::BtEscCallback() { DiruRori::UIMgr::Instance()->UIDestroy(path_prefab, false); }
