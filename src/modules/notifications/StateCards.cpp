// The used-up item, curse and clan alliance cards. GL thread only.
#include "modules/notifications/StateCards.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/hints/GUICellAlt.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemTplRecords.h"
#include "modules/notifications/CardText.h"
#include "network/commands/GameCommands.h"
#include "templates/SpellTemplates.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <utility>

namespace Modules::Notifications {

namespace {

constexpr char const* kBoldFont = "static/data/font/normal_bold.fnt";

// A width of 0 stands for a line with no set width and makes the last argument true; a measured
// width makes it false.
std::shared_ptr<GUILabel> label(std::string const& text, int width, engine::Color3B const& color) {
    auto line = GUILabel::labelWithString(text, kBoldFont, width, 0, width == 0);
    line->setColor(color);
    return line;
}

} // namespace

// ---- Used-up item ---------------------------------------------------------

OutForItem::ItemFrame::ItemFrame(ItemData const& item, bool beltItem, bool inStorage)
    : Frame("", {}, defaultMaxElapsedUpdateTime(), true), item_(item), beltItem_(beltItem),
      inStorage_(inStorage) {
    // The template id serves as both key and id, and the two flags stay out of them, so a card for
    // the same template with other flags has the same key.
    int const tplId = item_.getItemTplId();
    setKey(Gui::Notification::Kind::OutForItem, tplId);
    setId(tplId);
}

std::string OutForItem::ItemFrame::headline(bool beltItem) {
    return Morvik::translate(beltItem ? "Закончился предмет:"
                                      : "Закончился предмет, настроенный на автоиспользование:");
}

// Works in two passes: the cell, a still empty column and the button go into the row first, then
// the column's width is measured and its texts are added.
void OutForItem::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const inner = openCardRow(*this, int(XY(20)));
    if (!inner) return;
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, 0);
    column->setLayoutAnchor(AnchorTop | AnchorLeft);
    column->setIsAutoHeight(true);
    // The row reads left to right: the item's cell, the texts, "Купить".
    auto cell = GUIItemCell::itemCell("static/data/gui/icons/notification/iconbg.png", "repUp",
                                      "static/data/gui/userInfo/item_info_overlay_41_41.png");
    cell->setCell(item_.getItemTplId(), 0);
    // The button sits inside the card and keeps its action, so an owning pointer here would make
    // the card hold itself alive.
    std::weak_ptr<GUIWidget> const self = this_widget();
    int const tplId = item_.getItemTplId();
    auto buy = Gui::Default::Button::createActiveThinButtonFrameH44(Morvik::translate("Купить"));
    buy->setAction([self, tplId] {
        // Held from before the store opens until the close, so the card cannot be destroyed in
        // between. With no GUI the card still closes; with the card already gone the store still
        // opens.
        auto card = self.lock();
        if (auto gui = World::sharedInstance().gui()) gui->openStoreForBuyMore({tplId});
        if (card) card->close();
    });
    inner->addWidget(cell);
    inner->addWidget(column);
    inner->addWidget(buy);
    Gui::Layout::setWidgetWidthToMax(column.get());
    int const width = column->getClientWidth();
    // A column lays out its first child lowest.
    if (inStorage_)
        column->addWidget(label(Morvik::translate("У вас есть запас в комнате в таверне."), 0,
                                engine::Color3B{0, 170, 119}));
    // An unknown article leaves out just the title line. Otherwise, with some in storage, the
    // adding order is storage, title, headline, which reads from the top as headline, title,
    // storage.
    if (ItemTpl const* tpl = item_.getArticle())
        column->addWidget(label("\"" + tpl->get<"title">() + "\"", 0,
                                Hints::qualityColor(tpl->get<"quality">())));
    column->addWidget(label(headline(beltItem_), width, Gui::Default::Color("brown")));
}

// ---- Curse -----------------------------------------------------------------

Curse::ItemFrame::ItemFrame(int injuryId) : Frame("", {}, 60, true), injuryId_(injuryId) {}

