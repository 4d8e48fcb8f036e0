// GUIFightPopups: the layer of the fight screen that tells the player why
// nothing happens: a large waiting line at the top ("Ожидайте противника."
// and the like) and the "fightPopup" window under it that explains what he
// may do meanwhile and offers the moves along the fight's graph as buttons,
// usable one second after they appear; and "Бой закончен" while the server
// prepares the results. It raises Evt 60 on the fight model to tell the
// state buttons pad which button to offer. The fight screen makes it and
// calls it; the rest comes from the fight model's events. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class FightGraphLink;
class GUILabel;
class GUIWindow2;

// Links ordered by their "order"; a strict order, so equal orders keep the
// order they come in (ascending id).
bool graphLinkSortFunc(FightGraphLink const* a, FightGraphLink const* b);

class GUIFightPopups : public GUIFrame {
public:
    // The event id of the link buttons towards the layer.
    static constexpr int kLinkEventId = -188;
    static constexpr float kResultDelay = 1.5f;
    static constexpr float kLinksDelay = 1.0f;

    static std::shared_ptr<GUIFightPopups> fightPopups();

    GUIFightPopups();
    ~GUIFightPopups() override;
    void init_construct() override;

    // The big line goes; "Бой закончен" opens 1.5 s later unless the results
    // come first.
    void showWaitingResult();
    void hideWindow();
    // The observer information while the player waits without an opponent,
    // else nothing shown.
    void checkNearPairMode();
    void showObsInfoWindow();
    void showWaitingWindow(std::string const& title, bool dead);
    void showWaitingResultWindow();
    void showWindow(std::string const& title, std::string const& text);
    // One button per way out of the player's point of the graph.
    void setGraphLinksPanel();
    // The links from the player's point, in the order of graphLinkSortFunc.
    std::vector<FightGraphLink const*> getGraphLinks() const;
    void enableGraphLinkButtons();
    void onFightResults();
    void onOppNew(EventData const& payload);

    std::shared_ptr<GUILabel> const& getBigLabel() const { return bigLabel_; }
    std::shared_ptr<GUIWindow2> const& getWindow() const { return window_; }
    std::shared_ptr<GUILabel> const& getTextLabel() const { return textLabel_; }
    std::shared_ptr<GUIFrame> const& getLinksPanel() const { return linksPanel_; }
    float getResultTimer() const { return resultTimer_; }
    float getLinksTimer() const { return linksTimer_; }

    void setWidthAndHeight(int width, int height) override;
    void clientUpdate(float dt) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void closeAll_();
    void removeLinkButtons_();

    std::shared_ptr<GUILabel> bigLabel_;
    std::shared_ptr<GUIWindow2> window_;
    std::shared_ptr<GUILabel> textLabel_;
    std::shared_ptr<GUIFrame> linksPanel_;
    float resultTimer_ = 0;
    float linksTimer_ = 0;
};
