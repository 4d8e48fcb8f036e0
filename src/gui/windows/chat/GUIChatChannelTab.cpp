/*
 * Keeps the messages of each chat tab and builds the strip of tabs. A message goes into its tab's
 * own store; the chat panel gets the text at once if that tab is current, otherwise the tab may
 * count it as unread, and fillMessages later replays the store into the panel. The strip creates a
 * tab from a ChatTabData record, gives it a first channel to send to and turns the tabs back into
 * a saved value. The chat panel and the screen are reached through WindowsScreenPort and may be
 * null, which the code checks at each use.
 */
#include "gui/windows/chat/GUIChatChannelTab.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUITabSettingsPanel.h"
#include "messages/records/ChatRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ChatTemplates.h"
#include "templates/LoadedTemplates.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cstdio>

namespace {

constexpr char const* kPlusPicture = "static/data/gui/userInfo/plus.png";
constexpr char const* kGearNormal = "static/data/gui/chat/btn_gear_normal.png";
constexpr char const* kGearPressed = "static/data/gui/chat/btn_gear_pressed.png";
constexpr char const* kUnreadCircle = "static/data/gui/map/exclmGreenCircle.png";
constexpr engine::Color3B kCaptionColor{72, 45, 23};

// The first channel a tab of that mask may send to, in record order; 0 when
// none may.
int defaultChannel(int mask) {
    // The first match wins, so the order of the loaded records decides which channel a new tab
    // starts with.
    for (auto const& [id, channel] : Morvik::Templates::getLoadedChatChannels())
        if (chatChannelOffered(channel, mask)) return channel.get<"channel">();
    return 0;
}

} // namespace

// Maps the check named in a channel record to the user's current state, so the answer can change
// during play. A name not listed here passes.
bool chatChannelCheckPasses(std::string const& checkFunction) {
    UserVO const& user = World::sharedInstance().user();
    if (checkFunction == "checkTrade") return user.checkTrade(false);
    if (checkFunction == "checkClan") return user.checkClan();
    if (checkFunction == "checkParty") return user.checkParty();
    if (checkFunction == "checkRaid") return user.checkRaid();
    if (checkFunction == "checkPartySearch") return user.checkPartySearch(false);
    if (checkFunction == "checkMentor") return user.checkMentor();
    return true;
}

// A channel is offered when its check passes, it is not the "user" channel, it is not hidden in
// settings and the mask covers it.
bool chatChannelOffered(ChatChannel const& channel, int mask) {
    if (!chatChannelCheckPasses(channel.get<"checkFunction">())) return false;
    if (channel.get<"channel">() == Morvik::Templates::getLoadedEnum("chatChannel", "user"))
        return false;
    if (channel.get<"hideInSettings">()) return false;
    // Every bit of the channel must be in the mask. With mask 6, bit 4 gives 4 & ~6 = 0 and is
    // offered, while bit 1 leaves 1 and is refused. A channel with bit 0 fits any mask.
    return (channel.get<"bit">() & ~mask) == 0;
}

// ---- GUIChatChannelTab ------------------------------------------------------

std::shared_ptr<GUIChatChannelTab>
GUIChatChannelTab::chanelTabWithBody(std::shared_ptr<GUIWidget> body) {
    auto tab = Morvik::create<GUIChatChannelTab>(nullptr);
    if (body) tab->setBody(std::move(body));
    return tab;
}

GUIChatChannelTab::GUIChatChannelTab(std::shared_ptr<GUIWidget> body) : GUITab(std::move(body)) {}

GUIChatChannelTab::~GUIChatChannelTab() = default;

// The position is computed once from the tab's size at the time of the call. The circle is added
// before the label because the label is centred on the frame's size.
void GUIChatChannelTab::createUnreadFrame() {
    unreadFrame_ = GUIFrame::frameAuto();
    unreadFrame_->setLayout(GUIFrame::LayoutRow, 0);
    unreadFrame_->setLayoutAnchor(3);
    unreadFrame_->setIsPined(true);
    unreadFrame_->setPosition(int(getWidth() + XY(20)), int(getHeight() + XY(44)),
                              AnchorCenterX | AnchorCenterY);
    addWidget(unreadFrame_);
    unreadFrame_->addWidget(GUISprite::spriteWithName(kUnreadCircle));
    unreadLabel_ = GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 0, false);
    unreadLabel_->setIsPined(true);
    unreadLabel_->setPosition(unreadFrame_->getWidth() / 2, unreadFrame_->getHeight() / 2,
                              AnchorCenterX | AnchorCenterY);
    unreadLabel_->setColor({255, 255, 255});
    unreadFrame_->addWidget(unreadLabel_);
    setUnreadCount(0);
}

