// GUIUserAddPage. GL thread only.
#include "gui/windows/profiles/GUIUserAddPage.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/TagArgs.h"
#include "gui/toolkit/GUIAvatarCircle.h"
#include "gui/toolkit/GUIWebViewBase.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/profiles/ProfileHeaders.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/BotTpl.h"
#include "templates/ClanTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr int kClanTag = -171;
constexpr char const* kHugeBold = "static/data/font/huge_bold.fnt";

int addXY(float length) {
    // Cuts XY's result to a whole number, because margins, spacings and widths are ints here.
    return int(XY(length));
}

std::shared_ptr<GUILabel> addLabel(std::string const& text, char const* font,
                                   char const* colour, int wrapWidth = 0) {
    // A negative wrap width, possible when a narrow column is computed, is treated like the
    // default 0.
    auto label = GUILabel::labelWithString(text, font, std::max(0, wrapWidth), 0, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

char const* kindColour(int kind) {
    // Every kind other than "sadar" gets the "valor" colour, an unknown one included.
    return kind == World::sharedInstance().getEnum("kind", "sadar") ? "sadar" : "valor";
}

std::shared_ptr<GUIFrame> column(int space) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutColumn, space);
    frame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    return frame;
}

// A column stacks upward: the first child added is the lowest.
void addTopDown(GUIFrame& frame, std::vector<std::shared_ptr<GUIWidget>> const& children) {
    // Walks the rows backwards so that callers can write them in reading order: {nick, rank, kind}
    // is added as kind, rank, nick, which leaves the nick on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) frame.addWidget(*it);
}

// Whole seconds from `since` to now; 0 for a time in the future.
int secondsSince(double since) {
    // The subtraction is done in double and the fraction dropped afterwards: 90.7 seconds give 90.
    // A `since` ahead of the network clock gives 0, so no negative duration reaches secondsToStr.
    double const seconds = Morvik::Network::Default::getTime() - since;
    return seconds > 0 ? int(seconds) : 0;
}

} // namespace

GUIUserAddPage::GUIUserAddPage(std::shared_ptr<GUILabel> label)
    : GUIPropertyPage("static/data/gui/icons/tabGeneralInfo.png", ""),
      titleLabel_(std::move(label)) {}

GUIUserAddPage::~GUIUserAddPage() = default;

void GUIUserAddPage::applyTileset(std::shared_ptr<GUIWidget> const& widget) {
    Gui::Profile::applyPanelTileset(widget);
}

