/*
 * Shows one player as a line of nick, level, class and status icons, and turns taps on it into a
 * menu, a selection, a chat address or an attack. refresh does the main work: it saves what must
 * survive, clears the line, builds the icons and labels, arranges them in frames and puts the
 * extra icons back. Lines with a skin or of the desktop kind, called framed here, have a set width
 * that the nick must fit, while other lines grow with their content. Images load later, so onEvent
 * measures the line again when one arrives. The clan war icon works in two steps: a tap requests
 * the target's public data, and the matching reply picks the way to attack.
 */
#include "gui/windows/chat/GUIChatUser.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/ChatUserActions.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "templates/TemplateRecords.h"
#include "user/Bag.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr Evt EvtUserPubData = static_cast<Evt>(214);
constexpr int kPopupUserMenu = 17;
// On the scale where 255 is opaque, so a dimmed part keeps about 24 percent.
constexpr std::uint8_t kOfflineOpacity = 60;
constexpr char const* kGradientFont = "static/data/font/normal_gradient.fnt";
constexpr char const* kFightIcon = "static/data/gui/user_menu/user_fight.png";

namespace Request = Morvik::Network::Default::Request;

// The first row of an assault table whose item the player charges
// automatically and holds in the bag.
template <class Table> auto const* readyRow(Table const& table) {
    // The pointer returned leads into the table itself, so it is good only while the table keeps
    // that row. Null means that no row qualifies.
    UserVO& user = World::sharedInstance().user();
    using Row = typename Table::mapped_type;
    for (auto const& [id, row] : table) {
        int const tpl = row.template get<"itemTplId">();
        if (user.getIsAutocharge(tpl) && user.getBag().getItemByArticleId(tpl, "bag") != nullptr)
            return &row;
    }
    // The cast gives this return the same type as the one in the loop, which the deduced return
    // type requires.
    return static_cast<Row const*>(nullptr);
}

// The line's skin, plain (0) or selected (1), made the first time the line
// shows it: a plain line shows none, and most framed lines are never
// selected.
std::shared_ptr<Tileset> const& lineSkin(std::array<std::shared_ptr<Tileset>, 2>& skins,
                                         int which) {
    static char const* const patterns[2] = {
        "static/data/gui/tilesets/general/chat_users/chatUserItem_",
        "static/data/gui/tilesets/general/chat_users/chatUserSelected_"};
    std::shared_ptr<Tileset>& skin = skins[std::size_t(which)];
    // A skin that could not be made stays null and is tried again at the next call, so callers
    // check the result.
    if (!skin) skin = Tileset::tilesetWithPattern(1, patterns[which], 8);
    return skin;
}

} // namespace

// The line is filled in a second step, because refresh works on the frames that init_construct has
// made.
std::shared_ptr<GUIChatUser> GUIChatUser::chatUser(BaseUser const& user, Type type,
                                                   std::string const& font, int width,
                                                   bool fixedWidth) {
    auto line = Morvik::create<GUIChatUser>();
    line->initWithChatUser(user, type, font, width, fixedWidth);
    return line;
}

GUIChatUser::GUIChatUser() : GUIListViewSimpleItem<BaseUser>(0, 0) {}

GUIChatUser::~GUIChatUser() {
    // An image that finishes later, or a public-data reply, reaches nobody.
    detachDelegates_();
    unsubscribeAllDispatchers();
}

// Makes the two frames that live as long as the line. refresh only empties and refills them, while
// the nick and info frames inside the content are made anew each time.
void GUIChatUser::init_construct() {
    GUIListViewSimpleItem<BaseUser>::init_construct();
    extraIconsFrame_ = GUIFrame::frameAuto();
    extraIconsFrame_->setLayout(LayoutRow, xy(10));
    extraIconsFrame_->setLayoutAnchor(3);
    extraIconsFrame_->setClientMargin(xy(10), 0, 0, 0);
    // Shown only with icons in it, through the node's visibility: the line's
    // row skips it, margin and all, while it is empty.
    extraIconsFrame_->setIsVisible(false);
    addWidget(extraIconsFrame_, 1, 100);
    contentFrame_ = GUIFrame::frame();
    addWidget(contentFrame_, 1, 10);
}

