// The chat panel's construction, layout, players tabs, keyboard, opening and
// frame. Sending, the action handler and the tabs' maintenance are in
// GUIChatPanelSend.cpp.
#include "gui/windows/chat/GUIChatPanel.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "network/commands/GameCommands.h"
#include "templates/ChatTemplates.h"
#include "templates/LoadedTemplates.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>

namespace {

constexpr char const* kNormalFont = "static/data/font/normal.fnt";
constexpr char const* kSeparator = "static/data/gui/separators/vertical_yellow.png";
constexpr char const* kBackground = "static/data/gui/chatMainBg.png";
constexpr engine::Color3B kUsersTabColor{72, 45, 23};

// Posts an event to the shared model through its queue; setChatHeight dispatches its event
// directly instead.
void schedule(Evt evt, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(evt, data);
}

} // namespace

// Width of the row with the channel icons and the edit field. createChatInputPanel replaces this
// default when it has to stretch the background; as a static it is shared by all panels.
int GUIChatPanel::inputRowWidth = 665;

GUIChatPanel::GUIChatPanel(int width, int height) : GUIFrame(width, height) {}

GUIChatPanel::~GUIChatPanel() = default;

// Builds the panel in dependent steps: the input panel comes before the areas that sit on top of
// it, refreshChat before the players tabs that take their height from it, and the event listeners
// after the widgets.
void GUIChatPanel::init_construct() {
    GUIFrame::init_construct();
    setModuleName("chat");
    setIsMoveTopSelected(true);
    setIsTransparent(false);
    // The panel starts closed and hidden; setState schedules its opening.
    unsetBits(FlagOpen);
    setIsVisible(false);
    messageSpacing_ = int(XY(30));
    usersAreaWidth_ = int(XY(920));

    auto const tabsSkin = Tileset::tilesetWithPattern(0, "static/data/gui/chatTabsBackground_", 8);
    // Without the skin the strip has zero height, and refreshChat then gives that space to the
    // messages.
    tabsBackground_ = GUIFrame::frame(getWidth(), tabsSkin ? tabsSkin->getTilesetHeight() : 0);
    if (tabsSkin) tabsBackground_->addTileset(tabsSkin);
    tabsBackground_->setLayout(LayoutRow, 0);
    tabsBackground_->setLayoutAnchor(10);
    tabsBackground_->setClientMargin(0, 0, usersAreaWidth_, 0);

    // Read once here; stateHeight_ and setState return to this height outside a fight.
    normalChatHeight_ = MorvikPlatforms::getChatHeight();

    int const clientWidth = getWidth();
    channelTabPanel_ = GUIChannelTabPanel::channelTabPanelSmall(int(clientWidth - XY(10)));
    tabsRightMargin_ = usersAreaWidth_;
    channelTabPanel_->setButtonOffset(0, tabsRightMargin_);
    // Makes five tabs fit to the left of the players area, with a cap on the width. If XY left
    // numbers unchanged, a panel 2000 wide would give (2000 - 920 - 80) / 5 = 200 per tab, and one
    // 3000 wide would give 420, cut to 300.
    channelTabPanel_->setTabWidth(
        std::min(int(XY(300)), int((float(clientWidth) - float(usersAreaWidth_) - XY(80)) / 5)));
    channelTabPanel_->setDelegate(this, 0);
    channelTabPanel_->setIsTransparent(true);

    staffFrame_ = GUIFrame::frameAuto();
    staffFrame_->setLayout(LayoutRow, 0);
    staffFrame_->setLayoutAnchor(AnchorRight | AnchorTop);

    usersTabPanel_ = GUITabPanel::tabPanelSmall(usersAreaWidth_, false);
    usersTabPanel_->setButtonOffset(0, 0);
    usersTabPanel_->setDelegate(this, 0);

    // Must precede the players area below, whose position is read from the input panel's height.
    createChatInputPanel();

    messagesArea_ = GUIFrame::frame();
    usersArea_ = GUIFrame::frameAuto();
    usersArea_->setLayout(LayoutRow, 0);
    usersArea_->setLayoutAnchor(6);
    usersArea_->setPosition(getWidth(), inputPanel_->getHeight(), AnchorRight | AnchorBottom);
    usersHolder_ = GUIFrame::frameAuto();
    usersHolder_->setLayout(LayoutRow, 0);
    usersHolder_->setLayoutAnchor(6);
    usersArea_->addWidget(usersHolder_);

    leftSeparator_ = GUISeparator::createWithImage(kSeparator, 0, true);
    leftSeparator_->setPosition(int(XY(136)), 0, AnchorLeft | AnchorBottom);
    usersSeparator_ = GUISeparator::createWithImage(kSeparator, 0, true);
    usersSeparator_->setPosition(getWidth() - usersAreaWidth_, 0, AnchorLeft | AnchorBottom);

    addWidget(tabsBackground_, 1);
    addWidget(channelTabPanel_, 2);
    addWidget(usersTabPanel_, 2);
    addWidget(staffFrame_, 3);
    addWidget(messagesArea_, 0);
    addWidget(usersArea_, 5);
    addWidget(leftSeparator_, 5);
    addWidget(usersSeparator_, 5);
    if (auto skin = Tileset::tilesetWithBody(0, kBackground, 8)) addTileset(skin);

    messageList_ = GUIListPanel::listPanel(false, false);
    // The list sticks to its end, which refreshChat checks again after each resize.
    messageList_->setStickMode(GUIListPanel::StickEnd);
    messageList_->setIsPined(true);
    messageList_->setListSpace(0);
    messageList_->setLowShadow(nullptr, nullptr);
    messageList_->setHighShadow(nullptr, nullptr);
    if (auto skin = Tileset::tilesetWithBody(0, kBackground, 8)) messageList_->addTileset(skin);
    addWidget(messageList_, 4);

    // Forced, so that the layout runs whatever offset is remembered; it also sets messagesHeight_,
    // which addUsersTab uses for the new lists.
    refreshChat(0, true);
    // The nearby players' tab is made first because removeUsersTab and checkOtherTabs fall back to
    // it.
    addUsersTab(Morvik::translate(std::string("Рядом")), GUIChatUsersList::Nearby, true);
    // Forced, because the remembered hide-names flag may already equal the player's and the call
    // would then do nothing.
    checkOtherTabs(true);

    auto const& model = Model::sharedInstance();
    for (int evt : {212, 382, 190, 191, 297, 305}) model->addEventListener(Evt(evt), this);
    // The fight model may be absent, in which case the panel goes without its events.
    if (auto const& fight = FightModel::shared())
        for (int evt : {34, 35}) fight->addEventListener(Evt(evt), this);
    // Installed last, so code that reaches the panel through the port finds its widgets built.
    ChatPanelPort::install(std::dynamic_pointer_cast<GUIChatPanel>(this_widget()));
}

