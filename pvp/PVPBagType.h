#pragma once

// The kinds of cosmetic the bag shows, one bag per kind.
enum class PVPBagType { HeadIcon = 0, HeadFrame = 1, CardBg = 2, PlayerTitle = 3, Path = 4 };
