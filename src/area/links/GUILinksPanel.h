// GUILinksPanel: the pop-up list of the current location's navigation
// entries above the links bar: one GUILinkButton row per passage, NPC, store,
// instance, sea route, clan-hall teleport, clan ship or ship invitation,
// rebuilt from the player's area links whenever they change and shown for one
// category at a time. While passages are shown it draws the player's agility
// and the cost of the link under the pointer; it marks with a follow arrow the
// row that leads towards the followed quest goal or the event target. Row
// taps go to the owner (the links bar) with event id -7. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AreaLink;
class GUILabel;
class GUIListPanel;
class GUIProgressBar;

namespace Morvik::Area {
using LinkEntry = std::pair<int, AreaLink>;
// True when a goes before b: store and instance, then sea, then npc, then
// location; then ascending order, then the direction icon.
bool linkSortFunc(LinkEntry const& a, LinkEntry const& b);
// "t" 1, "tr" 2, "tl" 3, "r" 4, "l" 5, "br" 6, "bl" 7, "b" 8, anything else 0.
int iconOrder(std::string const& locIcon);
bool findFilter(std::vector<std::string> const& groups, std::string const& group);
bool isLinkWithToIdExist(std::vector<LinkEntry> const& links, int areaId);
} // namespace Morvik::Area

class GUILinksPanel : public GUIFrame {
public:
    static constexpr int kRowEventId = -7;

    static std::shared_ptr<GUILinksPanel> linksPanel(GUIWidget* owner) {
        return Morvik::create<GUILinksPanel>(owner);
    }
    explicit GUILinksPanel(GUIWidget* owner);
    ~GUILinksPanel() override;
    void init_construct() override;

    // Rebuilds every row from area link id → quest status.
    void initWithLinks(std::map<int, int> const& links);
    // Shows the rows of these groups only, sizes the list and opens.
    void openWithFilter(std::vector<std::string> const& groups);
    void refreshAgilityBar(float = 0);
    int getLinksCount(std::string const& group) const;
    std::map<std::string, std::string> const& getArrowsMap() const { return arrows_; }

    void removeArrowIcons();
    void setArrowIcon(int linkId, std::string const& icon);
    void refreshFollow(int taskId);
    void refreshTask(int taskId);
    void refreshGoal(int goalId);

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIProgressBar> const& getAgilityBar() const { return agilityBar_; }
    std::shared_ptr<GUIProgressBar> const& getCostBar() const { return costBar_; }
    std::shared_ptr<GUIFrame> const& getAgilityFrame() const { return agilityFrame_; }
    std::shared_ptr<GUILabel> const& getRestoreLabel() const { return restoreLabel_; }
    int getHoveredLinkId() const { return hoveredLinkId_; }
    int getFollowedTaskId() const { return followedTaskId_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    void addLinkRow_(int id, std::string const& group);

    std::shared_ptr<GUIListPanel> list_;
    int followedTaskId_ = 0;
    std::map<std::string, std::string> arrows_;
    GUIWidget* owner_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIProgressBar> agilityBar_;
    std::shared_ptr<GUIProgressBar> costBar_;
    std::shared_ptr<GUIFrame> agilityFrame_;
    std::shared_ptr<GUILabel> restoreLabel_;
    int hoveredLinkId_ = 0;
};
