#pragma once

// Connects the subsystems that cannot name each other (the core sits below the network, the
// network below the screens): each hook a lower layer leaves open is set here, once, at start-up.
void ConnectGameServices();