// Builds the input panel from left to right: clock, channel icons with the edit field, filter
// button, minimize button. The field's row gets its width last, from what the other parts leave.
void GUIChatPanel::createChatInputPanel() {
    inputBackground_ = GUISprite::spriteWithName("static/data/gui/chat/buttons/chatBgPanel2.png");
    float scale = 1;
    float const backgroundWidth = inputBackground_->getSpriteWidth();
    // The background is stretched but not shrunk, and a zero width is kept out of the division. A
    // panel 1500 wide over a picture 1000 wide gives a scale of 1.5.
    if (backgroundWidth > 0 && backgroundWidth < float(getWidth())) {
        scale = float(getWidth()) / backgroundWidth;
        inputBackground_->setScaleX(scale);
        inputBackground_->setIsPined(true);
    }
    inputPanel_ = GUIFrame::frame(getWidth(), int(inputBackground_->getSpriteHeight()));
    inputPanel_->setIsTransparent(false);
    inputPanel_->addWidget(inputBackground_, -1);

    auto clockColumn = GUIFrame::frame();
    clockColumn->setLayout(LayoutRow, int(XY(10)));
    clockColumn->setLayoutAnchor(3);
    clockColumn->setIsAutoHeight(true);
    clockColumn->setWidth(int(XY(136)));
    clockLabel_ = GUILabel::labelWithString("", "static/data/font/large.fnt", 0, 1, false);
    clockLabel_->setColor(Gui::Default::Color("standart"));
    clockColumn->addWidget(clockLabel_);

    editRow_ = GUIFrame::frame();
    editRow_->setLayout(LayoutRow, int(XY(6)));
    editRow_->setLayoutAnchor(3);
    editRow_->setIsAutoHeight(true);

    channelIconsFrame_ = GUIFrame::frameAuto();
    channelIconsFrame_->setLayout(LayoutRow, 0);
    channelIconsFrame_->setLayoutAnchor(3);
    // Each loaded channel gets two hidden frames, a plain and a selected picture, kept as a pair
    // under the channel's number.
    for (auto const& [id, channel] : Morvik::Templates::getLoadedChatChannels()) {
        std::string const base = "static/data/gui/chat/channels/chatChannelIcon" +
                                 std::to_string(channel.get<"iconType">());
        auto icon = [&](std::string const& picture) {
            auto frame = GUIFrame::frame();
            frame->setLayout(LayoutRow, 0);
            frame->setLayoutAnchor(3);
            auto sprite = GUISprite::spriteWithName(picture);
            frame->addWidget(sprite);
            // The frame is larger than its picture: a sprite of 20 by 20 gets a frame of 50 by 60.
            frame->setWidthAndHeight(int(sprite->getSpriteWidth() * 2.5f),
                                     int(sprite->getSpriteHeight() * 3));
            frame->setIsVisible(false);
            channelIconsFrame_->addWidget(frame);
            return frame;
        };
        auto normal = icon(base + ".png");
        auto selected = icon(base + "s.png");
        // Only the plain picture reports to the panel; its widget id is the channel number, so the
        // handler can tell which channel was pressed.
        normal->setDelegate(this, TagChannelIcon);
        normal->setId(channel.get<"channel">());
        channelIcons_[channel.get<"channel">()] = {normal, selected};
    }

    chatEdit_ = GUITextEdit::textEdit(
        {XY(840), XY(72)}, false,
        TextDecoration(true, "static/data/font/large_bold.fnt", Gui::Default::Color("standart")),
        true);
    chatEdit_->setCleaningMode(false);
    chatEdit_->setDelegate(this, 0);
    chatEdit_->setIsTransparent(true);
    chatEdit_->setLayoutAnchor(2);
    chatEdit_->setMaximumNumberOfCharacters(kMaxMessageLength);
    if (auto skin = Tileset::tilesetWithPattern(
            1, "static/data/gui/tilesets/general/edit_fields/edit_chat_", 8))
        chatEdit_->setNormalTileset(skin);
    chatEdit_->setChatMode(true);
    editRow_->addWidget(channelIconsFrame_);
    editRow_->addWidget(chatEdit_);

    usersFilterButton_ =
        GUISpriteButton::buttonWithName("static/data/gui/chat/buttons/settingsButtonUnpressed.png");
    usersFilterButton_->setDelegate(this, 0);
    // The wrapper takes the button's own size, so the row can align it like its neighbours.
    auto filterFrame = GUIFrame::frame(int(usersFilterButton_->getSpriteWidth()),
                                       int(usersFilterButton_->getSpriteHeight()));
    filterFrame->setLayout(LayoutRow, 0);
    filterFrame->setLayoutAnchor(3);
    filterFrame->addWidget(usersFilterButton_);

    minimizeHolder_ = GUIFrame::frameAuto();
    minimizeHolder_->setLayout(LayoutRow, 0);
    minimizeHolder_->setLayoutAnchor(3);
    minimizeHolder_->setClientMargin(0, 0, 0, int(XY(4)));
    auto minimizeFrame = GUIFrame::frameAuto();
    minimizeFrame->setLayout(LayoutRow, 0);
    minimizeFrame->setLayoutAnchor(3);
    minimizeFrame->setClientMargin(0, int(XY(4)), 0, 0);
    minimizeButton_ =
        GUISpriteButton::buttonWithName("static/data/gui/chat/buttons/minimizeButtonBg.png");
    minimizeButton_->setDelegate(this, 0);
    minimizeFrame->addWidget(minimizeButton_);
    minimizeIcon_ = GUISprite::spriteWithName("static/data/gui/chat/buttons/minimizeIcon_05.png");
    minimizeIcon_->setIsPined(true);
    // The centre is taken from the frame's automatic size, so the button has to be in the frame
    // already.
    minimizeIcon_->setPosition(minimizeFrame->getWidth() / 2, minimizeFrame->getHeight() / 2,
                               AnchorCenterX | AnchorCenterY);
    minimizeFrame->addWidget(minimizeIcon_, 1);
    minimizeHolder_->addWidget(minimizeFrame);

    // A scale other than 1 means the panel is wider than the picture, so the default row width no
    // longer fits. For example, a panel of 1920 with a clock of 136, a filter button of 60, gaps
    // of 24 in all and a minimize part of 50 leaves 1650 for the row.
    if (scale != 1) {
        inputRowWidth = int(float(getWidth()) - float(clockColumn->getWidth()) -
                            usersFilterButton_->getSpriteWidth() - 4 * XY(6)) -
                        minimizeHolder_->getWidth();
    }
    editRow_->setWidth(inputRowWidth);

    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, int(XY(6)));
    row->setLayoutAnchor(6);
    row->setPosition(0, inputPanel_->getHeight() / 2, AnchorLeft | AnchorCenterY);
    row->addWidget(clockColumn);
    row->addWidget(editRow_);
    row->addWidget(filterFrame);
    row->addWidget(minimizeHolder_);
    inputPanel_->addWidget(row);

    auto separator = GUISeparator::createWithImage(kSeparator, inputPanel_->getHeight(), true);
    separator->setPosition(int(XY(136)), inputPanel_->getHeight() / 2,
                           AnchorCenterX | AnchorCenterY);
    separator->setIsPined(true);
    inputPanel_->addWidget(separator, 2);
    addWidget(inputPanel_, 50);
    // Comes last because it needs the edit field created above.
    checkFlagEnabled();
}