// The fields are set before refresh, which reads the font, the type and the width to choose
// colours and layout.
void GUIChatUser::initWithChatUser(BaseUser const& user, Type type, std::string const& font,
                                   int width, bool fixedWidth) {
    width_ = width;
    type_ = type;
    font_ = font;
    fixedWidth_ = fixedWidth;
    refresh(user, false);
}

// Makes an icon that reports to the line when its image is set, because only then is its real
// width known. detachDelegates_ undoes both the delegate and the listener.
std::shared_ptr<GUILazySprite> GUIChatUser::listeningIcon_(std::string const& name) {
    auto icon = GUILazySprite::lazySprite(name, 0);
    icon->setDelegate(this, 0);
    icon->addEventListener(EvtSpriteImageSet, this);
    return icon;
}

// Fills the slots of icons_ without placing anything; refresh puts them into frames afterwards.
// With nicks hidden all slots stay empty, so nothing gives the player away.
void GUIChatUser::makeIcons_(bool hide) {
    if (hide) return;
    World& world = World::sharedInstance();
    float const smallScale = getIsSmallIcons() ? 0.6f : 1.0f;
    // Only the icons made through mark follow the small scale. The emblem, mentor and rank icons
    // are put into their slots directly.
    auto mark = [&](Icon which, std::string const& image, bool listens) {
        auto icon = listens ? listeningIcon_(image) : GUILazySprite::lazySprite(image, 0);
        icon->setImageScale(smallScale);
        icons_[std::size_t(which)] = icon;
    };
    BaseUser::Clan const& clan = data_.get<"clan">();
    if (int const emblemId = clan.get<"emblemId">(); emblemId != 0)
        if (auto const* emblem = world.getClanEmblemById(emblemId))
            icons_[IconEmblem] = listeningIcon_(emblem->get<"icon">());
    if (data_.get<"mentor">())
        icons_[IconMentor] = listeningIcon_(world.getSettings().get<"mentorIcon">());
    // A punishment type missing from the enums reads 0, which every mask holds.
    int const mask = data_.get<"punishmentMask">();
    // All bits of the type must be present: mask 5 holds a type of 4, because 5 & 4 is 4, but not
    // a type of 6. The test for a zero mask keeps an unpunished player from matching a type that
    // reads 0.
    auto holds = [&](char const* type) {
        int const bits = world.getEnum("punishmentType", type);
        return mask != 0 && (mask & bits) == bits;
    };
    if (holds("prison")) mark(IconPrison, "static/data/gui/user_menu/prison.png", false);
    if (holds("poverty")) mark(IconPoverty, "static/data/gui/user_menu/no_money.png", false);
    if (data_.get<"gag">().get<"period">() > 0)
        mark(IconMute, "static/data/gui/user_menu/mute.png", false);
    if (data_.get<"leader">()) mark(IconLeader, "static/data/gui/user_menu/leader.png", true);
    if (data_.get<"injured">()) mark(IconInjury, "static/data/gui/user_menu/icon_blood.png", true);
    if (auto const* rank2 = world.getRank2ById(data_.get<"rank2">()))
        icons_[IconRank2] = listeningIcon_(rank2->get<"bigIcon">());
    // A rank icon needs a rank above 3 as well as a table entry, while the second rank needs only
    // the entry.
    if (auto const* rank = world.getRankById(data_.get<"rank">()); rank && data_.get<"rank">() > 3)
        icons_[IconRank] = listeningIcon_(rank->get<"bigIcon">());
}

