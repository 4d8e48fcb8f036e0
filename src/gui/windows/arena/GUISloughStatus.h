// GUISloughStatus: the pad left of the screen's centre during a
// "wellFightPanel" phase: the time left in the phase and the participants
// ranked by score, the two best always and the others when expanded; a
// touch on a participant asks for that player's profile. It listens to no
// events: the rows show the battleground as it was at the last setData.
// GUIUserScoreItem is one row; GUISloughPersList (with its
// GUISloughPersListItem rows) is a framed, scrolling list of participants
// made from a list of them. GL thread.
#pragma once

#include "app/timer/CustomTimer.h"
#include "gui/windows/arena/GUIBgListPad.h"

#include <memory>
#include <string>
#include <vector>

class BgUser;
class GUILabel;
class Tileset;

// A's score is greater than B's.
bool compareUsers(BgUser const& a, BgUser const& b);

class GUIUserScoreItem : public GUIFrame {
public:
    static std::shared_ptr<GUIUserScoreItem> userScoreItem(int width, std::string const& nick,
                                                           int score) {
        return Morvik::create<GUIUserScoreItem>(width, nick, score);
    }
    GUIUserScoreItem(int width, std::string nick, int score);
    ~GUIUserScoreItem() override;
    void init_construct() override;

    std::string const& getNick() const { return nick_; }
    std::shared_ptr<GUILabel> const& getNickLabel() const { return nickLabel_; }
    std::shared_ptr<GUILabel> const& getScoreLabel() const { return scoreLabel_; }

private:
    std::string nick_;
    int score_;
    std::shared_ptr<GUILabel> nickLabel_;
    std::shared_ptr<GUILabel> scoreLabel_;
};

class GUISloughStatus : public GUIBgListPad {
public:
    static std::shared_ptr<GUISloughStatus> sloughStatus() {
        return Morvik::create<GUISloughStatus>();
    }
    GUISloughStatus();
    ~GUISloughStatus() override;
    void init_construct() override;

    void setData();
    void clearData();
    void onWindowResized();
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void clientUpdate(float dt) override;

    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    // The ranked participants' nicks, best first.
    std::vector<std::string> const& getRanked() const { return ranked_; }

private:
    std::shared_ptr<GUILabel> timeLabel_;
    // Copies: the battleground state the rows came from is replaced by the
    // events while the pad shows them.
    std::vector<std::string> ranked_;
    CustomTimer timer_;
};

class GUISloughPersListItem : public GUIFrame {
public:
    static std::shared_ptr<GUISloughPersListItem> create(std::string const& nick, int value) {
        return Morvik::create<GUISloughPersListItem>(nick, value);
    }
    GUISloughPersListItem(std::string nick, int value);
    ~GUISloughPersListItem() override;
    void init_construct() override;
    void setIsTouched(bool touched) override;

    std::string const& getNick() const { return nick_; }

private:
    std::string nick_;
    int value_;
    std::shared_ptr<Tileset> normal_;
    std::shared_ptr<Tileset> touchedSkin_;
};

class GUISloughPersList : public GUIFrame {
public:
    static std::shared_ptr<GUISloughPersList> create(std::vector<BgUser const*> const& users) {
        return Morvik::create<GUISloughPersList>(users);
    }
    explicit GUISloughPersList(std::vector<BgUser const*> const& users);
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // Nick and score of each participant, copied at creation.
    std::vector<std::pair<std::string, int>> users_;
};