// ---- Layout -----------------------------------------------------------------

void GUIChatPanel::refreshChat(int keyboardOffset, bool force) {
    // clientUpdate calls this every frame while the keyboard is open, so an unchanged offset ends
    // here. Callers that changed the panel's height or its parts must pass force.
    if (keyboardOffset == lastKeyboardOffset_ && !force) return;
    lastKeyboardOffset_ = keyboardOffset;
    int const H = getHeight();
    int const inputH = inputPanel_ ? inputPanel_->getHeight() : 0;
    int const tabsH = tabsBackground_ ? tabsBackground_->getHeight() : 0;
    // What is left for messages after the input panel, a fixed gap, the tab strip and the
    // keyboard. With a height of 1000, input 100, gap 40 and tabs 60 it is 800, or 500 above a
    // keyboard of 300. It can go below zero in a low panel, hence the clamps where it is used.
    messagesHeight_ = int(float(H) - (float(inputH) + XY(40) + float(tabsH))) - keyboardOffset;
    // The messages take the full width when the players tabs are closed.
    int const listWidth =
        usersTabPanel_ && usersTabPanel_->isOpen() ? getWidth() - usersAreaWidth_ : getWidth();
    // The list and the area behind it keep the same rectangle; either may still be null during
    // construction.
    for (GUIWidget* area : {static_cast<GUIWidget*>(messageList_.get()),
                            static_cast<GUIWidget*>(messagesArea_.get())}) {
        if (!area) continue;
        area->setPosition(2, inputH + keyboardOffset, AnchorLeft | AnchorBottom);
        area->setWidthAndHeight(listWidth, std::max(0, messagesHeight_));
    }
    if (messageList_) messageList_->checkIsStickEnabled();
    if (usersArea_) {
        // With no height left, the players area is closed rather than drawn with zero height.
        if (messagesHeight_ > 0)
            usersArea_->open();
        else
            usersArea_->close();
        usersArea_->setHeight(std::max(0, messagesHeight_));
        usersArea_->setPosition(getWidth(), inputH + keyboardOffset, AnchorRight | AnchorBottom);
    }
    for (auto const& [type, list] : usersLists_) {
        // The layout is switched off while the size changes and set again afterwards, as
        // addUsersTab does for a new list.
        list->setLayout(LayoutNone);
        list->setWidthAndHeight(usersAreaWidth_, std::max(0, messagesHeight_));
        list->setLayout(LayoutColumn, int(XY(10)));
    }
    for (auto const& separator : {leftSeparator_, usersSeparator_}) {
        if (!separator) continue;
        separator->setPosition(separator->getX(), keyboardOffset, AnchorLeft | AnchorBottom);
        // The separators start at the keyboard's top edge and span both the input panel and the
        // messages.
        separator->setSeparatorLength(std::max(0, messagesHeight_ + inputH));
    }
    // The parts from here on hang from the panel's top edge, so the keyboard offset does not move
    // them.
    if (tabsBackground_) tabsBackground_->setPosition(0, H, AnchorLeft | AnchorTop);
    if (channelTabPanel_)
        channelTabPanel_->setPosition(int(XY(10)), int(float(H) - XY(4)), AnchorLeft | AnchorTop);
    if (usersTabPanel_)
        usersTabPanel_->setPosition(getWidth(), int(float(H) - XY(4)), AnchorRight | AnchorTop);
    if (staffFrame_)
        staffFrame_->setPosition(getWidth() - usersAreaWidth_, int(float(H) - XY(4)),
                                 AnchorRight | AnchorTop);
}

