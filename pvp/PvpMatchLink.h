#pragma once

// Points the board's and the level screen's match requests and match data (MatchLink) at the
// match senders and the match receiver.
class PvpMatchLink {
public:
    static void Connect();
};
