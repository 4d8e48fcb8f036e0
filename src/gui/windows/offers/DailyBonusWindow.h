// Modules::Bonus::DailyBonusWindow ("dailyBonusWindow"): the daily gift
// calendar: the days of the gift cycle as a strip of blocks (the days taken
// checked, today's with a picture of its own), today's reward, and
// "Забрать бонус", which takes the gift and closes the window. While it is
// due it holds back the money offer: a delayed Evt 227 closes the offer
// window and is raised again, undelayed, whenever this window closes. Over
// the dimmed main GUI, rebuilt at every opening. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "gui/toolkit/GUIWindow2.h"

#include <boost/optional.hpp>

#include <memory>
#include <string>
#include <vector>

class DailyBonus;
class GUIFrameButton;
class GUIListPanel;

namespace Modules::Bonus {

class DailyBonusWindow : public GUIWindow2 {
public:
    // One block of the strip as built.
    struct Day {
        int order = 0;
        std::string picture;
        bool taken = false;
    };

    DailyBonusWindow();
    ~DailyBonusWindow() override;
    void init_construct() override;

    // Opens the window; nothing when it is open already.
    void onDailyBonus();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void clear();

    std::shared_ptr<GUIFrame> const& getMainFrame() const { return mainFrame_; }
    std::shared_ptr<GUIFrameButton> const& getTakeButton() const { return takeButton_; }
    std::shared_ptr<GUIListPanel> const& getStrip() const { return strip_; }
    std::shared_ptr<GUIWidget> const& getCurrentDayBlock() const { return currentBlock_; }
    std::vector<Day> const& getDays() const { return days_; }
    boost::optional<EventData> const& getDeferredOffer() const { return deferredOffer_; }

private:
    void setupWidgets();
    // Fills the strip; today's day, or null, and its block.
    DailyBonus const* setupDays(GUIListPanel& list, std::shared_ptr<GUIWidget>& currentBlock);
    void setupDay(GUIListPanel& list, DailyBonus const& day, std::string const& state, bool taken,
                  bool last);
    void setupDecor(std::shared_ptr<GUIFrame> const& mainFrame);
    // The day's money or item, or null for a day without a reward.
    std::shared_ptr<GUIWidget> makeReward_(DailyBonus const& day);

    std::shared_ptr<GUIFrame> mainFrame_;
    std::shared_ptr<GUIFrameButton> takeButton_;
    std::shared_ptr<GUIListPanel> strip_;
    std::shared_ptr<GUIWidget> currentBlock_;
    std::vector<Day> days_;
    // Never emptied: every later closing raises it again.
    boost::optional<EventData> deferredOffer_;
};

} // namespace Modules::Bonus