// Rebuilds the whole line from a user record. With keepLocalFields the chat colour, injury,
// punishments, leadership and class stay as the line has them and the rest comes from the record.
// The values are copied out first, because the line's own data is overwritten below.
void GUIChatUser::refresh(BaseUser const& user, bool keepLocalFields) {
    // clearChatUser resets the state to -1 and drops the menu button, so both are noted before it
    // runs.
    int const oldState = visualState_;
    BaseUser const& local = keepLocalFields ? data_ : user;
    std::string const chatColor = local.get<"chatColor">();
    bool const injured = local.get<"injured">();
    int const punishmentMask = local.get<"punishmentMask">();
    bool const leader = local.get<"leader">();
    int const trend = local.get<"trend">();
    UserVO const& me = World::sharedInstance().user();
    bool const hide = me.isHideNicks();
    bool const hadMenu = getIsMenuButton();

    clearChatUser();
    // The caller may pass the line's own data, in which case there is nothing to copy.
    if (&user != &data_) data_ = user;
    // Puts the five saved values back by field index. Without keepLocalFields they came from the
    // same record, so this changes nothing.
    data_.set<14>(chatColor);
    data_.set<12>(injured);
    data_.set<29>(punishmentMask);
    data_.set<15>(leader);
    data_.set<9>(trend);
    std::string const& nick = data_.get<"nick">();
    // Without a nick the line stays cleared. The nick label and info frame are then null, which
    // the width and menu methods check for.
    if (nick.empty()) return;

    World& world = World::sharedInstance();
    engine::Color3B color;
    // The first match wins: hidden nicks, the gradient font, the player's own nick, a personal
    // chat colour, and only then the colour of the kind.
    if (hide)
        color = engine::Color3B{0, 56, 0};
    else if (font_ == kGradientFont)
        color = Gui::Default::Color("white");
    else if (nick == me.getNick())
        color = engine::Color3B{0, 56, 0};
    else if (!chatColor.empty())
        color = HtmlColor(chatColor);
    else if (data_.get<"kind">() == world.getEnum("kind", "sadar"))
        color = Gui::Default::Color("sadar");
    else if (data_.get<"kind">() == world.getEnum("kind", "valor"))
        color = Gui::Default::Color("valor");
    else
        color = Gui::Default::Color("dark");
    TextDecoration const decoration(true, font_, color);

    makeIcons_(hide);
    nickLabel_ =
        Modules::Chat::Detail::createLabel(decoration, hide ? Morvik::translate("Морок") : nick);
    if (!hide && data_.get<"level">() != 0) {
        level_ = data_.get<"level">();
        levelLabel_ = Modules::Chat::Detail::createLabel(decoration, std::to_string(level_));
    }
    if (!hide && trend != 0) {
        std::string title;
        if (trend < 0)
            title = Morvik::translate("Нет класса");
        else if (auto const* found = world.getTrendByCode(trend))
            title = found->get<"title">();
        trendLabel_ = Modules::Chat::Detail::createLabel(decoration, " (" + title + ")");
    }
    // Runs once the icons and labels exist, since it sets their opacity. The role icon is added
    // further down and dims itself.
    setOnline(data_.get<"online">());

    // A frame's settings go before its layout kind: once it has a layout,
    // each of them lays it out again.
    nickFrame_ = GUIFrame::frameAuto();
    nickFrame_->setLayoutAnchor(6);
    nickFrame_->setClientMargin(getIsWithTilesets() ? xy(10) : 0, 0, 0, 0);
    nickFrame_->setLayout(LayoutRow, xy(6));
    infoFrame_ = GUIFrame::frameAuto();
    infoFrame_->setLayoutAnchor(3);
    infoFrame_->setClientMargin(0, 0, xy(30), 0);
    infoFrame_->setLayout(LayoutRow, xy(6));
    for (auto const& part : {icons_[IconEmblem], icons_[IconMentor]})
        if (part) nickFrame_->addWidget(part, 0, 0);
    nickFrame_->addWidget(nickLabel_, 0, 0);
    // The number beside each part is its order in the info frame. 4 is left free for the menu
    // button, which setIsMenuButton adds between the rank icon and the level.
    std::pair<std::shared_ptr<GUIWidget>, int> const infoParts[] = {
        {icons_[IconMute], 11},  {icons_[IconPrison], 10}, {icons_[IconPoverty], 9},
        {icons_[IconLeader], 8}, {icons_[IconInjury], 7},  {icons_[IconRank2], 6},
        {icons_[IconRank], 5},   {levelLabel_, 3},         {trendLabel_, 2}};
    for (auto const& [part, order] : infoParts)
        if (part) infoFrame_->addWidget(part, 0, order);

    int space = xy(10);
    // A fixed width counts here but not in updateContent or the extra icon methods, which look
    // only at the skin and the desktop kind.
    bool const framedWidth = getIsWithTilesets() || getIsDesktopChatUser() || fixedWidth_;
    if (framedWidth) {
        int height = 0;
        if (getIsWithTilesets()) {
            contentFrame_->setIsAutoHeight(false);
            auto const& skin = lineSkin(tilesets_, 0);
            height = skin ? skin->getTilesetHeight() : 0;
        } else {
            contentFrame_->setIsAutoHeight(true);
        }
        contentFrame_->setIsAutoWidth(false);
        // The extra icons were hidden by clearChatUser, so their width counts as 0 here.
        // extraIconsChanged_ takes it off once they return.
        contentFrame_->setWidthAndHeight(width_ - extraIconsWidth_(), height);
        contentFrame_->setIsAutoHeight(!getIsWithTilesets());
        // The gap takes all the room that is left, which pushes the info frame to the far edge: a
        // client width of 300 with parts of 120 and 80 leaves 100.
        space = contentFrame_->getClientWidth() - nickFrame_->getWidth() - infoFrame_->getWidth();
    } else {
        contentFrame_->setIsAutoWidth(true);
        contentFrame_->setIsAutoHeight(true);
    }
    contentFrame_->setLayoutAnchor(3);
    contentFrame_->addWidget(nickFrame_, 0, 0);
    contentFrame_->addWidget(infoFrame_, 0, 0);
    contentFrame_->setLayout(LayoutRow, space);
    // Decides what a tap on the line means: on a desktop line the nick receives it and addresses
    // the player in chat, on others the content frame receives it and changes the selection.
    if (getIsDesktopChatUser()) {
        nickLabel_->setDelegate(this, 0);
        nickLabel_->setIsTransparent(false);
    } else {
        contentFrame_->setDelegate(this, 0);
    }

    setIsAutoWidth(!framedWidth);
    if (framedWidth) setWidthAndHeight(width_, getHeight());
    setIsAutoHeight(true);
    setLayoutAnchor(3);
    setLayout(LayoutRow, 0);

    if (getIsWithTilesets()) {
        // A new line starts as Normal, while a refreshed one gets back the state it had, so a
        // selection survives the rebuild.
        if (oldState == -1)
            setVisualState(Normal, false);
        else
            setVisualState(oldState, true);
    }
    // setIsMenuButton ends with updateContent, so the nick is fitted once in either case.
    if (hadMenu || getIsDesktopChatUser())
        setIsMenuButton(true);
    else
        updateContent();
    // clearChatUser drops the extra icons but not the names and the flag that say they are wanted,
    // so they can be added again here. This comes last because each one narrows the finished
    // content frame.
    if (me.isBgCaptureTheFlag()) checkIconFlag();
    if (!clanWarIconName_.empty()) addIconClanWar(clanWarIconName_);
    if (!roleIconName_.empty()) addIconRole(roleIconName_);
    if (hasFightIcon_) addIconFight();
    updateLayout();
}