void GUIUserAddPage::onLoad() {
    // A load can follow another without an unload, so the old list is taken out first; otherwise
    // two lists would lie on the page.
    removeAllWidgets(false);
    World& world = World::sharedInstance();
    UserFullPubData const& player = world.user().getExtUser();
    list_ = Gui::Profile::pageList(*this);
    // The panels are as wide as the list's client area, so the list has to exist before any of
    // them is built.
    int const width = std::max(0, list_->getListClientWidth());
    char const* const bold = Gui::Default::Font::normalBold();

    // Who the player is.
    auto header = Gui::Profile::pagePanel(width, addXY(20), addXY(8), addXY(8), addXY(20));
    header->setLayout(LayoutRow, addXY(8));
    header->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto avatar = GUIAvatarCircle::avatarCircle(
        GUISprite::spriteWithName("static/data/gui/toppanel/avatarCircle.png"),
        GUIAvatarCircle::Right);
    // A template id other than 0 marks the viewed player as a bot, whose picture comes from its
    // template. If that template is unknown, the avatar gets no picture, level or rank, but still
    // takes its place in the row.
    if (player.getBotTplId() != 0) {
        if (BotTpl const* bot = world.getBotTplById(player.getBotTplId()))
            avatar->setBotAvatar(bot->get<"avatar">(), player.get<"level">(),
                                 player.get<"rank">(), player.getLooks().getRingIndex(), false);
    } else {
        avatar->setUserAvatar(player.getLooks(), player.get<"level">(), player.get<"rank">(),
                              player.getGender(), player.get<"kind">());
    }
    header->addWidget(avatar);
    auto names = column(addXY(8));
    names->setClientMargin(addXY(40), 0, 0, 0);
    // The nick is the one row that is certain. Rank, second rank and empire title are added only
    // when their template is found, so a missing one leaves no gap in the column.
    std::vector<std::shared_ptr<GUIWidget>> nameRows{
        addLabel(player.getNick(), kHugeBold, "title")};
    if (Rank const* rank = world.getRankById(player.get<"rank">())) {
        auto label = addLabel(rank->get<"title">(), bold, "title");
        label->setOpacity(192);
        nameRows.push_back(label);
    }
    if (Rank2 const* rank2 = world.getRank2ById(player.get<"rank2">()))
        nameRows.push_back(addLabel(rank2->get<"title">(), bold, "title"));
    if (Template::Kind const* kind = world.getKindById(player.get<"kind">()))
        nameRows.push_back(
            addLabel(kind->get<"empireTitle">(), bold, kindColour(player.get<"kind">())));
    addTopDown(*names, nameRows);
    header->addWidget(names);
    list_->addListItem(header);

    // The clan, when there is one.
    BaseUser::Clan const& clan = player.get<"clan">();
    // An empty title stands for no clan, and the whole block is then left out. onWidgetAction
    // makes the same test before it opens the page.
    if (!clan.get<"title">().empty()) {
        auto clanBlock = Gui::Profile::pagePanel(width, addXY(20), addXY(8), addXY(8), addXY(8));
        clanBlock->setLayout(LayoutRow, addXY(40));
        clanBlock->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        // A push on the panel arrives in onWidgetAction with this tag, which tells it apart from
        // the page's other widgets.
        clanBlock->setDelegate(this, kClanTag);
        // Without a known emblem the text column simply becomes the first child of the row.
        if (ClanEmblem const* emblem = world.getClanEmblemById(clan.get<"emblemId">()))
            clanBlock->addWidget(GUILazySprite::lazySprite(emblem->get<"picture">(), 0));
        auto rows = column(addXY(8));
        auto caption = addLabel(Morvik::translate("Клан") + ":", bold, "title");
        caption->setOpacity(192);
        auto level = addLabel(Morvik::translate("Уровень") + ": " +
                                  std::to_string(clan.get<"level">()),
                              bold, "title");
        level->setOpacity(192);
        addTopDown(*rows, {caption, addLabel(clan.get<"title">(), kHugeBold,
                                             kindColour(clan.get<"kind">())),
                           level});
        clanBlock->addWidget(rows);
        list_->addListItem(clanBlock);
    }

    // The facts.
    auto details = Gui::Profile::pagePanel(width, addXY(20), addXY(8), addXY(8), addXY(8));
    details->setLayout(LayoutRow, 0);
    details->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // The split is moved by addXY(40) in favour of the values, which are longer than their
    // captions. If addXY(40) is 40, a client width of 600 gives 300 - 40 = 260 on the left and 340
    // on the right, together 600 again.
    int const half = details->getClientWidth() / 2;
    auto factColumn = [](int columnWidth) {
        auto frame = GUIFrame::frame(std::max(0, columnWidth), 0);
        frame->setIsAutoHeight(true);
        frame->setLayout(LayoutColumn, addXY(4));
        frame->setLayoutAnchor(AnchorLeft | AnchorBottom);
        return frame;
    };
    auto left = factColumn(half - addXY(40));
    auto right = factColumn(addXY(40) + half);
    // Only the location and the last login are wrapped at this width; the other two values use the
    // default 0.
    int const wrap = right->getClientWidth();
    bool const online = player.get<"online">();
    Area const* area = world.getAreaById(player.get<"areaId">());
    double const registered = player.getRegisterTime();
    // The last login is never taken as earlier than the registration. With a last login of 0 and a
    // registration at 1000 the time is counted from 1000, not from 0, which would show a huge
    // span.
    double const lastLogin = std::max(player.getLastLoginTime(), registered);
    // Captions and values sit in two separate columns and are matched only by their position. A
    // fact added, removed or moved in one list needs the same change in the other.
    addTopDown(*left, {addLabel(Morvik::translate("Текущий статус") + ":", bold, "title"),
                       addLabel(Morvik::translate("Местоположение") + ":", bold, "title"),
                       addLabel(Morvik::translate("Последний вход") + ":", bold, "title"),
                       addLabel(Morvik::translate("В игре") + ":", bold, "title")});
    addTopDown(*right,
               {addLabel(Morvik::translate(online ? "В игре" : "Вне игры"), bold,
                         online ? "green" : "red"),
                addLabel(area ? area->get<"title">() : Morvik::translate(""), bold, "title", wrap),
                addLabel(Utils::withBlank(Utils::secondsToStr(secondsSince(lastLogin), false, 2),
                                          Morvik::translate("назад")),
                         bold, "title", wrap),
                addLabel(Utils::secondsToStr(secondsSince(registered), false, 2), bold,
                         "title")});
    details->addWidget(left);
    details->addWidget(right);
    list_->addListItem(details);

    // The list is attached only after all its blocks are in it.
    addWidget(list_);
    // The label belongs to the sheet's caption and is shared by its pages, so the name is set
    // again on every load. It may be null.
    if (titleLabel_) titleLabel_->setString(Morvik::translate("Информация"));
}

void GUIUserAddPage::onUnload() {
    // Both steps are needed to drop the list: the page holds it as a child and list_ holds it as
    // well. titleLabel_ is kept for the next load.
    removeAllWidgets(false);
    list_.reset();
}

void GUIUserAddPage::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    if (tag == kClanTag && evt == EvtWidgetPush) {
        World& world = World::sharedInstance();
        // The title is read at the time of the push, not taken from the label built in onLoad, so
        // the page opened belongs to the player held by getExtUser at that moment.
        std::string const& title = world.user().getExtUser().get<"clan">().get<"title">();
        // The title is a value of the address, never a part of its path or
        // query; the web window opens game pages only.
        std::string address =
            title.empty() ? std::string()
                          : Morvik::format(world.getSettings().get<"clanInfoURI">(),
                                           RichText::percentEncode(title));
        // The address is corrected before the check, so isAllowedUrl judges the same string that
        // is passed to showWebWindow. An empty title or a refused address opens nothing, without a
        // message.
        Detail::GUIWebViewBase::correctUrl(address);
        if (!title.empty() && Detail::GUIWebViewBase::isAllowedUrl(address))
            WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Клан"), address,
                                                              true, true);
    }
    // The base class gets every action, the clan push included.
    GUIPropertyPage::onWidgetAction(sender, tag, evt, param);
}