// Does nothing until createUnreadFrame has run. Zero hides the badge and empties its text.
void GUIChatChannelTab::setUnreadCount(int n) {
    if (!unreadFrame_) return;
    unreadFrame_->setIsVisible(n > 0);
    if (unreadLabel_) unreadLabel_->setString(n > 0 ? Utils::itoa(n) : std::string());
}

// Without a chat panel no tab is current, so messages are then only stored and counted.
bool GUIChatChannelTab::isCurrent_() const {
    auto const panel = WindowsScreenPort::chatPanel();
    return panel && panel->getCurrentTabId() == getId();
}

// Stores the message, trims the store, then either shows the message or refreshes the badge.
void GUIChatChannelTab::addMessage(std::shared_ptr<ChatMessage> const& message) {
    if (!message) return;
    bool const current = isCurrent_();
    messages_.push_back(message);
    // Only public messages addressed to the player count, and only while another tab is current
    // and this tab's settings ask for it.
    if (data_.getShowUnreadMessages() && !current && ChatVO::isMsgToMe(message->getTo()) &&
        !ChatVO::isPrivateMsg(*message))
        unreadMessageTimes_.insert(message->getMsgTime());
    bool dropped = false;
    // The message is added before the check, so one removal brings the store back to kMaxMessages.
    if (messages_.size() > kMaxMessages) {
        // The time of the dropped message goes too, so the badge does not count a message that can
        // no longer be read.
        if (!current) unreadMessageTimes_.erase(messages_.front()->getMsgTime());
        messages_.erase(messages_.begin());
        dropped = true;
    }
    if (current) {
        if (auto panel = WindowsScreenPort::chatPanel()) panel->addMessageText(message, dropped);
    } else {
        setUnreadCount(int(unreadMessageTimes_.size()));
    }
}

// The unread state is cleared even when there is no panel. The stored messages are passed on
// oldest first, and the panel is not cleared here.
void GUIChatChannelTab::fillMessages() {
    unreadMessageTimes_.clear();
    setUnreadCount(0);
    auto const panel = WindowsScreenPort::chatPanel();
    if (!panel) return;
    for (auto const& message : messages_) panel->addMessageText(message, false);
}

void GUIChatChannelTab::removeAllMessages() {
    messages_.clear();
    auto const panel = WindowsScreenPort::chatPanel();
    // The panel shows the text of the current tab, so removing another tab's messages must leave
    // it alone.
    if (panel && panel->getCurrentTabId() == getId()) panel->clearMessagesText();
}

void GUIChatChannelTab::showSettingsPanel(bool a, bool noDelete) {
    if (data_.getVitualMode()) return;
    auto self = std::dynamic_pointer_cast<GUIChatChannelTab>(this_widget());
    auto content = GUITabSettingsPanel::createTabSettingsPanel(self, a, noDelete);
    Gui::PopupParams params(10, content, self);
    params.sides = {Gui::SideTop};
    // The popup holds this callback, so a weak pointer keeps it from prolonging the tab's life; if
    // the tab is gone by the time of closing, nothing happens.
    std::weak_ptr<GUIChatChannelTab> weak = self;
    params.onClosed = [weak] {
        if (auto tab = weak.lock()) tab->setGearPressed(false);
    };
    params.detachKeyboard = true;
    auto const screen = WindowsScreenPort::current();
    // The gear looks pressed only if the popup really opened. Otherwise the normal gear is shown.
    setGearPressed(screen && screen->openPopup(params));
}

// Returns null when the body is not a frame or has too few children. The index must not be
// negative.
std::shared_ptr<GUIWidget> GUIChatChannelTab::bodyChild_(int index) const {
    auto const body = std::dynamic_pointer_cast<GUIFrame>(getBody());
    if (!body || index >= body->getWidgetCount()) return nullptr;
    return body->getWidgets()[std::size_t(index)];
}

// Shows one of the two gears: child 0 is the normal one, child 1 the pressed one. The flag is set
// last because setGearInVisible resets it.
void GUIChatChannelTab::setGearPressed(bool pressed) {
    if (getId() == kPlusTabId || data_.getVitualMode()) return;
    setGearInVisible();
    if (auto gear = bodyChild_(pressed ? 1 : 0)) gear->setIsVisible(true);
    isGearPressed_ = pressed;
}

void GUIChatChannelTab::setGearInVisible() {
    // These tabs have no gears: their child 0 is the plus picture or the caption, which would be
    // hidden without this check.
    if (getId() == kPlusTabId || data_.getVitualMode()) return;
    for (int i : {0, 1})
        if (auto gear = bodyChild_(i)) gear->setIsVisible(false);
    isGearPressed_ = false;
}

