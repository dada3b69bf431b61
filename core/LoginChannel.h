#pragma once

namespace DiruRori {

// How an account logs in: the platform account typed by the player, or the guest account.
enum class LoginChannel { Zembo = 0, Tourist = 1 };

}  // namespace DiruRori
