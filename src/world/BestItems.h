// The ways an item can be had (ButtonsData) and one proposal of an item with
// them (ItemButtonsData): what World::itemCanBeRecomended answers and what
// World::getBestAmunitionForSlots and World::getBestEnchantsForSlot propose
// for an empty equipment or enchant slot. Plain values. Any thread.
#pragma once

#include <string>

struct ButtonsData {
    bool canBuyInStore = false;
    bool soldByNpc = false;
    bool tradable = false;
    bool craftable = false;
    bool recommended = false;
    std::string text1;
    std::string text2;

    // At least one of the five flags.
    explicit operator bool() const {
        return canBuyInStore || soldByNpc || tradable || craftable || recommended;
    }
};

struct ItemButtonsData {
    int itemTplId = 0;
    ButtonsData buttons;
};
