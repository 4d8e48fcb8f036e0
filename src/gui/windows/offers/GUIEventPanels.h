// The cards of the events pad: a world event's title and counters and, when
// expanded, its description with read-more, follow and quest buttons
// (GUIEventPanel), or the player's clan war (GUIClanWarEventPanel). A card's
// widget id is its event id (-1 for the clan war card); a tap on it asks the
// pad through Evt 376 {"panelId", "expanded"} to expand or collapse it, a
// frame later. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIClanWarEventCounter;
class GUIFrameButton;
class GUIListPanel;
class GUIRichTextView;
class GUISprite;

// Raised by a card, handled by the pad: {"panelId": int, "expanded": bool}.
constexpr int kEvtExpandEventPanel = 376;

class GUIBaseEventPanel : public GUIFrame {
public:
    enum Kind { EventKind = 0, ClanWarKind = 1 };

    void init_construct() override;

    virtual void updateData() {}
    virtual void checkContentSize();
    virtual void clearBars() {}
    virtual void setData(int id) { setId(id); }
    virtual void clearData() { setId(0); }
    virtual void setExpand(bool expand);

    int getPanelKind() const { return panelKind_; }
    void setPanelKind(int kind) { panelKind_ = kind; }
    bool getExpanded() const { return expanded_; }

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIRichTextView> const& getTitleView() const { return titleView_; }
    std::shared_ptr<GUIFrame> const& getCountersFrame() const { return countersFrame_; }
    std::shared_ptr<GUIFrame> const& getDetailsFrame() const { return detailsFrame_; }
    std::shared_ptr<GUIRichTextView> const& getReadMoreView() const { return readMoreView_; }
    std::shared_ptr<GUIRichTextView> const& getDescriptionView() const { return descriptionView_; }
    std::shared_ptr<GUISprite> const& getArrow() const { return arrow_; }

protected:
    // Fills the details frame, bottom-most first (its column stacks upward).
    virtual void fillDetails_();
    // Asks the pad to flip this card (any tap that is not a button's).
    void requestToggle_();

    std::shared_ptr<GUISprite> arrow_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIRichTextView> titleView_;
    std::shared_ptr<GUIFrame> countersFrame_;
    std::shared_ptr<GUIFrame> detailsFrame_;
    std::shared_ptr<GUIRichTextView> readMoreView_;
    std::shared_ptr<GUIWidget> separator_;
    std::shared_ptr<GUIRichTextView> descriptionView_;
    int panelKind_ = EventKind;
    bool expanded_ = false;
};

class GUIEventPanel : public GUIBaseEventPanel {
public:
    static std::shared_ptr<GUIEventPanel> panel() { return Morvik::create<GUIEventPanel>(); }
    ~GUIEventPanel() override;

    void updateData() override;
    void clearBars() override;
    void setData(int id) override;
    void clearData() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getTargetAreaId() const { return targetAreaId_; }
    int getEventTaskId() const { return eventTaskId_; }
    std::shared_ptr<GUIFrameButton> const& getFollowButton() const { return followButton_; }
    std::shared_ptr<GUIFrameButton> const& getStopButton() const { return stopButton_; }
    std::shared_ptr<GUIFrameButton> const& getQuestButton() const { return questButton_; }

protected:
    void fillDetails_() override;

private:
    // The next area on the cheapest way (fewest links) to one of the event's
    // calendar areas; 0 without a way or map coordinates.
    int findTargetArea_() const;
    void updateButtons_(int calendarAreas);

    std::shared_ptr<GUIFrameButton> followButton_;
    std::shared_ptr<GUIFrameButton> stopButton_;
    std::shared_ptr<GUIFrameButton> questButton_;
    int targetAreaId_ = 0;
    int eventTaskId_ = 0;
};

class GUIClanWarEventPanel : public GUIBaseEventPanel {
public:
    static std::shared_ptr<GUIClanWarEventPanel> panel() {
        return Morvik::create<GUIClanWarEventPanel>();
    }
    ~GUIClanWarEventPanel() override;

    void updateData() override;
    void clearBars() override;
    void setData(int id) override;
    void clearData() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIClanWarEventCounter> const& getCounter() const { return counter_; }

private:
    std::shared_ptr<GUIClanWarEventCounter> counter_;
};
