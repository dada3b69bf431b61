#pragma once

class GameObject;

// The network's object of the first scene: the hub, the HTTP fetcher and clock, the account
// flow and its replies. The start-up routine of the flow fetches the server list and connects.
class NetworkScene {
public:
    static GameObject* CreateObjects();
};
