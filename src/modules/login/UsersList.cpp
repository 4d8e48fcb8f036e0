/*
 * Shows an account's characters grouped by shard, each group being either a closed header or an
 * open set of rows. updateUsers sorts the records into groups, builds a frame for each and then
 * evens out the right-hand parts of the headers. A press on a header asks the list to select the
 * group, which opens or closes in setIsSelected; a press on a row goes to the page's selectPlayer.
 * Closing a group clears the page's choice, so no hidden row stays chosen. The page may be null,
 * as in the read-only list of a merge, and is tested before use.
 */
#include "modules/login/UsersList.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "modules/login/LoginKind.h"
#include "modules/login/PageKit.h"
#include "modules/login/UsersPage.h"
#include "network/shards/Shards.h"

namespace Modules::Login::Page::Users {

namespace {

// Both dimensions follow the content, which lets a header's right-hand part be measured at its
// natural width.
std::shared_ptr<GUIFrame> autoFrame(int layout, int space, int anchor) {
    auto frame = GUIFrame::frame();
    frame->setLayout(layout, space);
    frame->setLayoutAnchor(anchor);
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    return frame;
}

std::shared_ptr<GUILabel> label(std::string const& text, char const* font, char const* colour) {
    auto made = GUILabel::labelWithString(text, font, 0, 0, false);
    made->setColor(Gui::Default::Color(colour));
    return made;
}

} // namespace

// ---- Row parts ----

std::shared_ptr<GUILabel> Detail::createNickLabel(std::string const& text,
                                                  engine::Color3B const& color, bool large) {
    auto made = GUILabel::labelWithString(
        text, large ? Gui::Default::Font::largeFont() : Gui::Default::Font::normalFont(), 0, 0,
        false);
    made->setColor(color);
    return made;
}

// Level 12 reads "12", or "(12)" with inParentheses.
std::shared_ptr<GUILabel> Detail::createLevelLabel(int level, engine::Color3B const& color,
                                                   bool inParentheses) {
    std::string text = std::to_string(level);
    if (inParentheses) text = "(" + text + ")";
    auto made = GUILabel::labelWithString(text, Gui::Default::Font::normalBold(), 0, 0, false);
    made->setColor(color);
    return made;
}

// Returns null and adds nothing for an empty image name or a null frame, so a row has no empty
// place for an icon it lacks. A caller that uses the result has to test it.
std::shared_ptr<GUILazySprite> Detail::addIconIfCan(GUIFrame* frame, std::string const& image,
                                                    GUIWidget* delegate) {
    if (image.empty() || !frame) return nullptr;
    auto icon = GUILazySprite::lazySprite(image, 0);
    icon->setImageScale(1.5f);
    frame->addWidget(icon);
    if (delegate) icon->setDelegate(delegate, 0);
    return icon;
}

// ---- ItemFrame ----

ItemFrame::ItemFrame(Frame* page, Morvik::Login::User const& user, int width)
    : RowButton([this] { onActionPush(); }, getNormalTilesetPatternName(),
                std::string(getPressedTilesetPatternName()),
                [&user, width](GUIFrame* row) { setupWidgets(row, user, width); }),
      page_(page), uid_(user.get<0>()), shard_(user.get<14>()) {}

char const* ItemFrame::getNormalTilesetPatternName() {
    return "static/data/gui/tilesets/login/user_panel_light_yellow_";
}

char const* ItemFrame::getPressedTilesetPatternName() {
    return "static/data/gui/tilesets/login/user_panel_light_green_";
}

// Reached through the setup function that the constructor hands to RowButton. That function holds
// the user record by reference, so the record must still be alive when it runs.
void ItemFrame::setupWidgets(GUIFrame* row, Morvik::Login::User const& user, int width) {
    row->setLayout(GUIFrame::LayoutRow, xy(10));
    row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    row->setWidthAndHeight(width, xy(100));
    row->setClientMargin(xy(40), 0, xy(40), 0);
    // One colour, chosen by the record's kind, serves both the name and the level.
    engine::Color3B const colour = kindColor(static_cast<Kind>(user.get<4>()));
    Detail::addIconIfCan(row, user.get<6>().get<0>(), nullptr);
    row->addWidget(Detail::createNickLabel(user.get<1>(), colour, true));
    Detail::addIconIfCan(row, user.get<8>(), nullptr);
    Detail::addIconIfCan(row, user.get<10>(), nullptr);
    row->addWidget(Detail::createLevelLabel(user.get<2>(), colour, true));
}

// The row does not mark itself but hands itself to the page, which decides. Without a page a press
// does nothing.
void ItemFrame::onActionPush() {
    if (page_) page_->selectPlayer(std::static_pointer_cast<ItemFrame>(this_widget()));
}

// ---- ShardItemOrUserItemsFrame ----

ShardItemOrUserItemsFrame::ShardItemOrUserItemsFrame(std::shared_ptr<GUIListPanel> const& list,
                                                     Frame* page)
    : list_(list.get()), weakList_(list), page_(page) {}

// The key holds the shard's nick first and its code second. Header and rows are both built at
// once; opening and closing later only switches which of them is visible.
void ShardItemOrUserItemsFrame::setupWidgets(int width, Key const& key,
                                             std::vector<Morvik::Login::User> const& users,
                                             bool readOnly) {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoHeight(true);
    // Set before the header and the rows are made, since both take their width from it.
    setWidth(width);
    createShardFrame(key.first, key.second, users.size());
    rowsFrame_ = GUIFrame::frame();
    rowsFrame_->setLayout(LayoutColumn, xy(16));
    rowsFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    rowsFrame_->setIsAutoHeight(true);
    rowsFrame_->setWidth(getClientWidth());
    // The column stacks from the bottom: the highest uid first.
    for (auto it = users.rbegin(); it != users.rend(); ++it) {
        auto row = Morvik::create<ItemFrame>(page_, *it, rowsFrame_->getClientWidth());
        // A read-only row is for looking at only, so it takes no presses.
        if (readOnly) row->setIsEnabled(false);
        rowsFrame_->addWidget(row);
        rows_.push_back(row);
    }
    // Added after the rows, so in a column that stacks from the bottom it stands above them.
    auto caption = GUIFrame::frame();
    caption->setLayout(LayoutColumn, 0);
    caption->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    caption->setIsAutoHeight(true);
    caption->setWidth(rowsFrame_->getClientWidth());
    caption->addWidget(
        label(Morvik::format(Morvik::translate("Ваши персонажи на сервере %s:"), key.first),
              Gui::Default::Font::largeFont(), "standart"));
    rowsFrame_->addWidget(caption);
    addWidget(header_);
    addWidget(rowsFrame_);
    // A read-only group is opened directly, without being selected, and its header stays hidden.
    // Otherwise the group starts closed through setIsSelected, which also clears the page's
    // choice.
    if (readOnly)
        expandWidgets(true);
    else
        setIsSelected(false);
}

// Builds the closed look of the group: the shard's name on the left, the character count and
// language flags on the right. It also sets the two functions through which ListPanel lines up the
// right-hand parts of all headers.
void ShardItemOrUserItemsFrame::createShardFrame(std::string const& shardNick,
                                                 std::string const& shardCode, std::size_t count) {
    auto header = Morvik::create<RowButton>(
        nullptr, "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_",
        std::string("static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_"),
        RowButton::Setup());
    header->setLayout(LayoutRow, 0);
    header->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    header->setClientMargin(xy(40), 0, xy(40), 0);
    header->setWidth(getClientWidth());
    auto title = label(Morvik::translate("Сервер") + " " + shardNick,
                       Gui::Default::Font::largeFont(), "standart");
    auto leftSpacer = GUIFrame::frame();
    auto right = autoFrame(LayoutRow, xy(10), AnchorLeft | AnchorCenterY);
    auto countGroup = autoFrame(LayoutRow, 0, AnchorLeft | AnchorCenterY);
    countGroup->addWidget(label(Morvik::translate("персонажей") + ": ",
                                Gui::Default::Font::normalFont(), "standart"));
    auto badge = GUIFrame::frame();
    badge->setLayout(LayoutColumn, 0);
    badge->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    badge->setClientMargin(xy(-4), 0, 0, xy(-4));
    auto back = GUISprite::spriteWithName("static/data/gui/login/user_number_back.png", false);
    back->setIsPined(true);
    badge->addWidget(back);
    badge->addWidget(label(std::to_string(count), Gui::Default::Font::normalBold(), "lightYellow"));
    // The badge takes its size from the picture, so the number is centred on it whatever its
    // digits.
    badge->setWidthAndHeight(back->getWidth(), back->getHeight());
    countGroup->addWidget(badge);
    // Takes up the extra width when this part is made wider than its content, keeping the count at
    // the left and the flags at the right.
    auto innerSpacer = GUIFrame::frame();
    right->addWidget(countGroup);
    right->addWidget(innerSpacer);
    auto const& shards = Morvik::Shard::Default::getDescriptions().getDescriptions();
    // A code that is not in the shard list simply gets no flags.
    if (auto it = shards.find(shardCode); it != shards.end())
        right->addWidget(Page::Detail::createLangsFrame(it->second));
    header->addWidget(title);
    header->addWidget(leftSpacer);
    header->addWidget(right);

    // Held weakly, so the stored functions do not prolong the life of the header's parts; once
    // these are gone the width reads as 0 and setting it does nothing.
    std::weak_ptr<GUIFrame> weakRight = right;
    std::weak_ptr<GUIWidget> weakInner = innerSpacer, weakLeft = leftSpacer;
    getRightWidth_ = [weakRight] {
        auto frame = weakRight.lock();
        return frame ? frame->getWidth() : 0;
    };
    // The order counts: the right part gets its fixed width, the inner spacer fills it, and only
    // then can the left spacer take what remains of the header.
    setRightWidth_ = [weakRight, weakInner, weakLeft](int width) {
        if (auto frame = weakRight.lock()) {
            frame->setIsAutoWidth(false);
            frame->setWidth(width);
        }
        if (auto inner = weakInner.lock()) Gui::Layout::setWidgetWidthToMax(inner.get());
        if (auto left = weakLeft.lock()) Gui::Layout::setWidgetWidthToMax(left.get());
    };
    // Set after creation because it needs this group. It only selects the group in the list; the
    // opening itself is left to setIsSelected.
    header->setAction([this] {
        if (auto list = weakList_.lock()) list->selectListItem(this_widget());
    });
    header_ = header;
}

void ShardItemOrUserItemsFrame::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    updateWidgets();
}

