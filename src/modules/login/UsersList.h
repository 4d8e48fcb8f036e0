// The list of an account's characters grouped by shard, shown on the
// characters page (rows selectable) and on the account merge page (read-only).
// A group per shard, in byte order of (shard nick, code): its header button
// ("Сервер" and the nick, the count, the languages) opens it; an open group
// shows its caption and a row per character in ascending uid (clan icon, nick
// and level in the faction colour, rank icons). One group is open at a time.
// Characters on shards missing from the shard list are left out. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"
#include "network/account/AccountRecords.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class GUILabel;
class GUIListPanel;
class GUILazySprite;

namespace Modules::Login::Page::Users {

class Frame;

namespace Detail {
std::shared_ptr<GUILabel> createNickLabel(std::string const& text, engine::Color3B const& color,
                                          bool large);
std::shared_ptr<GUILabel> createLevelLabel(int level, engine::Color3B const& color,
                                           bool inParentheses);
// A lazily loaded icon of that name (by the lazy sprite's rule for names
// from data); none for an empty name.
std::shared_ptr<GUILazySprite> addIconIfCan(GUIFrame* frame, std::string const& image,
                                            GUIWidget* delegate);
} // namespace Detail

using RowButton = Gui::Button::ActionAdapter::Widget<
    Gui::Button::ButtonWithTilesets::Widget<Gui::Button::Widget<GUIFrame>>>;

// A character's row: pressed skin while selected.
class ItemFrame : public RowButton {
public:
    ItemFrame(Frame* page, Morvik::Login::User const& user, int width);

    int getUid() const { return uid_; }
    std::string const& getShard() const { return shard_; }
    static char const* getNormalTilesetPatternName();
    static char const* getPressedTilesetPatternName();
    void onActionPush();

private:
    static void setupWidgets(GUIFrame* row, Morvik::Login::User const& user, int width);

    Frame* page_;
    int uid_;
    std::string shard_;
};

// One shard's group: its header while closed, its caption and rows while open.
class ShardItemOrUserItemsFrame : public GUIFrame {
public:
    using Key = std::pair<std::string, std::string>; // shard nick, shard code

    ShardItemOrUserItemsFrame(std::shared_ptr<GUIListPanel> const& list, Frame* page);
    void setupWidgets(int width, Key const& key, std::vector<Morvik::Login::User> const& users,
                      bool readOnly);

    void setIsSelected(bool selected) override;
    void updateWidgets();
    void expandWidgets(bool open);
    int getLangWidgetWidth() const;
    void setLangWidgetWidth(int width);

    std::shared_ptr<GUIFrame> const& getHeader() const { return header_; }
    std::shared_ptr<GUIFrame> const& getRowsFrame() const { return rowsFrame_; }
    std::vector<std::shared_ptr<ItemFrame>> const& getRows() const { return rows_; }

private:
    void createShardFrame(std::string const& shardNick, std::string const& shardCode,
                          std::size_t count);

    GUIListPanel* list_;
    std::weak_ptr<GUIListPanel> weakList_;
    Frame* page_;
    std::shared_ptr<GUIFrame> header_;
    std::shared_ptr<GUIFrame> rowsFrame_;
    std::vector<std::shared_ptr<ItemFrame>> rows_;
    std::function<int()> getRightWidth_;
    std::function<void(int)> setRightWidth_;
};

class ListPanel : public GUIFrame {
public:
    ListPanel(Frame* page, int width, int height);
    void init_construct() override;

    // From the controller's account (nothing without a characters page).
    void updateUsers();
    void updateUsers(AmfLongMap<Morvik::Login::User> const& users, bool readOnly);
    void updateUsersListPanelHeight(int height);
    void selectItemFrame(std::shared_ptr<ItemFrame> const& row);
    std::shared_ptr<ItemFrame> getSelectedItemFrame() const { return selected_.lock(); }
    bool getIsNoUsers() const { return !hasUsers_; }
    std::shared_ptr<GUIListPanel> const& listPanel() const { return list_; }

private:
    Frame* page_;
    int initialWidth_, initialHeight_;
    std::shared_ptr<GUIListPanel> list_;
    bool hasUsers_ = false;
    std::weak_ptr<ItemFrame> selected_;
    std::map<ShardItemOrUserItemsFrame::Key, std::vector<Morvik::Login::User>> groups_;
};

} // namespace Modules::Login::Page::Users