// Resizes the panel and tells listeners how much height the chat takes. It does not lay out the
// contents: callers follow it with refreshChat.
void GUIChatPanel::setChatHeight(int height) {
    if (height != getHeight()) {
        setHeight(height);
        setPosition(0, 0, AnchorLeft | AnchorBottom);
    }
    // A closed panel announces 0 whatever its real height, and a value equal to the last announced
    // one is not sent again. Opening at 600 sends 600, a second call with 600 sends nothing.
    int const announced = isOpen() ? height : 0;
    if (announced == reportedHeight_) return;
    reportedHeight_ = announced;
    Model::sharedInstance()->dispatchEvent(EvtChatHeight, {{"height", reportedHeight_}});
}

// Height for the current game state. In a fight a stored height below 1 is replaced by the normal
// chat height, so a panel opened there by other means still has a usable size.
int GUIChatPanel::stateHeight_() const {
    auto const screen = WindowsScreenPort::current();
    if (screen && screen->isFightState()) {
        int const fight = MorvikPlatforms::getFightChatHeight();
        return fight >= 1 ? fight : MorvikPlatforms::getChatHeight();
    }
    return normalChatHeight_;
}

// Brings the panel in line with entering or leaving a fight. In a fight the stored fight height
// decides, and below 1 means closed; outside it the player's saved chat state decides. An open
// panel is only resized, while opening and closing go through the module scheduler.
void GUIChatPanel::setState(bool fight) {
    if (fight) {
        int const height = MorvikPlatforms::getFightChatHeight();
        if (height < 1) {
            scheduleCloseModule("chat");
        } else if (isOpen()) {
            setChatHeight(height);
            // The keyboard offset is unchanged here, so the new height is laid out only because of
            // force.
            refreshChat(0, true);
        } else {
            scheduleOpenModule("chat", EventData{});
        }
        return;
    }
    if (!World::sharedInstance().user().getChatState()) {
        scheduleCloseModule("chat");
    } else if (isOpen()) {
        setChatHeight(normalChatHeight_);
        refreshChat(0, true);
    } else {
        scheduleOpenModule("chat", EventData{});
    }
}