// Stops the icons and the extra frames from calling back into the line. It must run while the
// pointers are still set, so clearChatUser calls it before resetting them.
void GUIChatUser::detachDelegates_() {
    std::shared_ptr<GUIWidget> const parts[] = {menuButton_, clanWarFrame_, fightFrame_,
                                                flagFrame_};
    for (auto const& part : parts)
        if (part) part->setDelegate(nullptr, 0);
    for (auto const& icon : icons_)
        if (icon) {
            icon->setDelegate(nullptr, 0);
            icon->removeEventListener(EvtSpriteImageSet, this);
        }
}

void GUIChatUser::clearChatUser() {
    detachDelegates_();
    if (contentFrame_) contentFrame_->removeAllWidgets();
    if (extraIconsFrame_) {
        extraIconsFrame_->removeAllWidgets();
        extraIconsFrame_->setIsVisible(false);
    }
    visualState_ = -1;
    flagFrame_.reset();
    fightFrame_.reset();
    clanWarFrame_.reset();
    for (auto& icon : icons_) icon.reset();
    menuButton_.reset();
    levelLabel_.reset();
    trendLabel_.reset();
    nickLabel_.reset();
    nickFrame_.reset();
    infoFrame_.reset();
    level_ = 0;
}

// The state is recorded even for a line without a skin. Any state other than Selected shows the
// plain skin, and the old one is removed before the new one is added.
void GUIChatUser::setVisualState(int state, bool force) {
    if (state != visualState_ || force) visualState_ = state;
    if (!getIsWithTilesets()) return;
    clearTilesets();
    if (auto const& skin = lineSkin(tilesets_, visualState_ == Selected ? 1 : 0)) addTileset(skin);
}

