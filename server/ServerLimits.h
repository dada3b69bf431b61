#pragma once
#include <chrono>
#include <cstddef>

// What one client may hold of the server, and the server's own sizes.
struct ServerLimits {
    // The client tests a link after 10 s without a frame, so a live client is heard from at least
    // that often: a link that completes no frame for three such intervals is closed.
    std::chrono::milliseconds readTimeout{30000};
    // Output queued for a client that does not read; past it the link is closed.
    size_t maxQueuedOutput = 1 << 20;
    // Links open at once; a link past the cap is refused with a failed login and closed.
    size_t maxSessions = 10000;
    // Threads that hash passwords and encode saves.
    unsigned workers = 4;
    // How long a player who dropped out of a running match keeps the seat for a new login.
    std::chrono::milliseconds rejoinGrace{30000};
    // How long a side that is ready for the first move waits for the other side's score; past it
    // the missing score counts as 0 and the match starts.
    std::chrono::milliseconds firstMoveWait{15000};
    // How long a match end with no fallen hero waits for the other side's fall or end; past it
    // the side that ended has left the match and lost it.
    std::chrono::milliseconds matchEndWait{10000};
    // The game asks for the computer opponent with the frame that also cancels the matching, after
    // 15 s of matching. From a player paired before it has matched this long (a second of slack
    // for the frame's way), that frame is an exit at the moment of pairing; later, it is the
    // request for the computer opponent crossing the pairing, and the pairing stands.
    std::chrono::milliseconds aiRequestAfter{14000};
};
