// GUIChatPanel: the chat of the main screen, a wide frame docked at the
// bottom. It shows the messages of the current channel tab, the players
// lists in tabs on its right, and the input line (clock, the channel icons
// of the current tab, the text field with its chat buttons and recipient
// boxes, the players filter and the minimize button). Its height follows
// the state (half the window, a third in a battle on a narrow screen, the
// whole screen or half of it while the soft keyboard is open), and every
// change of its visible height is announced (Evt 301). It sends what the
// player types within the client's limits (200 characters, three messages
// in five seconds, silence), complains about messages, and saves its
// channel tabs as the player's custom data "chat".
//
// The main GUI makes one (module "chat"), keeps it closed and opens it
// through the module scheduler; the panel installs itself as the chat
// model's ChatPanelPort. It reaches the main GUI through WindowsScreenPort and
// listens to Evt 34 and 35 of the battle model and 212, 297, 382, 190, 191
// and 305 of Model. The players lists are GUIChatUsersList. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "gui/core/GUIFrame.h"
#include "user/ChatPanelPort.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class ChatMessage;
class ChatTabData;
class GUIChannelTabPanel;
class GUIChatChannelTab;
class GUIChatUsersList;
class GUILabel;
class GUIListPanel;
class GUISeparator;
class GUISprite;
class GUISpriteButton;
class GUITabPanel;
class GUITextEdit;

// What the chat panel raises (the other codes are shared ones).
inline constexpr Evt EvtChatHeight = static_cast<Evt>(301);        // {"height": int}
inline constexpr Evt EvtChatKeyboardOpen = static_cast<Evt>(302);  // {}
inline constexpr Evt EvtChatKeyboardClose = static_cast<Evt>(303); // {}
inline constexpr Evt EvtGroupInOut = static_cast<Evt>(382);        // {"clan"|"raid"|"party": bool}
inline constexpr Evt EvtServerReply = static_cast<Evt>(212);       // {"seq", ...}

class GUIChatPanel : public GUIFrame, public ChatPanelPort {
public:
    // Action ids of the widgets whose delegate is the panel.
    enum Tag {
        TagChannelIcon = -145,
        TagSmile = -170,
        TagTimeLabel = -182,
    };
    static constexpr int kMaxMessageLength = 200;
    static constexpr int kFloodCount = 3;
    static constexpr float kFloodSeconds = 5;

    // The width of the input line's edit row, shared by every panel.
    static int inputRowWidth;

    // The main GUI passes its width and 0: setChatHeight sets the height.
    GUIChatPanel(int width, int height);
    ~GUIChatPanel() override;
    void init_construct() override;

    // ---- Construction and layout ----
    void createChatInputPanel();
    // Lays the list, players area, separators and strips out for a bottom
    // offset (0 or the keyboard's height); nothing when the offset is the
    // last one and `force` is false.
    void refreshChat(int keyboardOffset, bool force);
    // Sets the height and announces the visible one (0 while closed).
    void setChatHeight(int height);
    // The main GUI entered the battle (true) or the normal state (false).
    void setState(bool fight);
    bool isMoveArea(engine::Point const& point) override;
    int getSoftKeyboardHeight() const;
    bool isNotFullscreenChat() const;
    int getNormalChatHeight() const { return normalChatHeight_; }
    int getMessagesHeight() const { return messagesHeight_; }

    // ---- Players tabs ----
    std::shared_ptr<GUIChatUsersList> addUsersTab(std::string const& title, int type, bool select);
    void removeUsersTab(int type);
    void setVisibleTabView(int type);
    std::shared_ptr<GUIChatUsersList> getSelectedChatUsersList();
    std::shared_ptr<GUIChatUsersList> getChatTypeTab();
    void checkOtherTabs(bool force);
    void addClanTab(bool select);
    void removeClanTab();
    void checkClanTab() override;
    void checkClanWarTab() override;
    int getVisibleUsersTab() const { return visibleUsersTab_; }
    std::map<int, std::shared_ptr<GUIChatUsersList>> const& getUsersLists() const {
        return usersLists_;
    }