// Records the status and dims the parts of an offline player. Lines that are not framed stay
// opaque, and so does every line while nicks are hidden, since dimming would reveal who is
// offline. The mute, prison and poverty icons keep full opacity.
void GUIChatUser::setOnline(bool online) {
    data_.set<16>(online);
    bool const full = online || !(getIsWithTilesets() || getIsDesktopChatUser()) ||
                      World::sharedInstance().user().isHideNicks();
    std::uint8_t const opacity = full ? 255 : kOfflineOpacity;
    std::shared_ptr<GUIWidget> const parts[] = {
        icons_[IconEmblem], icons_[IconMentor], nickLabel_,  icons_[IconLeader], icons_[IconInjury],
        icons_[IconRank],   icons_[IconRank2],  levelLabel_, trendLabel_,        icons_[IconRole]};
    for (auto const& part : parts)
        if (part) part->setOpacity(opacity);
}

// Does nothing when the button is already as asked or the line has no info frame. Either change
// alters the info frame's width, so the nick is fitted again at the end.
void GUIChatUser::setIsMenuButton(bool on) {
    if (on == getIsMenuButton() || !infoFrame_) return;
    if (on) {
        menuButton_ = GUISpriteButton::buttonWithName("static/data/gui/icons/info.png");
        menuButton_->setImageScale(getIsSmallIcons() ? 0.6f : 1.0f);
        menuButton_->setDelegate(this, 0);
        menuButton_->setHoverCursor(1);
        infoFrame_->addWidget(menuButton_, 0, 4);
    } else {
        menuButton_->setDelegate(nullptr, 0);
        infoFrame_->removeWidget(menuButton_);
        menuButton_.reset();
    }
    updateContent();
}

// Gives the nick of a framed line the width that the other parts leave. With a client width of
// 300, a gap of 30, an emblem of 20 with spacing 6, an info frame of 80 and margins of 10, the
// nick gets 154. The info frame is laid out first so that its width is current.
void GUIChatUser::updateContent() {
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    if (!framed || !nickLabel_ || !contentFrame_ || !infoFrame_ || !nickFrame_) return;
    infoFrame_->updateLayout();
    int width = contentFrame_->getClientWidth() - xy(30);
    int const spacing = nickFrame_->getLayoutSpace();
    if (auto const& emblem = icons_[IconEmblem]) width -= emblem->getWidth() + spacing;
    if (auto const& mentor = icons_[IconMentor]) width -= mentor->getWidth() + spacing;
    width -= infoFrame_->getWidth();
    width -= nickFrame_->getClientLeft() + nickFrame_->getClientRight();
    // The room can come out negative on a narrow line, so it is cut off at 0.
    nickLabel_->setStringWithAlign(nickLabel_->getString(), std::max(width, 0), 0, true);
    // Replaces the wide gap set by refresh with the one reserved above, now that the nick takes up
    // the remaining room.
    contentFrame_->setLayout(LayoutRow, xy(30));
    nickFrame_->updateLayout();
    contentFrame_->updateLayout();
}

// Only narrows the nick, and only on lines that size themselves. A nick that already fits is left
// as it is.
void GUIChatUser::setNickWidth(int width) {
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    if (framed || !nickLabel_ || nickLabel_->getWidth() <= width) return;
    nickLabel_->setStringWithAlign(nickLabel_->getString(), width, 0, true);
    updateLayout();
}

// Takes the whole excess of the line out of the nick: a line of 260 with a nick of 100, asked to
// be 200, leaves the nick 40. The layout is updated before measuring so that the width compared is
// the present one.
void GUIChatUser::setWidthTo(int width) {
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    if (framed || !nickLabel_) return;
    updateLayout();
    if (getWidth() <= width) return;
    nickLabel_->setStringWithAlign(
        nickLabel_->getString(), std::max(nickLabel_->getWidth() + width - getWidth(), 0), 0, true);
    updateLayout();
}

void GUIChatUser::setFitToWidth(int width) {
    if (width <= 0) return;
    // Remembered so that onEvent can fit the line again when an icon's image arrives and widens
    // it. A width of zero or less is ignored and keeps the earlier value.
    fitWidth_ = width;
    setWidthTo(width);
}