// ---- GUIChannelTabPanel -----------------------------------------------------

std::shared_ptr<GUIChannelTabPanel>
GUIChannelTabPanel::channelTabPanel(std::string const& unselected, std::string const& selected,
                                    int width, Button left, Button right, Button leftActive,
                                    Button rightActive) {
    return Morvik::create<GUIChannelTabPanel>(unselected, selected, width, std::move(left),
                                              std::move(right), std::move(leftActive),
                                              std::move(rightActive));
}

// The right buttons are the left pictures flipped, so no separate pictures are needed.
std::shared_ptr<GUIChannelTabPanel> GUIChannelTabPanel::channelTabPanelSmall(int width) {
    auto mirrored = [](char const* picture) {
        auto button = GUISpriteButton::buttonWithName(picture);
        button->setSpriteFlipX(true);
        return button;
    };
    constexpr char const* left = "static/data/gui/tabpanel/small_button_scroll_left.png";
    constexpr char const* leftActive =
        "static/data/gui/tabpanel/small_button_scroll_left_active.png";
    return channelTabPanel("static/data/gui/tilesets/tabpanel/small_unselect_",
                           "static/data/gui/tilesets/tabpanel/small_select_", width,
                           GUISpriteButton::buttonWithName(left), mirrored(left),
                           GUISpriteButton::buttonWithName(leftActive), mirrored(leftActive));
}

std::shared_ptr<GUIChatChannelTab>
GUIChannelTabPanel::tabToChannelTab(std::shared_ptr<GUITab> const& tab) {
    return std::dynamic_pointer_cast<GUIChatChannelTab>(tab);
}

std::string GUIChannelTabPanel::generateTabId() {
    char digits[40];
    // 17 significant digits tell any two different doubles apart, and the longest result fits
    // easily into 40 characters.
    std::snprintf(digits, sizeof digits, "%.*g", 17, Morvik::Network::Default::getTime());
    return std::string("chatTab#") + digits;
}

GUIChannelTabPanel::GUIChannelTabPanel(std::string const& unselected, std::string const& selected,
                                       int width, Button left, Button right, Button leftActive,
                                       Button rightActive)
    : GUITabPanel(unselected, selected, width, std::move(left), std::move(right),
                  std::move(leftActive), std::move(rightActive)) {}

GUIChannelTabPanel::~GUIChannelTabPanel() = default;

// Tabs made at the same time value would get equal ids, so a number is added until no tab has the
// id: the base, then base#2, then base#3.
std::string GUIChannelTabPanel::uniqueTabId_() {
    std::string const base = generateTabId();
    std::string id = base;
    for (int n = 2; tabByDataId(id); ++n) id = base + "#" + std::to_string(n);
    return id;
}

// Sets the same first tab and count again after tabs were added or removed. It acts on the strip
// of the current chat panel, which need not be this object.
void GUIChannelTabPanel::reapplyVisibleTabs_() {
    auto const panel = WindowsScreenPort::chatPanel();
    if (!panel) return;
    if (auto const& strip = panel->getChannelTabPanel())
        strip->setVisibleTabs(strip->getFirstVisible(), strip->getVisibleCount());
}

// A record without an id receives one here, and the caller sees it because the record is passed by
// reference. This must come before the record is handed to the tab.
std::shared_ptr<GUIChatChannelTab> GUIChannelTabPanel::addTab(ChatTabData& data, bool plusTab) {
    if (data.getId().empty()) data.setId(uniqueTabId_());
    auto body = GUIFrame::frame();
    body->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    body->setLayoutAnchor(3);
    body->setIsAutoHeight(true);
    if (plusTab) {
        body->addWidget(GUISprite::spriteWithName(kPlusPicture));
        body->setIsAutoWidth(true);
    } else {
        body->setWidth(tabWidth_);
        auto normal = GUISprite::spriteWithName(kGearNormal);
        auto pressed = GUISprite::spriteWithName(kGearPressed);
        // The caption gets what the gear leaves. With a tab width of 200, a gear 30 wide and
        // XY(10) equal to 10, that is 160.
        int const width = int(float(tabWidth_) - normal->getSpriteWidth() - XY(10));
        auto caption =
            GUILabel::labelWithString(Morvik::translate(data.getTitle()),
                                      "static/data/font/normal.fnt", width, 0, width != 0);
        caption->setColor(kCaptionColor);
        // The order of children matters: gears at 0 and 1, caption at 2, as bodyChild_ and
        // updateTabs expect. Both gears start hidden.
        if (!data.getVitualMode()) {
            body->addWidget(normal);
            body->addWidget(pressed);
            normal->setIsVisible(false);
            pressed->setIsVisible(false);
        }
        body->addWidget(caption);
    }
    auto tab = GUIChatChannelTab::chanelTabWithBody(body);
    tab->createUnreadFrame();
    tab->setData(data);
    tab->setSelectedChannel(0);
    // A tab with mask 0 or in virtual mode keeps channel 0.
    if (data.getMask() != 0 && !data.getVitualMode())
        tab->setSelectedChannel(defaultChannel(data.getMask()));
    // The counter also grows for the plus tab and is not lowered by removeTab, so an id is not
    // given again: if it stands at 3 and tab 1 is removed, the next tab still gets 3.
    GUITabPanel::addTab(tab, plusTab ? GUIChatChannelTab::kPlusTabId : addedTabCount_, false, 0);
    ++addedTabCount_;
    reapplyVisibleTabs_();
    return tab;
}