// The panel can be dragged by the strip behind the tabs. The test is half-open: for a strip 800
// wide, x = 0 is inside and x = 800 is outside.
bool GUIChatPanel::isMoveArea(engine::Point const& point) {
    if (!tabsBackground_) return false;
    engine::Point const local = tabsBackground_->convertToNodeSpace(point);
    return local.x >= 0 && local.y >= 0 && local.x < float(tabsBackground_->getWidth()) &&
           local.y < float(tabsBackground_->getHeight());
}

// The covered height is the interface height less the visible height: 1080 with 600 visible gives
// 480.
int GUIChatPanel::getSoftKeyboardHeight() const {
    auto const screen = WindowsScreenPort::current();
    int const height = screen ? screen->getGuiHeight() : 0;
    return height - MorvikPlatforms::getVisibleHeight();
}

bool GUIChatPanel::isNotFullscreenChat() const {
    // The key is looked up exactly as spelled here; a player without the setting gets the
    // full-screen chat.
    core::Amf const* setting =
        World::sharedInstance().user().getGlobalSettings().find("noneFulscreenChat");
    return setting && static_cast<bool>(*setting);
}

// ---- Players tabs -----------------------------------------------------------

std::shared_ptr<GUIChatUsersList> GUIChatPanel::addUsersTab(std::string const& title, int type,
                                                            bool select) {
    // One list per type: a second call returns the existing list and ignores the title and select.
    // Callers such as checkOtherTabs rely on this to refresh a tab that may already be there.
    if (auto it = usersLists_.find(type); it != usersLists_.end() && it->second) return it->second;
    auto list = GUIChatUsersList::usersListView(type);
    list->setLayout(LayoutNone);
    list->setWidthAndHeight(usersAreaWidth_, std::max(0, messagesHeight_));
    list->setLayout(LayoutColumn, int(XY(10)));
    list->setIsVisible(false);
    usersLists_[type] = list;
    usersHolder_->addWidget(list);
    auto label = GUILabel::labelWithString(title, kNormalFont, 0, 1, false);
    label->setColor(kUsersTabColor);
    usersTabPanel_->addTabWithBody(label, type, select, 0);
    // Selecting the tab and showing its list are two separate steps; both are needed to keep the
    // strip and the holder in agreement.
    if (select) {
        usersTabPanel_->selectTabById(type, false);
        setVisibleTabView(type);
        if (type == GUIChatUsersList::Clan) schedule(EvtGroupInOut, {{"clan", true}});
    }
    list->setFilterSettings();
    // Applies the current visible range again, now that the strip has one more tab.
    usersTabPanel_->setVisibleTabs(usersTabPanel_->getFirstVisible(),
                                   usersTabPanel_->getVisibleCount());
    return list;
}