    // ---- Keyboard ----
    bool isKeyboardOpen() const { return keyboardOpen_; }
    void openKeyboard();
    void closeKeyboard(bool restoreHeight);
    bool isAtoCloseKeyboard() const { return true; }
    void onTextEditKeyboardOpen(GUITextEdit* edit, bool resized);
    void onTextEditKeyboardResized(GUITextEdit* edit);
    void onTextEditKeyboardClose(GUITextEdit* edit);
    void onTextEditKeyboardEnter(GUITextEdit* edit);
    void removeTextFromChatInputEdit(std::string const& text);

    // ---- Open, close, frame ----
    void onOpen() override;
    void onClose() override;
    void clientUpdate(float dt) override;
    int getCurrentTabId() const { return currentTabId_; }
    void setGlobalSettings();
    void checkFlagEnabled();

    // ---- Sending and actions ----
    void sendTypedMessage();
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void onSwitchToTab(std::shared_ptr<GUIChatChannelTab> const& tab);
    void refreshChannelCircles(std::shared_ptr<GUIChatChannelTab> const& tab);
    int getSelectedChannelOfCurrentTab() const override;
    void setCurLangBit(int value);
    int getCurLangBit() const { return curLangBit_; }
    bool canRemoveChannelTab(std::string const& tabId) const;
    void removeChannelTab(std::shared_ptr<GUIChatChannelTab> const& tab);
    void saveChannelTabs(bool unused);
    std::shared_ptr<GUIFrame> createSmilesFrame();
    void sendReport(std::shared_ptr<ChatMessage> const& message);
    void sendMentorReport(int ticketId);
    void onUserMode();
    // The channel numbers a tab of that mask offers in the input line.
    static std::set<int> channelsOfTabMask(int mask);
    int getComplaintSeq() const { return complaintSeq_; }

    // ---- The other half: checks, lines, saved tabs ----
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    // False, with a system line in that channel, for a text over 200
    // characters or a silenced player outside the clan channel.
    bool canSendMsg(std::wstring const& text, int channel);
    void onSpamAlert(int channel) const;
    // Empties the field; the recipient boxes go too unless "lockChat".
    void clearInput();
    // One row at the newest end (sender and recipients as tags); with
    // `popOldest` the oldest row goes.
    void addMessageText(std::shared_ptr<ChatMessage> const& message, bool popOldest);
    void clearMessagesText();
    // The channel tabs from the saved "chat" record (every tab is rebuilt;
    // the default set when it holds none), the plus tab last.
    void setChannelTabsSettings();
    void setDefaultChannelTabsSettings();
    // Whether a saved tab of that mask still shows the player something: a
    // channel of it (besides the private and the battle's) is available, or
    // it holds none of them.
    bool checkTabForActual(int mask) const;
    // The tab of the player's clan, party or raid comes (selected, saved) or
    // goes; leaving resets every tab's channel.
    void onGroupInOut(std::string const& group, bool joined);
    // The team battle's tab (never saved); null when one exists or, unless
    // `select`, when the player does not want it selected.
    std::shared_ptr<GUIChatChannelTab> createTeamTab(bool select);
    void removeTeamTab();
    void addPrivateMessageNick(std::string const& nick, int visualState) override;
    // A typed "@nick " or "#nick " ("#(two words)" for a nick with blanks)
    // becomes a recipient box, open or private; the rest stays typed.
    void checkChatInputText();
    // The player's information came: an empty strip gets the default tabs;
    // the staff buttons are built again from the player's rights, mentor
    // group and unread counts, and the strip's right margin makes room.
    void onUserInfo();
    // The trade or party-search tab comes (selected, saved) on the level-up
    // that reaches its level.
    void onLevelChange();

    // ---- ChatPanelPort ----
    std::vector<std::shared_ptr<ChatChannelTabPort>> getChatChannelTabs() const override;
    bool isOpen() const override { return GUIWidget::isOpen(); }
    bool isEditEmpty() const override;
    void setEditString(std::string const& text) override;
    void setMessagesToMeHint(std::string const& text) override { inputNotice_ = text; }
    void setExclamationChatValue(int value) override;
    std::shared_ptr<ChatUsersListPort> getTabsView(int tab) const override;
    void appendToEdit(std::string const& text) override;
    void addMessageToUser(std::string const& nick) override;
    void addMessageNicks(std::set<std::string> const& nicks, bool isPrivate) override;