// Opening changes only what is visible. Closing also unmarks the row and tells the page that no
// player is chosen, since the chosen row would now be hidden.
void ShardItemOrUserItemsFrame::updateWidgets() {
    bool const open = getIsSelected();
    expandWidgets(open);
    if (open) return;
    if (rowsFrame_) rowsFrame_->selectWidget(nullptr);
    if (page_) page_->selectPlayer(nullptr);
}

// Header and rows exclude each other: open shows the rows, closed the header. The null tests allow
// a call before setupWidgets.
void ShardItemOrUserItemsFrame::expandWidgets(bool open) {
    if (header_) header_->setIsVisible(!open);
    if (rowsFrame_) rowsFrame_->setIsVisible(open);
}

int ShardItemOrUserItemsFrame::getLangWidgetWidth() const {
    return getRightWidth_ ? getRightWidth_() : 0;
}

void ShardItemOrUserItemsFrame::setLangWidgetWidth(int width) {
    if (setRightWidth_) setRightWidth_(width);
}

// ---- ListPanel ----

ListPanel::ListPanel(Frame* page, int width, int height)
    : page_(page), initialWidth_(width), initialHeight_(height) {}

// The size given to the constructor is applied here, before the inner list copies the client size.
void ListPanel::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setWidthAndHeight(initialWidth_, initialHeight_);
    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    list_->setListSpace(xy(16));
    addWidget(list_);
}

