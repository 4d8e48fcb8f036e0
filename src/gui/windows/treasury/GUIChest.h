// GUIChest: the chest window (module "chest"): a house's storage beside the
// player's bag. The house's "clan" flag picks the storage side: a room of the
// player's house (GUIChestPanel) or a clan storage (GUIClanChestPanel); the
// bag side (GUIChestBag) shows what the storage accepts. Opened from a house
// link on the location it shows bag, separator and storage, left to right;
// opened view only from the world map it leaves the bag out and narrows to
// the storage, whose cells then open the item information without a house.
// Every opening rebuilds it (openWithData closes it first); a house that does
// not exist leaves it empty, titled "Сундук". GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "user/QuestTargets.h"

#include <memory>
#include <string>

class GUIChestBag;
class GUIChestPanel;
class GUIClanChestPanel;
class GUISeparator;

class GUIChest : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChest> chest() { return Morvik::create<GUIChest>(); }
    GUIChest();
    ~GUIChest() override;

    void openWithData(int houseId, bool viewOnly);
    // A quest goal points at the room's purchase buttons.
    void setGoalHilight(TargetObjectVO const& target);
    void removeGoalHilight();
    // The super title becomes the house title, " (", the text and ")".
    void addTextToSuperTitle(std::string const& text);

    int getHouseId() const { return houseId_; }
    bool isViewOnly() const { return viewOnly_; }
    std::string const& getSuperTitleText() const { return superTitle_; }
    std::shared_ptr<GUIChestBag> const& getBag() const { return bag_; }
    std::shared_ptr<GUIChestPanel> const& getChestPanel() const { return chestPanel_; }
    std::shared_ptr<GUIClanChestPanel> const& getClanChestPanel() const { return clanPanel_; }
    std::shared_ptr<GUISeparator> const& getSeparator() const { return separator_; }

    void onOpen() override;
    void onClose() override;

private:
    void setSuper_(std::string const& text);
    void setup_();
    void clear_();

    int houseId_ = 0;
    bool viewOnly_ = false;
    bool goalHilight_ = false;
    std::string houseTitle_;
    std::string superTitle_;
    std::shared_ptr<GUIChestBag> bag_;
    std::shared_ptr<GUIChestPanel> chestPanel_;
    std::shared_ptr<GUIClanChestPanel> clanPanel_;
    std::shared_ptr<GUISeparator> separator_;
};