// Wraps a fixed picture in a frame with a left margin. With delegate the frame reports taps to the
// line; the flag is made without it, as it only informs.
std::shared_ptr<GUIFrame> GUIChatUser::iconHolder_(std::string const& image, bool delegate) {
    auto holder = GUIFrame::frameAuto();
    holder->setLayout(LayoutRow, 0);
    holder->setLayoutAnchor(3);
    holder->setClientMargin(xy(10), 0, 0, 0);
    if (delegate) holder->setDelegate(this, 0);
    auto sprite = GUISprite::spriteWithName(image, false);
    sprite->setImageScale(getIsSmallIcons() ? 0.6f : 1.0f);
    holder->addWidget(sprite, 0, 0);
    return holder;
}

int GUIChatUser::extraIconsWidth_() const {
    return extraIconsFrame_->getIsVisible() ? extraIconsFrame_->getWidth() : 0;
}

// Must follow each change to the extra icons. Their frame is measured first, then shown or hidden,
// and only after that can the content frame take the width that remains. The nick is fitted to
// this new width before the line itself is laid out.
void GUIChatUser::extraIconsChanged_() {
    extraIconsFrame_->updateLayout();
    extraIconsFrame_->setIsVisible(extraIconsFrame_->getWidgetCount() != 0);
    contentFrame_->setWidthAndHeight(getWidth() - extraIconsWidth_(), contentFrame_->getHeight());
    updateContent();
    updateLayout();
}

// A second call while the icon is shown changes nothing, nor does a call on a line that is not
// framed.
void GUIChatUser::addIconClanWar(std::string const& name) {
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    if (!framed || clanWarFrame_) return;
    clanWarIconName_ = name;
    // The name only says the icon is wanted: the picture is always the swords.
    clanWarFrame_ = iconHolder_(kFightIcon, true);
    extraIconsFrame_->addWidget(clanWarFrame_, 1, 200);
    extraIconsChanged_();
}

// Clearing the name matters as much as removing the frame: refresh would otherwise bring the icon
// back.
void GUIChatUser::removeIconClanWar() {
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    if (!framed || !clanWarFrame_) return;
    clanWarIconName_.clear();
    clanWarFrame_->setDelegate(nullptr, 0);
    extraIconsFrame_->removeWidget(clanWarFrame_);
    clanWarFrame_.reset();
    extraIconsChanged_();
}

void GUIChatUser::addIconFight() {
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    if (!framed || fightFrame_) return;
    // Keeps the wish apart from the frame, so that refresh can restore the icon after the frame is
    // dropped.
    hasFightIcon_ = true;
    fightFrame_ = iconHolder_(kFightIcon, true);
    extraIconsFrame_->addWidget(fightFrame_, 1, 200);
    extraIconsChanged_();
}

void GUIChatUser::removeIconFight() {
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    if (!framed || !fightFrame_) return;
    hasFightIcon_ = false;
    fightFrame_->setDelegate(nullptr, 0);
    extraIconsFrame_->removeWidget(fightFrame_);
    fightFrame_.reset();
    extraIconsChanged_();
}

// Unlike the attack icons, this one is also allowed on lines that are not framed. It sets its own
// opacity, because setOnline has usually run before the icon exists.
void GUIChatUser::addIconRole(std::string const& name) {
    if (icons_[IconRole]) return;
    roleIconName_ = name;
    auto icon = listeningIcon_(name);
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    if (!data_.get<"online">() && framed) icon->setOpacity(kOfflineOpacity);
    icons_[IconRole] = icon;
    extraIconsFrame_->addWidget(icon, 1, 200);
    extraIconsChanged_();
}

void GUIChatUser::removeIconRole() {
    // The copy keeps the sprite alive through the detaching and the removal from the frame.
    auto const icon = icons_[IconRole];
    if (!icon || !extraIconsFrame_ || !contentFrame_) return;
    roleIconName_.clear();
    icon->setDelegate(nullptr, 0);
    icon->removeEventListener(EvtSpriteImageSet, this);
    extraIconsFrame_->removeWidget(icon);
    icons_[IconRole].reset();
    extraIconsChanged_();
}