void GUIChatPanel::removeUsersTab(int type) {
    auto it = usersLists_.find(type);
    if (it == usersLists_.end()) return;
    auto const tab = usersTabPanel_->getTabById(type);
    // Must be found out before the tab is removed, since afterwards the strip can no longer tell.
    bool const wasSelected = tab && tab == usersTabPanel_->getSelectedTab();
    if (tab) usersTabPanel_->removeTab(tab);
    if (it->second) usersHolder_->removeWidget(it->second);
    // Past this point the iterator is invalid, so the steps below use the type alone.
    usersLists_.erase(it);
    scheduleClosePopups_({17});
    // If the shown tab went away, the nearby players take its place; otherwise the player's choice
    // stays.
    if (wasSelected) {
        usersTabPanel_->selectTabById(GUIChatUsersList::Nearby, false);
        setVisibleTabView(GUIChatUsersList::Nearby);
    }
    if (type == GUIChatUsersList::Clan) schedule(EvtGroupInOut, {{"clan", false}});
    usersTabPanel_->setVisibleTabs(usersTabPanel_->getFirstVisible(),
                                   usersTabPanel_->getVisibleCount());
}

// Shows one players list and hides the rest. For a type without a list all of them stay hidden and
// the remembered type does not change.
void GUIChatPanel::setVisibleTabView(int type) {
    for (auto const& [key, list] : usersLists_)
        if (list) list->setIsVisible(false);
    auto it = usersLists_.find(type);
    if (it == usersLists_.end() || !it->second) return;
    it->second->setIsVisible(true);
    visibleUsersTab_ = type;
    // The war list is shown without the filter button.
    if (usersFilterButton_) usersFilterButton_->setIsVisible(type != GUIChatUsersList::War);
}

// Gives null when the remembered type has no list, so callers have to check the result.
std::shared_ptr<GUIChatUsersList> GUIChatPanel::getSelectedChatUsersList() {
    return usersLists_[visibleUsersTab_];
}

std::shared_ptr<GUIChatUsersList> GUIChatPanel::getChatTypeTab() {
    return usersLists_[GUIChatUsersList::Nearby];
}

void GUIChatPanel::checkOtherTabs(bool force) {
    UserVO const& user = World::sharedInstance().user();
    // Without force, work is done only when the player's hide-names flag has changed since the
    // last call.
    if (!force && user.isHideNicks() == hideNicks_) return;
    hideNicks_ = user.isHideNicks();
    if (hideNicks_) {
        // Hidden names take away these three tabs; the clan and war tabs follow the same flag in
        // their own checks.
        for (int type :
             {GUIChatUsersList::Friends, GUIChatUsersList::Raid, GUIChatUsersList::Party})
            removeUsersTab(type);
        return;
    }
    // Each tab is filled straight after it is added, so it does not stay empty until the next
    // event about its group.
    addUsersTab(Morvik::translate(std::string("Друзья")), GUIChatUsersList::Friends, false)
        ->onFriendsList();
    addUsersTab(Morvik::translate(std::string("Рейд")), GUIChatUsersList::Raid, false)
        ->onRaidInfo();
    addUsersTab(Morvik::translate(std::string("Группа")), GUIChatUsersList::Party, false)
        ->onPartyInfo();
    usersTabPanel_->selectTabById(GUIChatUsersList::Nearby, false);
    setVisibleTabView(GUIChatUsersList::Nearby);
}

void GUIChatPanel::checkClanTab() {
    UserVO const& user = World::sharedInstance().user();
    // A clan id of 0 means no clan.
    if (user.getClan().getId() == 0 || user.isHideNicks())
        removeUsersTab(GUIChatUsersList::Clan);
    else
        addClanTab(false);
}

// Also serves as a refresh: an existing clan tab is kept and its list is filled again.
void GUIChatPanel::addClanTab(bool select) {
    addUsersTab(Morvik::translate(std::string("Клан")), GUIChatUsersList::Clan, select)
        ->onClanInfo(0);
}

void GUIChatPanel::removeClanTab() {
    removeUsersTab(GUIChatUsersList::Clan);
}

