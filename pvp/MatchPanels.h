#pragma once
#include <string>

#include "core/ui/UIModule.h"

// Opening the match screens over one another. A screen whose template the game does not ship says
// "coming soon" instead of opening an empty panel.
class MatchPanels {
public:
    static constexpr int kComingSoonWord = 10040;

    static const std::string& PathOf(DiruRori::UIModule p_module);
    // False, after the "coming soon" toast, when there is no template at the path.
    static bool Available(const std::string& p_path);
    // Opens the panel unless it is open already; false when nothing was opened.
    static bool Open(const std::string& p_path, bool p_curtain);
    static bool Open(DiruRori::UIModule p_module, bool p_curtain) { return Open(PathOf(p_module), p_curtain); }
};
