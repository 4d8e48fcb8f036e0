// GUIArenaWidget: one queue in the arena window's queue list: the queue's
// name and thumbnail, the small battle-rating stars of an arena battle, the
// players waiting, the time to the start, a check mark while the player is
// signed up and the goal pointer of a quest that leads to the queue. The
// arena window drives it from the queue events; the start countdown runs by
// itself and rewrites its text once a second. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class ActionPointer;
class GUIArenaStarsWidget;
class GUILabel;
class GUILazySprite;
class GUISprite;

class GUIArenaWidget : public GUIFrame {
public:
    // The tab a queue belongs to.
    enum TabMask { TabBattle = 1, TabInstance = 8, TabDice = 16 };

    static std::shared_ptr<GUIArenaWidget> arenaWidget(int queueId, int width) {
        return Morvik::create<GUIArenaWidget>(queueId, width);
    }
    GUIArenaWidget(int queueId, int width);
    ~GUIArenaWidget() override;
    void init_construct() override;

    void updateQueueData(int queueId);
    void setIsSigned(bool isSigned, int teamId);
    void setIsSigned(bool isSigned) { signed_ = isSigned; }
    void setIsSelected(bool selected) override;
    // The goal pointer's icon name (the goal's status); empty for none.
    void setHilight(std::string const& name);
    void refreshPointer();
    void refreshStars();
    void updateQueueField();
    void updateCooldownField();
    std::string getQueueLengthInfo();
    void loadImage();
    void unloadImage();
    void clientUpdate(float dt) override;

    int getQueueId() const { return queueId_; }
    bool getIsSigned() const { return signed_; }
    int getTeamId() const { return teamId_; }
    int getTabMask() const { return tabMask_; }
    bool getTwoKinds() const { return twoKinds_; }
    std::shared_ptr<GUILabel> const& getNameText() const { return nameText_; }
    std::shared_ptr<GUILabel> const& getStatusText() const { return statusText_; }
    std::shared_ptr<GUILabel> const& getQueueText() const { return queueText_; }
    std::shared_ptr<GUISprite> const& getCheckMark() const { return checkMark_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }
    std::shared_ptr<GUIArenaStarsWidget> const& getStars() const { return stars_; }
    std::shared_ptr<GUILazySprite> const& getThumbnail() const { return thumbnail_; }
    // Times the start countdown wrote its text.
    int getStatusWrites() const { return statusWrites_; }

private:
    void setLabel_(GUILabel& label, std::string const& text);

    int queueId_;
    bool signed_ = false;
    int teamId_ = 0;
    bool twoKinds_ = false;
    int tabMask_ = TabBattle;
    double shownSeconds_ = -1;
    std::string hilight_;
    std::string thumbnailName_;
    std::shared_ptr<GUILazySprite> thumbnail_;
    std::shared_ptr<GUIArenaStarsWidget> stars_;
    std::shared_ptr<GUILabel> nameText_;
    std::shared_ptr<GUILabel> statusText_;
    std::shared_ptr<GUILabel> queueText_;
    std::shared_ptr<GUISprite> checkMark_;
    std::shared_ptr<ActionPointer> pointer_;
    int statusWrites_ = 0;
};