// Applies the rule of addTab again, for when the user's state has changed which channels pass
// their checks. Channels chosen by hand are lost.
void GUIChannelTabPanel::setAllTabsToDefaultSelectedChannel() {
    for (auto const& tab : getChatChannelTabs()) {
        if (tab->getData().getVitualMode()) continue;
        tab->setSelectedChannel(0);
        if (tab->getData().getMask() != 0)
            tab->setSelectedChannel(defaultChannel(tab->getData().getMask()));
    }
}

// Builds one entry per ordinary tab, keyed by its data id; two tabs with the same id would
// overwrite each other.
core::Amf GUIChannelTabPanel::savedTabs() const {
    core::Amf value;
    int order = 0;
    for (auto const& base : getTabs()) {
        // The index counts skipped tabs as well, so orders can have gaps: with a virtual tab
        // first, the next ordinary tab is saved with order 1.
        int const index = order++;
        auto const tab = tabToChannelTab(base);
        if (!tab || tab->getId() == GUIChatChannelTab::kPlusTabId) continue;
        ChatTabData const& data = tab->getData();
        if (data.getVitualMode()) continue;
        core::Amf::Vec sysOff;
        for (auto const& name : data.getSysOff()) sysOff.emplace_back(name);
        core::Amf& entry = value[data.getId()];
        entry["id"] = data.getId();
        entry["title"] = data.getTitle();
        entry["mask"] = data.getMask();
        entry["sysOff"] = core::Amf(sysOff);
        entry["showUnread"] = data.getShowUnreadMessages();
        entry["order"] = index;
    }
    return value;
}

// Copies the titles from the records into the captions, then saves all tabs. The save runs even if
// no caption was found.
void GUIChannelTabPanel::updateTabs() {
    for (auto const& tab : getChatChannelTabs()) {
        if (tab->getId() == GUIChatChannelTab::kPlusTabId || tab->getData().getVitualMode())
            continue;
        auto const body = std::dynamic_pointer_cast<GUIFrame>(tab->getBody());
        // The caption is child 2 only behind the two gears, hence the count check.
        if (body && body->getWidgetCount() > 2)
            if (auto caption = std::dynamic_pointer_cast<GUILabel>(body->getWidgets()[2]))
                caption->setString(tab->getData().getTitle());
    }
    World::sharedInstance().user().saveChatParams(savedTabs());
}

void GUIChannelTabPanel::removeTab(std::shared_ptr<GUIChatChannelTab> const& tab) {
    GUITabPanel::removeTab(tab);
    reapplyVisibleTabs_();
}

// All gears are hidden first, so at most one tab shows a gear. A null tab leaves them all hidden.
void GUIChannelTabPanel::setGearPressed(std::shared_ptr<GUIChatChannelTab> const& tab,
                                        bool pressed) {
    for (auto const& each : getChatChannelTabs()) each->setGearInVisible();
    if (tab) tab->setGearPressed(pressed);
}

// The first tab with that id is returned, or null, which is what ends the search in uniqueTabId_.
std::shared_ptr<GUIChatChannelTab> GUIChannelTabPanel::tabByDataId(std::string const& id) const {
    for (auto const& base : getTabs())
        if (auto tab = tabToChannelTab(base); tab && tab->getData().getId() == id) return tab;
    return nullptr;
}

// Tabs of other types are left out. The result is a separate vector, so a caller's loop does not
// depend on the strip's own list.
std::vector<std::shared_ptr<GUIChatChannelTab>> GUIChannelTabPanel::getChatChannelTabs() const {
    std::vector<std::shared_ptr<GUIChatChannelTab>> out;
    for (auto const& base : getTabs())
        if (auto tab = tabToChannelTab(base)) out.push_back(std::move(tab));
    return out;
}