// Brings the flag in line with the battle data in both directions: it is added when the player
// carries one, removed when that is no longer so, and otherwise left alone. The picture is blue
// for the "sadar" kind and red for any other.
void GUIChatUser::checkIconFlag() {
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    if (framed && !flagFrame_ && World::sharedInstance().user().getChatVO().isFlagman(data_)) {
        bool const sadar = data_.get<"kind">() == World::sharedInstance().getEnum("kind", "sadar");
        flagFrame_ = iconHolder_(std::string("static/data/gui/icons/captureTheFlag/") +
                                     (sadar ? "blue" : "red") + "FlagNormal.png",
                                 false);
        extraIconsFrame_->addWidget(flagFrame_, 1, 200);
        extraIconsChanged_();
    } else if (flagFrame_ &&
               !(framed && World::sharedInstance().user().getChatVO().isFlagman(data_))) {
        extraIconsFrame_->removeWidget(flagFrame_);
        flagFrame_.reset();
        extraIconsChanged_();
    }
}

void GUIChatUser::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSpriteImageSet) {
        // The role icon sits outside the content frame, so its real width has to be taken off that
        // frame first. The other listening icons lie inside it.
        if (icons_[IconRole] && sender == icons_[IconRole].get())
            contentFrame_->setWidthAndHeight(getWidth() - extraIconsWidth_(),
                                             contentFrame_->getHeight());
        // Only one of these two calls acts: setWidthTo skips framed lines and updateContent skips
        // all others.
        if (fitWidth_ != 0) setWidthTo(fitWidth_);
        // A reply counts only while the clan war icon is shown and only if its number matches the
        // last request. A reply without a number reads -1, which never equals a stored positive
        // one.
        updateContent();
    } else if (evt == EvtUserPubData && clanWarFrame_ && pubDataSeq_ != 0 &&
               getEventData<int>(data, "seq", -1) == pubDataSeq_) {
        // Listening ends before the reply is handled, so one request leads to at most one attack
        // decision.
        Model::sharedInstance()->removeEventListener(EvtUserPubData, this);
        pubDataSeq_ = 0;
        BaseUser const target = getEventData<BaseUser>(data, "user", {});
        onUserPubDataForClanWar(target);
    }
    GUIListViewSimpleItem<BaseUser>::onEvent(evt, sender, data);
}

// Puts the player's nick into the chat prompt unless it is there already, and opens the chat in
// either case. Without a panel or an edit field only the opening is left.
void GUIChatUser::onNickTap_() {
    auto const panel = WindowsScreenPort::chatPanel();
    auto const edit = panel ? panel->getChatEdit() : nullptr;
    if (edit) {
        std::string const& nick = data_.get<"nick">();
        int state = 0;
        bool present = false;
        // Prompt items other than nick boxes are passed over.
        for (auto const& item : edit->getPromptItems()) {
            auto box = std::dynamic_pointer_cast<GUIChatUserBox>(item);
            if (!box) continue;
            // The new box takes over the visual state of the last nick box seen, so it matches
            // those already in the prompt. With none there it starts at 0.
            state = box->getVisualState();
            if (box->getNick() == nick) {
                present = true;
                break;
            }
        }
        if (!present) edit->addToPrompt(GUIChatUserBox::userBox(edit, nick, state), false);
    }
    scheduleOpenModule("chat", EventData{});
}