std::string Curse::ItemFrame::text(int injuryId) {
    Template::InjuryTpl const* injury = World::sharedInstance().getInjuryTplById(injuryId);
    if (injury == nullptr) return {};
    // The pattern is translated before the title goes in, so a translation has to keep its one %s.
    return Morvik::format(Morvik::translate("Вас поразили порчей \"%s\""), injury->get<"title">());
}

void Curse::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const inner = openCardRow(*this, int(XY(20)));
    if (!inner) return;
    World& world = World::sharedInstance();
    // The cursed item's picture, then the line naming the curse; without
    // the injury or its item the card stays empty.
    Template::InjuryTpl const* injury = world.getInjuryTplById(injuryId_);
    // A null injury gives a null item, so the single test below covers both cases, and the injury
    // is known to exist when text() looks it up again.
    ItemTpl const* item = injury ? world.getItemTplById(injury->get<"itemTplId">()) : nullptr;
    if (!item) return;
    inner->addWidget(GUILazySprite::lazySprite(item->get<"picture">(), 0));
    inner->addWidget(label(text(injuryId_), 0, Gui::Default::Color("standart")));
}

// ---- Clan alliance request ---------------------------------------------------

ClanAlliance::ItemFrame::ItemFrame(ClanChatData const& from)
    : Frame(
          "static/data/gui/icons/notification/i_guildInvite.png",
          [id = from.get<"id">()] {
              // The id is copied from the argument because the base is constructed before from_
              // and clanId_, so neither can be read yet.
              Morvik::Network::Default::Request::declineClanAllianceRequest(id);
          },
          180, true),
      from_(from), clanId_(from.get<"id">()) {}

std::string ClanAlliance::ItemFrame::text(std::string const& fromTitle,
                                          std::string const& ownTitle) {
    // The requesting clan fills the first %s and the player's own clan the second; a translation
    // has to keep that order.
    return Morvik::format(
        Morvik::translate("Клан \"%s\" приглашает Ваш клан \"%s\" вступить в альянс"), fromTitle,
        ownTitle);
}

void ClanAlliance::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const inner = openCardRow(*this, int(XY(20)));
    if (!inner) return;
    namespace Button = Gui::Default::Button;
    namespace Request = Morvik::Network::Default::Request;
    int const id = clanId_;
    std::weak_ptr<GUIWidget> const self = this_widget();
    // Turns a request into a button action that sends it first and then closes the card if it
    // still exists. It is generic because the two lambdas passed in have different types.
    auto answer = [self](auto send) {
        return [self, send] {
            send();
            if (auto card = self.lock()) card->close();
        };
    };
    auto accept = Button::createActiveThinButtonFrame(Morvik::translate("Согласиться"));
    accept->setAction(answer([id] { Request::acceptClanAllianceRequest(id); }));
    auto decline = Button::createDeclineThinButtonFrame(Morvik::translate("Отклонить"));
    decline->setAction(answer([id] { Request::declineClanAllianceRequest(id); }));
    // Both buttons get the wider one's width: 120 and 96 become 120 and 120. This has to happen
    // before the column's width is read below.
    int const buttonWidth = std::max(accept->getWidth(), decline->getWidth());
    for (auto const& button : {accept, decline}) {
        button->setIsAutoWidth(false);
        button->setWidth(buttonWidth);
    }
    auto column = GUIFrame::frameAuto();
    column->setLayout(GUIFrame::LayoutColumn, int(XY(6)));
    column->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // A column lays out its first child lowest: accept stands above.
    column->addWidget(decline);
    column->addWidget(accept);

    std::string const own = World::sharedInstance().user().getClan().getTitle();
    // The text takes the inner width the buttons leave, less the card's own
    // spacing and 20 more.
    int const width = std::max(0, inner->getClientWidth() - column->getClientWidth() -
                                      getLayoutSpace() - int(XY(20)));
    // With an inner width of 400, a column of 120, a spacing of 10 and XY(20) giving 20, the text
    // gets 250. It goes in before the column and so stands left of the buttons.
    inner->addWidget(
        label(text(from_.get<"title">(), own), width, Gui::Default::Color("standart")));
    inner->addWidget(column);
}

} // namespace Modules::Notifications
