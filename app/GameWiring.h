#pragma once

// Connects the subsystems that cannot name each other (the core sits below the network, the
// network below the screens): each hook a lower layer leaves open is set here, once, at start-up.
void ConnectGameServices();
// The menus' objects of the first scene: the login manager with the line that explains a long wait
// for the server, and the debug panel on a test server.
void BuildMenuObjects();
// Opens the remembered local account, or a fresh one when none exists on this device, so that a
// level started straight away (--level) saves as a played level does.
void OpenLocalAccount();
// --level: the services, the local account, then the level itself.
void StartLevelDirectly(int _level, bool _autoplay);
