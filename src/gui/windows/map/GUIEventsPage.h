// GUIEventsPage and GUIEventFrame: the first page of the world map's side
// panel ("События"), the player's calendar of world events. A frame shows one
// calendar item: the event's title (green when it suits the player's level),
// its level range, "Активно" or the time until it starts, and a "Подробнее"
// button opening the event's page in the web window. The map window builds
// the frames on the page's list, chooses one and plants its flags. GL thread.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <map>
#include <memory>
#include <string>

class CalendarItem;
class EventGroup;
class GUILabel;
class GUIListPanel;

class GUIEventFrame : public GUIFrame {
public:
    // A frame whose own actions (a push on it) go to the delegate, filled
    // with the item.
    static std::shared_ptr<GUIEventFrame> eventFrame(GUIWidget* delegate, CalendarItem const& item);
    explicit GUIEventFrame(GUIWidget* delegate);
    ~GUIEventFrame() override;
    void init_construct() override;

    void setData(CalendarItem const& item);
    // The chosen look; the widget's own selected flag is left alone.
    void setIsSelected(bool selected) override;
    bool getIsSelected() const { return isSelected_; }
    // The item's areas, their ids as keys in ascending order.
    std::map<int, int> const& getEventAreas() const { return eventAreas_; }
    static std::string getLevelsString(EventGroup const& group);
    bool availableForHero() const;
    int getEventId() const { return eventId_; }
    bool getIsInProgress() const { return isInProgress_; }

    std::shared_ptr<GUILabel> const& getEventTitleLabel() const { return eventTitleLabel_; }
    std::shared_ptr<GUILabel> const& getLevelsLabel() const { return levelsLabel_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return statusLabel_; }
    std::shared_ptr<GUIWidget> const& getDetailsButton() const { return detailsButton_; }

    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    GUIWidget* delegate_;
    std::shared_ptr<GUILabel> eventTitleLabel_, levelsLabel_, statusLabel_;
    std::shared_ptr<GUIWidget> detailsButton_;
    int eventId_ = 0;
    std::map<int, int> eventAreas_;
    bool isSelected_ = false;
    bool isInProgress_ = true;
    EventGroup const* eventGroup_ = nullptr;
};

class GUIEventsPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIEventsPage>
    create(std::string const& iconName, std::string const& title, engine::Size const& size) {
        return Morvik::create<GUIEventsPage>(iconName, title, size);
    }
    GUIEventsPage(std::string const& iconName, std::string const& title, engine::Size size);
    ~GUIEventsPage() override;
    void init_construct() override;

    std::shared_ptr<GUIListPanel> const& getItemsList() const { return itemsList_; }

    void refreshHeight(int height) override;
    void onLoad() override {}
    void onUnload() override {}

private:
    engine::Size size_;
    std::shared_ptr<GUIListPanel> itemsList_;
};
