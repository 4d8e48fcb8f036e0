// PlayerPurse: what the controls read of the player's own money and badges
// (caps on entered amounts, the money line). The player model lives above
// the controls' reach here, so it installs a purse at start-up; without one
// installed there is no player to read and every amount reads 0. GL thread
// only.
#pragma once

#include <memory>

class PlayerPurse {
public:
    virtual ~PlayerPurse() = default;

    // The installed purse, or null.
    static std::shared_ptr<PlayerPurse> current();
    static void install(std::weak_ptr<PlayerPurse> purse);

    // Game money in bronze units.
    virtual int getMoney() const = 0;
    // Premium money in hundredths.
    virtual int getReal() const = 0;
    virtual int getBadges(int badgeId) const = 0;
};