// Takes the characters of the account logged in, in selectable form; without a page or its
// controller the list is left as it is.
void ListPanel::updateUsers() {
    if (!page_ || !page_->getLoginFrameBase()) return;
    updateUsers(page_->getLoginFrameBase()->getLoginAccount().getUserAmfLongMap(), false);
}

void ListPanel::updateUsers(AmfLongMap<Morvik::Login::User> const& users, bool readOnly) {
    list_->clearList();
    hasUsers_ = false;
    // The page must let go of its chosen row, because the rows have just been cleared from the
    // list.
    if (page_) page_->selectPlayer(nullptr);
    if (users.empty()) return;
    hasUsers_ = true;
    groups_.clear();
    auto const& shards = Morvik::Shard::Default::getDescriptions().getDescriptions();
    for (auto const& [uid, user] : users) {
        auto it = shards.find(user.get<14>());
        // A character whose shard is not in the shard list is left out, as there is no nick to
        // group it under.
        if (it == shards.end()) continue;
        // The code is part of the key so that two shards with the same nick still get separate
        // groups.
        groups_[{it->second.get<Morvik::Shard::Description::Nick>(), it->first}].push_back(user);
    }
    std::vector<std::shared_ptr<ShardItemOrUserItemsFrame>> made;
    for (auto const& [key, members] : groups_) {
        auto group = Morvik::create<ShardItemOrUserItemsFrame>(list_, page_);
        group->setupWidgets(list_->getClientWidth(), key, members, readOnly);
        list_->addListItem(group);
        made.push_back(group);
    }
    // Two passes, because the widest part is known only after every header is built. With parts
    // 180 and 240 wide, both become 240 and the first one's inner spacer takes the extra 60, so
    // the counts line up from header to header.
    int widest = 0;
    for (auto const& group : made) widest = std::max(widest, group->getLangWidgetWidth());
    for (auto const& group : made) group->setLangWidgetWidth(widest);
}

// The outer height is set first, since the inner list takes the client height that results from
// it.
void ListPanel::updateUsersListPanelHeight(int height) {
    setHeight(height);
    list_->setHeight(getClientHeight());
}

// Marks the row within its own group's frame. Null only forgets the stored row; the visible mark
// is removed by the group when it closes.
void ListPanel::selectItemFrame(std::shared_ptr<ItemFrame> const& row) {
    if (row && row->getParentFrame()) row->getParentFrame()->selectWidget(row.get());
    selected_ = row;
}

} // namespace Modules::Login::Page::Users
