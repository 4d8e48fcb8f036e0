// GUIChatChannelTab and GUIChannelTabPanel: the channel tabs of the chat
// panel and their strip. A tab is a filter over the chat channels (its
// ChatTabData: the channels' bits, the hidden system kinds, whether it
// counts unread messages to the player); it keeps its own last 99 messages,
// shows a green counter of unread messages while it is not the current tab,
// carries the settings gear, and remembers the channel the input line sends
// to while it is current. The strip numbers its tabs 0, 1, 2, ... in order
// of creation (never reused) and −1 for the plus tab, restores nothing
// itself and saves the configurable tabs as the player's custom data
// "chat". The chat panel owns one strip and makes every tab through addTab;
// the chat model routes messages into the tabs through ChatChannelTabPort.
// GL thread only.
#pragma once

#include "gui/toolkit/GUITabPanel.h"
#include "user/ChatPanelPort.h"
#include "user/ChatTabData.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class ChatChannel;
class GUILabel;

class GUIChatChannelTab : public GUITab, public ChatChannelTabPort {
public:
    static constexpr int kPlusTabId = -1;
    static constexpr std::size_t kMaxMessages = 99;

    static std::shared_ptr<GUIChatChannelTab> chanelTabWithBody(std::shared_ptr<GUIWidget> body);

    explicit GUIChatChannelTab(std::shared_ptr<GUIWidget> body);
    ~GUIChatChannelTab() override;

    void createUnreadFrame();
    // Shows n in the counter when n > 0, hides it otherwise.
    void setUnreadCount(int n);

    void setData(ChatTabData const& data) { data_ = data; }
    ChatTabData& getData() { return data_; }
    ChatTabData const& getData() const { return data_; }

    int getSelectedChannel() const { return selectedChannel_; }
    void setSelectedChannel(int channel) { selectedChannel_ = channel; }

    // ---- ChatChannelTabPort ----
    int getTabId() const override { return getId(); }
    ChatTabData const* getTabData() const override { return &data_; }
    // Keeps the message (the oldest goes past 99), counts it as unread when
    // it is to the player and the tab is not current, or hands it to the
    // panel's list when it is.
    void addMessage(std::shared_ptr<ChatMessage> const& message) override;

    // Hands every message to the panel's list and clears the unread count.
    void fillMessages();
    // Drops the messages (and the panel's lines when the tab is current);
    // the unread count stays.
    void removeAllMessages();
    std::vector<std::shared_ptr<ChatMessage>> const& getMessages() const { return messages_; }
    std::size_t getUnreadCount() const { return unreadMessageTimes_.size(); }

    // Opens the tab settings popup (nothing for a virtual tab); `noDelete`
    // hides its delete button.
    void showSettingsPanel(bool a, bool noDelete);
    void setGearPressed(bool pressed);
    void setGearInVisible();
    bool getIsGearPressed() const { return isGearPressed_; }

    std::shared_ptr<GUIFrame> const& getUnreadFrame() const { return unreadFrame_; }
    std::shared_ptr<GUILabel> const& getUnreadLabel() const { return unreadLabel_; }

private:
    bool isCurrent_() const;
    std::shared_ptr<GUIWidget> bodyChild_(int index) const;

    ChatTabData data_;
    int selectedChannel_ = 0;
    bool isGearPressed_ = false;
    std::vector<std::shared_ptr<ChatMessage>> messages_;
    std::set<double> unreadMessageTimes_;
    std::shared_ptr<GUIFrame> unreadFrame_;
    std::shared_ptr<GUILabel> unreadLabel_;
};

class GUIChannelTabPanel : public GUITabPanel {
public:
    static std::shared_ptr<GUIChannelTabPanel>
    channelTabPanel(std::string const& unselected, std::string const& selected, int width,
                    Button left, Button right, Button leftActive, Button rightActive);
    // The chat panel's small strip.
    static std::shared_ptr<GUIChannelTabPanel> channelTabPanelSmall(int width);
    static std::shared_ptr<GUIChatChannelTab> tabToChannelTab(std::shared_ptr<GUITab> const& tab);
    // "chatTab#" and the server time in 17 significant digits.
    static std::string generateTabId();

    GUIChannelTabPanel(std::string const& unselected, std::string const& selected, int width,
                       Button left, Button right, Button leftActive, Button rightActive);
    ~GUIChannelTabPanel() override;

    void setTabWidth(int width) { tabWidth_ = width; }
    int getTabWidth() const { return tabWidth_; }
    int getAddedTabCount() const { return addedTabCount_; }

    // Builds and appends a tab (the plus tab with `plusTab`); a record with
    // an empty id gets a fresh one, written back into `data`.
    std::shared_ptr<GUIChatChannelTab> addTab(ChatTabData& data, bool plusTab);
    void setAllTabsToDefaultSelectedChannel();
    // Captions back to the stored titles; saves the configurable tabs.
    void updateTabs();
    void removeTab(std::shared_ptr<GUIChatChannelTab> const& tab);
    // Only `tab` (when not null) shows its gear.
    void setGearPressed(std::shared_ptr<GUIChatChannelTab> const& tab, bool pressed);
    std::shared_ptr<GUIChatChannelTab> tabByDataId(std::string const& id) const;
    std::vector<std::shared_ptr<GUIChatChannelTab>> getChatChannelTabs() const;

    // The saved form of the configurable tabs; undefined when there are none.
    core::Amf savedTabs() const;

private:
    // A tab id not held by a tab of the strip: two tabs made within one
    // server time step would otherwise share an id, and the saved record
    // keyed by it would lose one of them.
    std::string uniqueTabId_();
    void reapplyVisibleTabs_();

    int tabWidth_ = 0;
    int addedTabCount_ = 0;
};

// Whether the player may use a channel of that "checkFunction" now.
bool chatChannelCheckPasses(std::string const& checkFunction);
// The channel belongs to a tab of that mask, can be chosen for sending
// (its check passes, not private, not hidden in settings).
bool chatChannelOffered(ChatChannel const& channel, int mask);
