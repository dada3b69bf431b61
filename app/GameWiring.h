#pragma once
#include <functional>

// Connects the subsystems that cannot name each other (the core sits below the network, the
// network below the screens): each hook a lower layer leaves open is set here, once, at start-up.
void ConnectGameServices();
// The menus' objects of the first scene: the login manager, with the line that explains a long wait
// for the server when `_waitTip` (the title's wait), and the debug panel on a test server.
void BuildMenuObjects(bool _waitTip = true);
// The first scene as every way in makes it, registered under its name and loaded: the core's
// global managers, the network's objects and the menus' objects. `_openInstead`, when set, opens
// in place of the title as soon as start-up has loaded the tables and the device-wide save.
void StartFirstScene(std::function<void()> _openInstead = nullptr);
// The local account of the quick ways in (LocalSaveMgr::UseLocalAccount), so that a level or a
// screen opened straight away plays and saves as in normal play without touching the player's
// accounts or the device-wide record.
void OpenLocalAccount();
// --level: the services, the local account, then the level itself.
void StartLevelDirectly(int _level, bool _autoplay);
// The same for a level named on the command line, which no map or clinic stands before: a fallen
// hero of the local account gets its hit points back and the tickets are made up to the fee.
void StartLevelFromCommandLine(int _level, bool _autoplay);