void GUIChatUser::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    bool const framed = getIsWithTilesets() || getIsDesktopChatUser();
    // The selection, attack and nick taps need a parent list and a framed line. The menu button
    // works without them.
    bool const listed = parentList_ != nullptr && framed;
    if (evt == EvtWidgetPush && sender != nullptr) {
        if (menuButton_ && sender == menuButton_.get()) {
            Gui::PopupParams params(kPopupUserMenu,
                                    GUIUserMenu::userMenu(data_.get<"nick">(), 0, this_widget()),
                                    menuButton_);
            params.sides = {Gui::SideRight, Gui::SideLeft};
            params.detachKeyboard = true;
            if (auto screen = WindowsScreenPort::current()) screen->openPopup(params);
        } else if (listed && sender == contentFrame_.get()) {
            auto const self = std::static_pointer_cast<GUIChatUser>(this_widget());
            // A tap on the selected line passes null to the list, which takes the selection away.
            parentList_->selectUser(visualState_ == Selected ? nullptr : self);
        } else if (listed && fightFrame_ && sender == fightFrame_.get()) {
            if (FightModel::shared()->inFight()) {
                if (auto screen = ScreenPort::current())
                    screen->showAlert(
                        Morvik::translate("Внимание"),
                        Morvik::translate("Вы не можете атаковать во время боя"),
                        {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)}, false,
                        true, {});
            } else {
                Request::attackUser(data_.get<"nick">());
            }
        } else if (listed && clanWarFrame_ && sender == clanWarFrame_.get()) {
            // The attack is not decided here, because it depends on the target's current fight,
            // which only the reply brings. A second tap stores a newer number, and an older reply
            // is then ignored.
            int const seq = Request::getUserPubData(data_.get<"nick">());
            // A request that was not sent awaits no reply.
            if (seq > 0) {
                pubDataSeq_ = seq;
                Model::sharedInstance()->addEventListener(EvtUserPubData, this);
            }
        } else if (listed && nickLabel_ && sender == nickLabel_.get()) {
            onNickTap_();
        }
    }
    // The base class sees every action, including those already handled above.
    GUIListViewSimpleItem<BaseUser>::onWidgetAction(sender, eventId, evt, param);
}

// Chooses how to attack from the target's state and the items the player holds. When a clan attack
// is allowed on a target outside an assault, the order is: join the running fight, use a clan
// assault item, use an ordinary assault item, open the dialog. Otherwise a running fight is joined
// without an item only if the target is not in an assault, then an assault item is tried, and the
// dialog comes last.
void GUIChatUser::onUserPubDataForClanWar(BaseUser const& target) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    BaseUser::UserFight const& fight = target.get<"fight">();
    std::string const fightId = fight.get<"fightId">();
    bool const inAssault = fight.get<"assaultId">() != 0;
    Template::AssaultTpl const* readyAssault = readyRow(world.getAssaultTpls());
    if (user.canClanAttack(&target) && !inAssault) {
        auto const* readyClanAssault = readyRow(world.getClanAssaults());
        if (!fightId.empty()) {
            sendClanWarAttack(nullptr, target, fightId);
        } else if (readyClanAssault) {
            // The clan assault request goes out directly, so the nick and the area are checked
            // here. sendClanWarAttack makes these checks for the other requests.
            if (!target.get<"nick">().empty() && user.getArea() != nullptr)
                Request::clanAssault(target.get<"nick">(), readyClanAssault->get<"id">());
        } else if (readyAssault) {
            sendClanWarAttack(readyAssault, target, "");
        } else if (auto screen = WindowsScreenPort::current()) {
            screen->openAttackUserDialog(target);
        }
        return;
    }
    if (!inAssault && !fightId.empty())
        sendClanWarAttack(nullptr, target, fightId);
    else if (readyAssault)
        sendClanWarAttack(readyAssault, target, fightId);
    else if (auto screen = WindowsScreenPort::current())
        screen->openAttackUserDialog(target);
}

// Sends the attack request. A null assault means id 0, an attack without an item. A fight id takes
// precedence over the nick, and with both empty nothing is sent. Without a current area the call
// does nothing.
void sendClanWarAttack(Template::AssaultTpl const* assault, BaseUser const& target,
                       std::string const& fightId) {
    int const assaultId = assault ? assault->get<"id">() : 0;
    UserVO const& user = World::sharedInstance().user();
    if (user.getArea() == nullptr) return;
    std::string refusal;
    // The player's own restriction is looked at first, so it is the one reported when both apply.
    if (user.isBuffsNoAssault())
        refusal = Morvik::translate("Вы не можете нападать на игроков с помощью Шара Костолома");
    else if (!target.get<"nick">().empty() && target.get<"noAssaulted">())
        refusal = Morvik::translate("На этого игрока нельзя напасть с помощью Шара Костолома");
    // The restrictions concern the assault item only, so an attack with id 0 goes ahead in spite
    // of them.
    if (assaultId != 0 && !refusal.empty()) {
        if (auto screen = ScreenPort::current())
            screen->showAlert(Morvik::translate("Внимание"), refusal, {}, false, true, {});
        return;
    }
    if (!fightId.empty())
        Request::attack(fightId, 0, assaultId);
    else if (!target.get<"nick">().empty())
        Request::assault(target.get<"nick">(), assaultId);
}
