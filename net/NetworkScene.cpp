/*
 * Builds the one object that carries the network components; the hub comes first because
 * NetworkSendMgr::Awake subscribes to its events.
 */
#include "net/NetworkScene.h"

#include "engine/object/GameObject.h"
#include "net/NetworkInfoMgr.h"
#include "net/NetworkSendMgr.h"
#include "net/ServerMgr.h"
#include "net/TamberNetWork.h"

GameObject* NetworkScene::CreateObjects() {
    GameObject* go = GameObject::Create("Network");
    go->AddComponent<TamberNetWork>();
    go->AddComponent<ServerMgr>();
    go->AddComponent<NetworkInfoMgr>();
    go->AddComponent<NetworkSendMgr>();
    return go;
}
