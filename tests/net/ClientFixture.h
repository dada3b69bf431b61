#pragma once
#include <gtest/gtest.h>

#include "core/ConfigLoadMgr.h"
#include "core/LocalSaveMgr.h"
#include "core/NetworkFrame/SingletonStates.h"
#include "core/ui/UIMgr.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "net/NetworkHooks.h"
#include "net/ServerMgr.h"
#include "net/TamberNetWork.h"
#include "net/WireFields.h"
#include "tests/net/LoopbackPeer.h"

// A clean engine with the network hub (and, for the flow tests, the panel manager), the game's
// tables, a loopback peer as the game server and hooks that record prompts and log-outs. Frames step 0.1 s, so the
// hub ticks every second frame. Network waits are bounded and never step the engine, so game
// time moves only where a test says.
class ClientTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.1f;

    void SetUp() override {
        Engine::Reset();
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        Log::SetEnabled(true);
        ServerMgr::server_time = DateTime::MinValue();
        ServerMgr::httpGet = nullptr;
        LocalSaveMgr::globalDat = GlobalSave();
        Resources::SetRoot(GAME_RESOURCES_DIR);
        Ostframework::ConfigLoadMgr::LoadLocalConfig();  // the prompts' texts
        ui = GameObject::Create("UIMgr")->AddComponent<DiruRori::UIMgr>();
        hub = TamberNetWork::Instance();
        NetworkHooks::prompt = [this](const std::string& t) { prompts.push_back(t); };
        NetworkHooks::logout = [this] { ++logouts; };
    }
    void TearDown() override {
        Engine::Reset();
        NetworkFrame::SingletonStates::ResetAll();
        NetworkHooks::ResetAll();
        ServerMgr::httpGet = nullptr;
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(kDt);
    }
    // Steps until the condition holds, at most `frames` frames; false if it never did.
    template <typename Pred>
    static bool StepUntil(Pred pred, int frames) {
        for (int i = 0; i < frames && !pred(); ++i) Step();
        return pred();
    }
    bool WaitState(NetState state) {
        return LoopbackPeer::WaitUntil([&] { return hub->CurNetState() == state; });
    }
    // Starts the hub towards the peer and waits until the link is up and announced.
    void ConnectHub() {
        hub->SetIPAddress("127.0.0.1");
        hub->SetPort(peer.Port());
        int accepts = peer.Accepts();
        hub->StartNetWork();
        ASSERT_TRUE(WaitState(NetState::Connected));
        ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return peer.Accepts() > accepts; }));
        Step(2);
    }
    // Waits until the peer's frames have reached the hub's queue, then steps so they are dispatched.
    void DeliverToClient(size_t count) {
        ASSERT_TRUE(LoopbackPeer::WaitUntil([&] { return hub->Protocol().PendingCount() >= count; }));
        Step(2);
    }
    template <typename M>
    void ServerSends(const M& message) {
        ByteStream body;
        message.Serialize(body);
        peer.SendServerFrame(M::kId, body.ToVector());
    }
    // Id of the next client frame at the peer, or 0 after the time-out.
    int NextClientId() {
        auto frame = peer.NextClientFrame();
        return frame ? static_cast<int>(WireFrame::GetU32(frame->data() + 8)) : 0;
    }
    template <typename M>
    M NextClientMessage() {
        auto frame = peer.NextClientFrame();
        M m;
        EXPECT_TRUE(frame.has_value());
        if (!frame) return m;
        EXPECT_EQ(static_cast<int>(WireFrame::GetU32(frame->data() + 8)), M::kId);
        ByteStream body = ByteStream::View(frame->data() + 16, frame->size() - 16);
        m.Deserialize(body);
        return m;
    }

    LogCapture log;
    LoopbackPeer peer;
    DiruRori::UIMgr* ui = nullptr;
    TamberNetWork* hub = nullptr;
    std::vector<std::string> prompts;
    int logouts = 0;
};
