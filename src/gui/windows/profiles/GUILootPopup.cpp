/*
 * Lists the party members beside a party item's recipient button and hands the item to the member
 * whose row is pushed. refreshContent builds the rows and nicks_ in the same loop, so the event id
 * of a row is also its index in nicks_; onWidgetAction relies on that match. A single piece is
 * sent to the server at once, a stack goes on to the amount dialog. The party item is held weakly:
 * once it is gone, the popup keeps its position and a push on a row only closes it.
 */
#include "gui/windows/profiles/GUILootPopup.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/profiles/GUIPartyItem.h"
#include "messages/records/PartyRecords.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

int lootXy(float length) {
    return int(XY(length));
}

// The member as the popup shows him: a few public fields, online.
BaseUser memberLine(BaseUser const& member) {
    // Starts from a default record, so fields not set below keep their default values.
    BaseUser user;
    user.set<2>(member.getNick());
    user.set<8>(member.get<"kind">());
    user.set<4>(member.get<"level">());
    user.set<5>(member.get<"rank">());
    user.set<6>(member.get<"rank2">());
    user.set<12>(member.get<"injured">());
    user.set<11>(member.get<"clan">());
    user.set<15>(member.getLeader());
    user.set<16>(true);
    return user;
}

} // namespace

GUILootPopup::GUILootPopup() = default;
GUILootPopup::~GUILootPopup() = default;

void GUILootPopup::init_construct() {
    GUIFrame::init_construct();
    setModuleName("lootPopup");
    setIsMoveTopSelected(true);
    content_ = GUIFrame::frame();
    content_->setIsAutoWidth(true);
    content_->setIsAutoHeight(true);
    content_->setLayout(LayoutColumn, 0);
    int const margin = lootXy(20);
    content_->setClientMargin(margin, margin, margin, margin);
    // Without the tileset the panel is still built, just with no background.
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        content_->addTileset(skin);
    auto arrow = GUILazySprite::lazySprite("static/data/gui/map/back_teleport_arrow_right.png", 0);
    // Mirrored because the popup stands to the right of the button, so its arrow has to point back
    // to the left.
    arrow->setSpriteFlipX(true);
    arrowFrame_ = GUIFrame::frame();
    arrowFrame_->setIsAutoWidth(true);
    arrowFrame_->setIsAutoHeight(true);
    arrowFrame_->setLayout(LayoutColumn, 0);
    arrowFrame_->addWidget(arrow);
    addWidget(arrowFrame_);
    addWidget(content_);
    // The arrow overlaps the panel a little.
    setLayout(LayoutRow, -lootXy(2));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setIsPined(true);
    // Fills the rows already at construction. With no party item attached yet, the call returns
    // before it sets a position.
    refreshContent();
}

void GUILootPopup::refreshContent() {
    content_->removeAllWidgets(false);
    // Has to be emptied together with the rows, otherwise old nicks would shift the indexes.
    nicks_.clear();
    int row = 0;
    for (BaseUser const& member : World::sharedInstance().user().getParty().getMembers()) {
        BaseUser const user = memberLine(member);
        nicks_.push_back(user.getNick());
        auto line = GUIChatUser::chatUser(user, GUIChatUser::Simple, "static/data/font/normal.fnt",
                                          lootXy(820), false);
        // The line itself is disabled; pushes are reported by the frame around it, which has the
        // delegate.
        line->setIsEnabled(false);
        auto skin = Tileset::tilesetWithPattern(
            1, "static/data/gui/tilesets/general/chat_users/chatUserItem_", 8);
        // The row takes its height from the skin; if the skin is missing, the height is 0.
        auto frame = GUIFrame::frame(lootXy(560), skin ? skin->getTilesetHeight() : 0);
        if (skin) frame->addTileset(skin);
        frame->setLayout(LayoutRow, lootXy(10));
        frame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        frame->setClientMargin(lootXy(10), 0, 0, 0);
        frame->addWidget(line);
        // The row number becomes the event id of the push: three members get 0, 1 and 2, in the
        // order of nicks_.
        frame->setDelegate(this, row++);
        content_->addWidget(frame);
    }
    auto heading = GUIFrame::frame();
    heading->setIsAutoWidth(true);
    heading->setIsAutoHeight(true);
    heading->setLayout(LayoutColumn, lootXy(20));
    heading->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    heading->setClientMargin(0, lootXy(20), 0, lootXy(20));
    heading->addWidget(
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false));
    auto label = GUILabel::labelWithString(Morvik::translate(std::string("Укажите получателя")) +
                                               ":",
                                           "static/data/font/normal.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    heading->addWidget(label);
    // The column stacks upwards: the heading, added last, is on top.
    content_->addWidget(heading);
    // The layout must be done before the position is computed, since the popup's height is used
    // there.
    content_->updateLayout();
    updateLayout();

    auto const item = partyItem_.lock();
    auto const& button = item ? item->getRecipientButton() : nullptr;
    if (!button) return;
    // The middle of the button's right edge, in the button's own coordinates. The halving is in
    // whole numbers: a height of 81 gives 40.
    engine::Point const edge{float(button->getWidth()), float(button->getHeight() / 2)};
    engine::Point const at =
        WindowsScreenPort::currentOrNone()->convertToGuiSpace(button->convertToWorldSpace(edge));
    // The position names the bottom left corner, so half the height is taken off to centre the
    // popup on the button: with at.y 500 and a height of 300 it starts at 350 and ends at 650.
    setPosition(int(at.x), int(at.y) - getClientHeight() / 2, AnchorLeft | AnchorBottom);
}

void GUILootPopup::onOpen() {
    // Rebuilt at each opening, so the rows show the party as it is now and the popup moves to
    // where the button currently is.
    refreshContent();
    GUIFrame::onOpen();
}

void GUILootPopup::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush) return GUIFrame::onWidgetAction(sender, eventId, evt, param);
    // An id outside the list is ignored and leaves the popup open; this check also guards the
    // index below.
    if (eventId < 0 || eventId >= int(nicks_.size())) return;
    if (auto const item = partyItem_.lock()) {
        PartyItem const copy = item->getPartyItem();
        auto const& places = copy.getPlace();
        // The count is taken from the first place entry alone; an item with no places counts as 0.
        int const count = places.empty() ? 0 : places.begin()->second;
        // A reference into nicks_, so the list must not be rebuilt until the request or the dialog
        // has received the nick.
        std::string const& nick = nicks_[std::size_t(eventId)];
        // Counts of 0 and 1 both send one piece directly; from 2 up the player chooses the amount.
        if (count < 2)
            Morvik::Network::Default::Request::dropToPartyMember(copy.getId(), 1, nick);
        else
            WindowsScreenPort::currentOrNone()->openLootDistribution(nick, copy, count);
    }
    close();
}
