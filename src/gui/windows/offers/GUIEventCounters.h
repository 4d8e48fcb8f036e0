// The counters of an event card on the events pad: one figure of a world
// event each (a progress towards a goal, the balance of two sides, the time
// left, a line of text) read from the player's active event and the event's
// counter template, or the player's clan war. Each has a compact form for a
// collapsed card and a full one for an expanded card (setExpand). The card
// rebuilds its counters whenever it refreshes, so only the time and clan war
// counters follow anything after construction. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class EventCounter;
class GUILabel;
class GUIProgressBar;
class GUIRichTextView;
class GUILazySprite;

class GUIBaseEventCounter : public GUIFrame {
public:
    GUIBaseEventCounter(int eventId, EventCounter const* counter, int width);
    void init_construct() override;
    virtual void setExpand(bool expand) { expand_ = expand; }
    bool getExpand() const { return expand_; }

protected:
    bool expand_ = false;
    int eventId_;
    EventCounter const* counter_;
};

// The bar's percentage, with the share clamped to [0, 1]: value / max, 0
// for a max of 0 or less.
int eventCounterPercent(long long value, long long max);
// The left side's share of a balance: 0.5 for 0 against 0.
double eventBalanceShare(int left, int right);

// "title: value/max" above a big (expanded) or small (collapsed) bar.
class GUIProgressEventCounter : public GUIBaseEventCounter {
public:
    static std::shared_ptr<GUIProgressEventCounter>
    progressEventCounter(int eventId, EventCounter const* counter, int width);
    using GUIBaseEventCounter::GUIBaseEventCounter;
    void init_construct() override;
    void setExpand(bool expand) override;
    std::shared_ptr<GUIRichTextView> const& getTextView() const { return text_; }
    std::shared_ptr<GUIProgressBar> const& getBigBar() const { return bigBar_; }
    std::shared_ptr<GUIProgressBar> const& getSmallBar() const { return smallBar_; }

private:
    std::shared_ptr<GUIRichTextView> text_;
    std::shared_ptr<GUIProgressBar> bigBar_;
    std::shared_ptr<GUIProgressBar> smallBar_;
};

// Title, a red and blue bar (the blue fill is the left side's share) and
// the two sides' labelled numbers.
class GUIBalanceEventCounter : public GUIBaseEventCounter {
public:
    static std::shared_ptr<GUIBalanceEventCounter>
    balanceEventCounter(int eventId, EventCounter const* counter, int width);
    using GUIBaseEventCounter::GUIBaseEventCounter;
    void init_construct() override;
    void setExpand(bool expand) override;
    std::shared_ptr<GUIProgressBar> const& getBigBar() const { return bigBar_; }
    std::shared_ptr<GUIProgressBar> const& getSmallBar() const { return smallBar_; }
    std::shared_ptr<GUIRichTextView> const& getLeftView() const { return left_; }
    std::shared_ptr<GUIRichTextView> const& getRightView() const { return right_; }

private:
    std::shared_ptr<GUIProgressBar> bigBar_;
    std::shared_ptr<GUIProgressBar> smallBar_;
    std::shared_ptr<GUIRichTextView> left_;
    std::shared_ptr<GUIRichTextView> right_;
};

// "title:" and the time to the event's end, beside it when collapsed and
// large below it when expanded; relabelled only when the second changes.
class GUITimeEventCounter : public GUIBaseEventCounter {
public:
    static std::shared_ptr<GUITimeEventCounter>
    timeEventCounter(int eventId, EventCounter const* counter, int width);
    using GUIBaseEventCounter::GUIBaseEventCounter;
    void init_construct() override;
    void setExpand(bool expand) override;
    void clientUpdate(float dt) override;
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }

private:
    void updateTimer_(bool force);

    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUILabel> timeLabel_;
    double finishTime_ = 0;
    int shown_ = 0;
};

// The template's title, bold when expanded; empty until the first setExpand.
class GUITextEventCounter : public GUIBaseEventCounter {
public:
    static std::shared_ptr<GUITextEventCounter>
    textEventCounter(int eventId, EventCounter const* counter, int width);
    using GUIBaseEventCounter::GUIBaseEventCounter;
    void init_construct() override;
    void setExpand(bool expand) override;
    std::shared_ptr<GUIRichTextView> const& getTextView() const { return text_; }

private:
    std::shared_ptr<GUIRichTextView> text_;
    std::string title_;
};

// The clan's instance attributes that have an icon: icon and value, by code.
class GUIClanWarAttrsPlank : public GUIFrame {
public:
    static std::shared_ptr<GUIClanWarAttrsPlank> clanWarAttrsPlank() {
        return Morvik::create<GUIClanWarAttrsPlank>();
    }
    void init_construct() override;
    void refresh();
};

// The player's clan war: the two clans, their scores against the win score,
// the clan's instance attributes, the war's state and the time to its start
// or end. Collapsed it shows only the scores, and those only once the war is
// on. Follows Evt 384 (scores) and 385 (instance attributes).
class GUIClanWarEventCounter : public GUIBaseEventCounter {
public:
    static std::shared_ptr<GUIClanWarEventCounter> clanWarEventCounter(int width) {
        return Morvik::create<GUIClanWarEventCounter>(width);
    }
    explicit GUIClanWarEventCounter(int width);
    ~GUIClanWarEventCounter() override;
    void init_construct() override;
    void setExpand(bool expand) override;
    void clientUpdate(float dt) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    void updateCounter();
    void setScores();
    void refreshIcons();
    void setAttrs();
    // The win score of the higher of the two clans' levels; 0 without one.
    static int getWinScore();

    std::shared_ptr<GUILabel> const& getOwnScore() const { return ownScore_; }
    std::shared_ptr<GUILabel> const& getOppScore() const { return oppScore_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return statusLabel_; }
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    std::shared_ptr<GUILabel> const& getOppTitle() const { return oppTitle_; }
    std::shared_ptr<GUIFrame> const& getClansRow() const { return clansRow_; }
    std::shared_ptr<GUIFrame> const& getScoresRow() const { return scoresRow_; }

private:
    void updateTimer_(bool force);
    void placeRows_();

    std::shared_ptr<GUIFrame> clansRow_;
    std::shared_ptr<GUILazySprite> ownEmblem_;
    std::shared_ptr<GUILazySprite> oppEmblem_;
    std::shared_ptr<GUILabel> ownTitle_;
    std::shared_ptr<GUILabel> oppTitle_;
    std::shared_ptr<GUIFrame> scoresRow_;
    std::shared_ptr<GUILabel> ownScore_;
    std::shared_ptr<GUILabel> oppScore_;
    std::shared_ptr<GUIClanWarAttrsPlank> plank_;
    std::shared_ptr<GUILabel> statusLabel_;
    std::shared_ptr<GUILabel> timeLabel_;
    int shown_ = 0;
};