void GUIChatPanel::checkClanWarTab() {
    UserVO const& user = World::sharedInstance().user();
    ClanVO const clan = user.getClan();
    // War counts whether it is the clan's own or that of one of its allies.
    bool const atWar = clan.getOppClan().getIsWar() || clan.anyAlliancersInWarMode();
    bool const exists = usersLists_.count(GUIChatUsersList::War) != 0;
    if (atWar && !user.isHideNicks()) {
        // The tab is selected once, when the war tab first appears; later checks leave the
        // player's selection alone.
        if (!exists)
            addUsersTab(Morvik::translate(std::string("Война")), GUIChatUsersList::War, true);
    } else if (exists) {
        removeUsersTab(GUIChatUsersList::War);
    }
}

// ---- Keyboard ---------------------------------------------------------------

void GUIChatPanel::openKeyboard() {
    if (chatEdit_ && !chatEdit_->getEditMode()) chatEdit_->attachWithIME();
}

void GUIChatPanel::closeKeyboard(bool restoreHeight) {
    if (!chatEdit_) return;
    // Stored before detaching, because onTextEditKeyboardClose reads it to decide whether the
    // panel returns to its normal height.
    restoreHeightOnClose_ = restoreHeight;
    chatEdit_->detachWithIME();
}

// Raises the panel for typing: the new height first, then the input panel, which is placed from
// that height, then the layout above the keyboard. Events from other edit fields are ignored.
void GUIChatPanel::onTextEditKeyboardOpen(GUITextEdit* edit, bool /*resized*/) {
    if (!edit || edit != chatEdit_.get()) return;
    auto const screen = WindowsScreenPort::current();
    if (isNotFullscreenChat())
        setChatHeight(MorvikPlatforms::getChatHeight());
    else
        setChatHeight(screen ? screen->getGuiHeight() : getHeight());
    inputPanel_->setPosition(0, getHeight() - inputPanel_->getHeight(), AnchorLeft | AnchorBottom);
    // From here clientUpdate follows the keyboard's height each frame until
    // onTextEditKeyboardClose clears the flag.
    keyboardOpen_ = true;
    refreshChat(getSoftKeyboardHeight(), true);
    if (screen) screen->closeAttackUserDialog();
    if (World::sharedInstance().user().isChestNeedToBeOpen()) scheduleCloseModule("chestBonusIcon");
    // The plus tab is disabled while typing and enabled again when the keyboard closes.
    if (auto plus = GUIChannelTabPanel::tabToChannelTab(
            channelTabPanel_->getTabById(GUIChatChannelTab::kPlusTabId)))
        plus->setIsEnabled(false);
    // Takes the panel's own notice out of the field so it does not mix with what the player types.
    if (!inputNotice_.empty()) {
        removeTextFromChatInputEdit(inputNotice_);
        inputNotice_.clear();
    }
    schedule(EvtChatKeyboardOpen);
}

void GUIChatPanel::onTextEditKeyboardResized(GUITextEdit* edit) {
    // The popups close on each resize event, while the layout is redone only if the offset has
    // really changed.
    if (!edit || edit != chatEdit_.get()) return;
    scheduleClosePopups_({11, 12, 13, 17});
    refreshChat(getSoftKeyboardHeight(), false);
}

void GUIChatPanel::onTextEditKeyboardEnter(GUITextEdit* edit) {
    if (!edit || edit != chatEdit_.get()) return;
    // Sent first, while the field is still attached; the keyboard is closed afterwards with the
    // height restored.
    sendTypedMessage();
    if (chatEdit_) {
        restoreHeightOnClose_ = true;
        chatEdit_->detachWithIME();
    }
}

void GUIChatPanel::onTextEditKeyboardClose(GUITextEdit* edit) {
    if (!edit || edit != chatEdit_.get()) return;
    auto const screen = WindowsScreenPort::current();
    bool const fight = screen && screen->isFightState();
    // The height returns only when the closing side asked for it; onOpen and onClose clear the
    // flag because they manage the height themselves.
    if (restoreHeightOnClose_) {
        setChatHeight(stateHeight_());
        inputPanel_->setPosition(0, 0, AnchorLeft | AnchorBottom);
        restoreHeightOnClose_ = false;
    }
    // Brings back the chest icon that opening the keyboard had closed, but not during a fight.
    if (!fight && World::sharedInstance().user().isChestNeedToBeOpen())
        scheduleOpenModule("chestBonusIcon", EventData{});
    if (auto plus = GUIChannelTabPanel::tabToChannelTab(
            channelTabPanel_->getTabById(GUIChatChannelTab::kPlusTabId)))
        plus->setIsEnabled(true);
    keyboardOpen_ = false;
    // Forced, since the height may have changed while the offset stayed the same.
    refreshChat(0, true);
    schedule(EvtChatKeyboardClose);
}

