/*
 * Builds the entries for calendar events and the page with the list meant to hold them. eventFrame
 * creates the widget and then calls setData, which stores the event's id and areas, looks up its
 * group and writes title, levels and status into the labels. The group pointer may be null, and
 * the methods that read the member each allow for that. Pushes on the button come back to the
 * frame, while the frame's own go to the delegate given at creation. GUIEventsPage sets up the
 * list and resizes it along with itself, adding no entries of its own.
 */
#include "gui/windows/map/GUIEventsPage.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/map/MapSidePage.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr char const* evFont = "static/data/font/normal.fnt";
using MapSidePage::setPanel;
} // namespace

// ---- The frame ----

std::shared_ptr<GUIEventFrame> GUIEventFrame::eventFrame(GUIWidget* delegate,
                                                         CalendarItem const& item) {
    auto frame = Morvik::create<GUIEventFrame>(delegate);
    // Has to follow creation, because setData writes to labels that init_construct makes.
    frame->setData(item);
    return frame;
}

GUIEventFrame::GUIEventFrame(GUIWidget* delegate) : delegate_(delegate) {}

GUIEventFrame::~GUIEventFrame() = default;

void GUIEventFrame::init_construct() {
    GUIFrame::init_construct();
    setWidth(xy(520 - 20));
    setIsTransparent(true);
    // Also draws the ordinary panel, so the frame has a background before anything is chosen.
    setIsSelected(false);
    setClientMargin(xy(20), xy(10), xy(20), xy(10));
    auto button = Gui::Default::Button::createThinButtonFrameH44(Morvik::translate("Подробнее"));
    button->setDelegate(this, 0);
    detailsButton_ = button;
    int const w = getClientWidth();
    // The placeholder texts stay when the event's group is unknown.
    eventTitleLabel_ = GUILabel::labelWithString("Undefine", evFont, w, 0, false);
    levelsLabel_ = GUILabel::labelWithString("Levels: ", evFont, 0, 0, true);
    statusLabel_ = GUILabel::labelWithString("", evFont, 0, 0, true);
    for (auto const& label : {eventTitleLabel_, levelsLabel_, statusLabel_})
        label->setColor(Gui::Default::Color("dark"));
    auto texts = GUIFrame::frame(w, 0);
    texts->setIsAutoHeight(true);
    texts->setLayout(LayoutColumn, 0);
    texts->setLayoutAnchor(AnchorLeft | AnchorTop);
    // A column stacks its first child lowest: the title on top, the status at the bottom.
    texts->addWidget(statusLabel_);
    texts->addWidget(levelsLabel_);
    texts->addWidget(eventTitleLabel_);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // The texts above the button.
    addWidget(detailsButton_);
    addWidget(texts);
    setDelegate(delegate_, 0);
}

void GUIEventFrame::setData(CalendarItem const& item) {
    // Stays true when the group is unknown, because the return below comes before the item's own
    // value is read; such an event counts as running.
    isInProgress_ = true;
    // Emptied so that the areas of an earlier item do not linger when the frame is given another.
    eventAreas_.clear();
    for (auto const& [areaId, value] : item.get<"areas">()) eventAreas_[areaId] = value;
    eventId_ = item.get<"id">();
    eventGroup_ = World::sharedInstance().getEventGroupById(eventId_);
    if (!eventGroup_) return;
    levelsLabel_->setString(getLevelsString(*eventGroup_));
    eventTitleLabel_->setString(eventGroup_->getTitle());
    // The colour reflects the player's level at this moment; a later change of level shows after
    // another setData. eventGroup_ must already be assigned, since availableForHero answers true
    // without a group.
    eventTitleLabel_->setColor(Gui::Default::Color(availableForHero() ? "green" : "brown"));
    isInProgress_ = item.get<"inProgress">();
    // The item's "next" is measured against the clock of getTime: if it lies 3600 ahead, 3600 goes
    // to secondsToStr. Subtracting in double and clamping keeps a far-off time from overflowing
    // int. The text is made once per call and does not count down by itself.
    double const seconds = double(item.get<"next">()) - Morvik::Network::Default::getTime();
    std::string const left = Utils::secondsToStr(Utils::toIntClamped(seconds), true, 2);
    if (isInProgress_) {
        statusLabel_->setColor(Gui::Default::Color("green"));
        statusLabel_->setString(Morvik::translate("Активно"));
    } else {
        statusLabel_->setColor(Gui::Default::Color("dark"));
        statusLabel_->setString(Morvik::format(Morvik::translate("До старта %s"), left));
    }
}

void GUIEventFrame::setIsSelected(bool selected) {
    isSelected_ = selected;
    setPanel(*this, selected ? MapSidePage::kChosenPanel : MapSidePage::kPanel);
}

std::string GUIEventFrame::getLevelsString(EventGroup const& group) {
    // A bound of 0 means no limit on that side: 10 and 20 give "10-20", 10 and 0 give "с 10", 0
    // and 20 give "до 20", and two zeros give "все". The values are held as long to match %ld.
    long const min = group.getMinLevel();
    long const max = group.getMaxLevel();
    std::string range;
    if (min != 0 && max != 0)
        range = Morvik::format("%ld-%ld", min, max);
    else if (min != 0)
        range = Morvik::format(Morvik::translate("с") + " %ld", min);
    else if (max != 0)
        range = Morvik::format(Morvik::translate("до") + " %ld", max);
    else
        range = Morvik::translate("все");
    return Morvik::translate("Уровни") + ": " + range;
}

bool GUIEventFrame::availableForHero() const {
    if (!eventGroup_) return true;
    int const level = World::sharedInstance().user().getLevel();
    int const min = eventGroup_->getMinLevel();
    int const max = eventGroup_->getMaxLevel();
    // Both ends are included, and 0 lifts a limit: with a min of 10 and a max of 0, level 9 fails
    // while 10 and 50 pass.
    return (min == 0 || level >= min) && (max == 0 || level <= max);
}

// The page's address comes from the group, so for an unknown event the button does nothing.
void GUIEventFrame::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    // A push on the frame itself is its delegate's (the map chooses it).
    if (evt == EvtWidgetPush && sender == detailsButton_.get() && eventGroup_) {
        // The web window opens only https pages on a game host.
        WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Событие"),
                                                          eventGroup_->getInfoUrl(), true, true);
    }
    (void)tag;
    (void)param;
}

// ---- The page ----

GUIEventsPage::GUIEventsPage(std::string const& iconName, std::string const& title,
                             engine::Size size)
    : GUIPropertyPage(iconName, title), size_(size) {}

GUIEventsPage::~GUIEventsPage() = default;

void GUIEventsPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setWidthAndHeight(int(size_.width), int(size_.height));
    // refreshHeight writes to this list directly, so the page must be constructed before its
    // height is changed.
    itemsList_ = MapSidePage::addList(*this);
    setPanel(*this);
}

void GUIEventsPage::refreshHeight(int height) {
    setHeight(height);
    itemsList_->setHeight(height);
}
