// UserSlots: the player's equipment slots by slot mask, filled from the items
// the bag holds in the place "slots", so a screen can ask which item template
// sits in a slot. The player model owns one; its message door creates the
// standard slots on the first server message and update() refills them after
// every full user info. GL thread only.
#pragma once

#include <map>
#include <string>

class CpyItemsCL;

class UserSlots {
public:
    // The mask of the two-weapon slot, which the mask enumeration lacks.
    static constexpr int DualWeapon = 7;

    class Slot {
    public:
        Slot() = default;
        Slot(int mask, int itemTplId) : mask_(mask), itemTplId_(itemTplId) {}
        virtual ~Slot() = default;
        virtual int getMask() const { return mask_; }
        virtual void setMask(int mask) { mask_ = mask; }
        virtual int getItemTplId() const { return itemTplId_; }
        virtual void setItemTplId(int itemTplId) { itemTplId_ = itemTplId; }

    private:
        int mask_ = 0;
        int itemTplId_ = 0; // 0: empty
    };

    UserSlots() = default;

    // True until slots are created (not when they are merely empty).
    bool isEmpty() const { return slots_.empty(); }
    // The 25 standard slots, each by its "slotMask" value ("dual": 7; a name
    // the enumeration lacks: 0); equal masks collapse into one slot.
    void createUserSlots();
    void addSlot(std::string const& name);
    void clearSlots();
    // clearSlots, then each item the bag wears ("slots" count not 0) fills
    // the slot of its slot number; a later item in bag order wins.
    void update(CpyItemsCL const& bag);
    int getItemTplIdByMask(int mask) const;
    bool hasDualWeapon() const;
    int clarifySlot(int slot) const { return slot; }
    std::map<int, Slot> const& getSlots() const { return slots_; }

private:
    std::map<int, Slot> slots_;
};