// Removes the first occurrence of the text and keeps what stands around it: taking "b" from "abcb"
// leaves "acb". An absent or empty text changes nothing.
void GUIChatPanel::removeTextFromChatInputEdit(std::string const& text) {
    if (!chatEdit_ || text.empty()) return;
    std::string current = chatEdit_->getString();
    auto const at = current.find(text);
    if (at == std::string::npos) return;
    current.erase(at, text.size());
    chatEdit_->setString(current);
}

// ---- Open, close, frame -----------------------------------------------------

void GUIChatPanel::onOpen() {
    GUIFrame::onOpen();
    restoreHeightOnClose_ = false;
    // Clears the notice about addressed messages from the field, since the player is now looking
    // at the chat.
    removeTextFromChatInputEdit(Morvik::translate(std::string("Есть сообщения адресованные вам!")));
    auto const screen = WindowsScreenPort::current();
    if (screen) screen->removeExclamationChatIcon();
    // Uses the height of the current state, so a chat opened in a fight gets the fight height.
    setChatHeight(stateHeight_());
    refreshChat(0, true);
    if (chatEdit_) {
        // With the flag cleared, a keyboard close caused by this detach does not set the height a
        // second time.
        restoreHeightOnClose_ = false;
        chatEdit_->detachWithIME();
    }
    inputPanel_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    schedule(EvtWindowOpened, {{"module", getModuleName()}, {"id", getId()}});
    scheduleClosePopups_({11, 12, 13});
}

void GUIChatPanel::onClose() {
    GUIFrame::onClose();
    // Cleared before detaching, so the keyboard's close does not resize a panel that is going
    // away.
    restoreHeightOnClose_ = false;
    if (chatEdit_) chatEdit_->detachWithIME();
    schedule(EvtWindowClosed, {{"module", getModuleName()}, {"id", getId()}});
    scheduleClosePopups_({11, 12, 13});
    // Listeners hear of height 0 only if they were last told another value, and the reset lets the
    // next opening announce its height again.
    if (reportedHeight_ != 0) {
        reportedHeight_ = 0;
        schedule(EvtChatHeight, {{"height", 0}});
    }
}

void GUIChatPanel::clientUpdate(float dt) {
    clockTimer_ -= dt;
    for (float& age : sentMessageAges_) age += dt;
    // Keeps only sends from the last kFloodSeconds, so the list's length is the number of recent
    // messages.
    sentMessageAges_.remove_if([](float age) { return age >= kFloodSeconds; });
    if (clockTimer_ < 0 && clockLabel_) {
        // The clock reads the server's time as a message's time label does.
        clockLabel_->setString(GUIChatTimeLabel::timeText(Morvik::Network::Default::getTime()));
        // The clock text is rebuilt about every two seconds, not every frame.
        clockTimer_ = 2;
    }
    if (keyboardOpen_ && inputPanel_) {
        // The keyboard's height is polled because it can change while open; refreshChat returns at
        // once if it has not.
        int const h = getSoftKeyboardHeight();
        if (isNotFullscreenChat()) inputPanel_->setPosition(0, h, AnchorLeft | AnchorBottom);
        refreshChat(h, false);
    }
    GUIWidget::clientUpdate(dt);
}

void GUIChatPanel::setGlobalSettings() {
    if (!chatEdit_) return;
    core::Amf const* setting = World::sharedInstance().user().getGlobalSettings().find("lockChat");
    // A player without the setting gets the lock button unselected.
    bool const lock = setting && static_cast<bool>(*setting);
    if (auto const& button = chatEdit_->getLockButton()) button->setIsSelected(lock);
}

void GUIChatPanel::checkFlagEnabled() {
    // The language flag is offered only when there is a choice, that is, with at least two
    // configured languages.
    if (chatEdit_) chatEdit_->setFlagEnabled(World::sharedInstance().getConfigLangs().size() > 1);
}

void GUIChatPanel::scheduleClosePopups_(std::list<int> const& types) const {
    // A single type travels as a number under "type", several as a list under "types"; a listener
    // has to read both forms.
    if (types.size() == 1)
        schedule(Evt(Gui::kEvtClosePopups), {{"type", types.front()}});
    else
        schedule(Evt(Gui::kEvtClosePopups), {{"types", types}});
}