    // ---- Parts ----
    std::shared_ptr<GUIChannelTabPanel> const& getChannelTabPanel() const {
        return channelTabPanel_;
    }
    std::shared_ptr<GUITabPanel> const& getUsersTabPanel() const { return usersTabPanel_; }
    std::shared_ptr<GUIFrame> const& getStaffFrame() const { return staffFrame_; }
    std::shared_ptr<GUITextEdit> const& getChatEdit() const { return chatEdit_; }
    std::shared_ptr<GUIListPanel> const& getMessageList() const { return messageList_; }
    std::shared_ptr<GUIFrame> const& getInputPanel() const { return inputPanel_; }
    std::shared_ptr<GUIFrame> const& getUsersArea() const { return usersArea_; }
    std::shared_ptr<GUILabel> const& getClockLabel() const { return clockLabel_; }
    std::shared_ptr<GUISpriteButton> const& getMinimizeButton() const { return minimizeButton_; }
    std::shared_ptr<GUISpriteButton> const& getUsersFilterButton() const {
        return usersFilterButton_;
    }
    std::map<int, std::pair<std::shared_ptr<GUIFrame>, std::shared_ptr<GUIFrame>>> const&
    getChannelIcons() const {
        return channelIcons_;
    }
    std::list<float> const& getSentMessageAges() const { return sentMessageAges_; }

private:
    void addPlusTabIfRoom_();
    std::shared_ptr<GUIChatChannelTab> addTabBeforePlus_(ChatTabData& data);
    void onMinimize_();
    void onNewTab_();
    void openUsersFilter_();
    void openSmiles_();
    void openLanguages_();
    void onSmile_(GUIWidget* sender);
    int stateHeight_() const;
    void addSystemLine_(std::string const& text, int channel, bool morokBan = false) const;
    std::shared_ptr<GUIChatChannelTab> selectedChannelTab_() const;
    void scheduleClosePopups_(std::list<int> const& types) const;
    void complain_(std::shared_ptr<ChatMessage> const& message);
    void complainTicket_(int ticketId);

    int messageSpacing_ = 0;
    int usersAreaWidth_ = 0;
    int messagesHeight_ = 0;
    std::shared_ptr<GUIFrame> tabsBackground_;
    std::shared_ptr<GUIChannelTabPanel> channelTabPanel_;
    // The staff buttons, right of the channel tabs; the strip's right
    // margin without them.
    std::shared_ptr<GUIFrame> staffFrame_;
    int tabsRightMargin_ = 0;
    std::shared_ptr<GUITabPanel> usersTabPanel_;
    std::shared_ptr<GUISpriteButton> minimizeButton_;
    std::shared_ptr<GUISpriteButton> usersFilterButton_;
    std::shared_ptr<GUILabel> clockLabel_;
    std::shared_ptr<GUISprite> minimizeIcon_;
    std::shared_ptr<GUIFrame> messagesArea_;
    std::shared_ptr<GUIFrame> usersHolder_;
    std::shared_ptr<GUIFrame> usersArea_;
    std::shared_ptr<GUIListPanel> messageList_;
    std::shared_ptr<GUIFrame> inputPanel_;
    std::shared_ptr<GUIFrame> channelIconsFrame_;
    std::shared_ptr<GUITextEdit> chatEdit_;
    std::shared_ptr<GUISprite> inputBackground_;
    std::shared_ptr<GUIFrame> minimizeHolder_;
    std::shared_ptr<GUIFrame> editRow_;
    int visibleUsersTab_ = 0;
    std::map<int, std::shared_ptr<GUIChatUsersList>> usersLists_;
    std::shared_ptr<GUISeparator> leftSeparator_, usersSeparator_;
    std::string inputNotice_;
    int currentTabId_ = -1;
    bool keyboardOpen_ = false;
    int lastKeyboardOffset_ = -1;
    bool restoreHeightOnClose_ = false;
    int reportedHeight_ = 0;
    bool hideNicks_ = false;
    int normalChatHeight_ = 0;
    int complaintSeq_ = 0;
    std::string complaintNick_;
    std::map<int, std::pair<std::shared_ptr<GUIFrame>, std::shared_ptr<GUIFrame>>> channelIcons_;
    int curLangBit_ = 0;
    float clockTimer_ = 0;
    std::list<float> sentMessageAges_;
};

// A green circle showing `count`, the staff buttons' unread counter.
std::shared_ptr<GUIWidget> createUnreadFrameCount(int count);

// Whether a text's outside links may be sent: every text may.
bool checkExtLinks(std::string const& text);
