/*
 * Shows the player a healer's offer and sends back one answer. openWithData keeps the offer and
 * either opens the window or refreshes it in place; both ways lead to showContent_, which finds
 * the injuries still present, refills the three blocks under mainFrame_ and resets the answer
 * flags. The prices are worked out from injuryIds_, so that list has to be filled before the cost
 * block. answer_ sends the reply and sets a flag, by which onClose knows whether it still has to
 * decline.
 */
#include "gui/windows/profiles/GUIHealRequested.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUICheckBox.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/hints/GUICellAlt.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PlayerEvents.h"
#include "network/commands/GameCommands.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

int healRequestedXY(float length) {
    return int(XY(length));
}

// The item template of the player's first buff (in id order) of that injury
// kind, or null.
ItemTpl const* healRequestedItemOf(int injuryId) {
    // Several buffs may share an injury kind; the first in map order decides. The result is also
    // null when that buff's template is unknown, so callers test it.
    World& world = World::sharedInstance();
    for (auto const& [id, buff] : world.user().getBuffs())
        if (buff.get<"injuryId">() == injuryId)
            return world.getItemTplById(buff.get<"itemTplId">());
    return nullptr;
}

std::shared_ptr<GUIFrame> healRequestedFrame(int layout, int spacing, int anchor) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(layout, healRequestedXY(float(spacing)));
    frame->setLayoutAnchor(anchor);
    return frame;
}

std::shared_ptr<GUICustomRichTextView> healRequestedPrice(std::string const& caption, int price) {
    auto view = GUICustomRichTextView::customRichText({0, 0});
    view->setLayoutAnchor(20);
    view->setIsAutoWidth(true);
    view->setIsAutoHeight(true);
    view->pushDecoration(
        TextDecoration(true, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
    // No format over the translation: one holding a '%' would lose the money
    // tag.
    view->setText(Morvik::translate(caption) + ":{MONEY " + std::to_string(price) + "}", 0, false);
    return view;
}

} // namespace

GUIHealRequested::GUIHealRequested() : GUIWindow2("healRequestedWindow", WithTitle, 0) {}

GUIHealRequested::~GUIHealRequested() = default;

void GUIHealRequested::init_construct() {
    GUIWindow2::init_construct();
    // The window is built once and stays shut until an offer comes. No request is stored yet, so
    // closing here sends no answer.
    close();
    setTitle(Morvik::translate("Лечение"), 1);
    setLayout(LayoutColumn, healRequestedXY(20));
    setLayoutAnchor(3);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    // These four frames last as long as the window; showContent_ only empties and refills the
    // inner three.
    mainFrame_ = healRequestedFrame(LayoutColumn, 20, 20);
    mainFrame_->setClientMargin(healRequestedXY(30), healRequestedXY(10), healRequestedXY(30),
                                healRequestedXY(10));
    addWidget(mainFrame_);
    // The column stacks upward: the buttons first, the offer last.
    buttonsFrame_ = healRequestedFrame(LayoutRow, 10, 17);
    priceFrame_ = healRequestedFrame(LayoutColumn, 10, 20);
    offerFrame_ = healRequestedFrame(LayoutColumn, 10, 17);
    mainFrame_->addWidget(buttonsFrame_);
    mainFrame_->addWidget(priceFrame_);
    mainFrame_->addWidget(offerFrame_);
}

void GUIHealRequested::openWithData(std::shared_ptr<HealRequested> request) {
    // Stored before the test, so a null request also clears the earlier offer, after which neither
    // the buttons nor onClose send anything.
    request_ = std::move(request);
    if (!request_) return;
    // Already open for an earlier offer: show the new one in its place.
    if (isOpen())
        showContent_();
    else
        open();
}

void GUIHealRequested::onOpen() {
    // The content is built before the base class handles the opening, and on every opening, so
    // prices and remaining injuries are current.
    showContent_();
    GUIWindow2::onOpen();
}

void GUIHealRequested::onClose() {
    GUIWindow2::onClose();
    // Every way out but the two buttons declines the offer.
    if (request_ && !accepted_ && !declined_) answer_(false);
}

// The button pointers are dropped along with the widgets, so onWidgetAction cannot match a sender
// against a button of an earlier offer.
void GUIHealRequested::removeAll_() {
    offerFrame_->removeAllWidgets();
    priceFrame_->removeAllWidgets();
    buttonsFrame_->removeAllWidgets();
    list_.reset();
    acceptButton_.reset();
    declineButton_.reset();
}

void GUIHealRequested::showContent_() {
    World& world = World::sharedInstance();
    auto const& buffs = world.user().getBuffs();
    injuryIds_.clear();
    if (request_)
        for (auto const& [id, value] : request_->get<"injuries">()) {
            // The keys of the offer are buff ids, while injuryIds_ holds injury kinds. With keys 5
            // and 9 and only buff 5 left on the player, one row is shown and the own price counts
            // one injury.
            auto const buff = buffs.find(id);
            if (buff != buffs.end()) injuryIds_.push_back(buff->second.get<"injuryId">());
        }
    removeAll_();
    // Each offer shown starts unanswered; a flag left from the last one would keep onClose from
    // declining this one.
    accepted_ = declined_ = false;
    setIsAutoWidth(true);
    setIsAutoHeight(true);

    list_ = GUIListPanel::listPanel(false, false);
    list_->setListSpace(healRequestedXY(10));
    list_->setListItemsAnchor(6);
    std::shared_ptr<GUIFrame> last;
    for (int injuryId : injuryIds_) {
        ItemTpl const* tpl = healRequestedItemOf(injuryId);
        auto row = healRequestedFrame(LayoutRow, 10, 6);
        int const m = healRequestedXY(10);
        row->setClientMargin(m, m, m, m);
        if (auto skin = Tileset::tilesetWithPattern(
                0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
            row->addTileset(skin);
        auto box = Morvik::create<GUICheckBox>(
            "static/data/gui/tilesets/general/buttons/btn_green_green_h42_",
            "static/data/gui/icons/checkBigIcon.png");
        // Shown checked as part of the offer. Accepting sends only the healer's nick, so it takes
        // the offer as a whole and no choice of rows is read.
        box->setChecked(true);
        row->addWidget(box);
        auto cell = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "attack",
                                          GUICell::defaultOverlayImageFileName());
        cell->setCell(tpl ? tpl->get<"id">() : 0, 0);
        row->addWidget(cell);
        auto title = GUILabel::labelWithString(tpl ? tpl->get<"title">() : std::string(),
                                               "static/data/font/normal_bold.fnt", 0, 0, false);
        title->setColor(Hints::qualityColor(tpl ? tpl->get<"quality">() : 0));
        row->addWidget(title);
        // Laid out at once, because the list's size below is taken from the finished size of the
        // last row.
        row->updateLayout();
        list_->addListItem(row);
        last = row;
    }
    if (last) {
        // Five injuries give three rows of height and the rest scroll; two injuries give just two.
        // A gap is counted for each visible row, the last one included.
        int const rows = std::min(int(injuryIds_.size()), kVisibleRows);
        list_->setWidthAndHeight(last->getWidth(),
                                 (healRequestedXY(10) + last->getHeight()) * rows);
    } else {
        list_->setWidthAndHeight(0, 0);
    }

    // The offer block stacks upward too: the separator lowest.
    offerFrame_->addWidget(GUISeparator::createWithImage(
        "static/data/gui/separators/horizontal_yellow.png", 0, false));
    offerFrame_->addWidget(list_);
    auto caption = GUILabel::labelWithString(Morvik::translate("предлагает излечить вас от") + ":",
                                             "static/data/font/normal_bold.fnt", 0, 0, false);
    caption->setColor(Gui::Default::Color("standart"));
    offerFrame_->addWidget(caption);
    if (request_)
        offerFrame_->addWidget(GUIChatUser::chatUser(request_->get<"healer">(), GUIChatUser::Simple,
                                                     "static/data/font/normal.fnt",
                                                     healRequestedXY(820), false));
    // Comes after injuryIds_ has been refilled, since the player's own price is summed over it.
    createCostFrame_();

    acceptButton_ =
        Gui::Default::Button::createActiveThinButtonFrame(Morvik::translate("Согласиться"));
    acceptButton_->setDelegate(this, 0);
    declineButton_ =
        Gui::Default::Button::createActiveThinButtonFrame(Morvik::translate("Отказаться"));
    declineButton_->setDelegate(this, 0);
    buttonsFrame_->addWidget(acceptButton_);
    buttonsFrame_->addWidget(declineButton_);
    // The final size has to be known before the window is centred, so the order of these two calls
    // matters.
    fitToWidth_();
    setPositionToWinCenter(this, 3);
}

void GUIHealRequested::createCostFrame_() {
    priceFrame_->addWidget(GUISeparator::createWithImage(
        "static/data/gui/separators/horizontal_yellow.png", 0, false));
    priceFrame_->addWidget(
        healRequestedPrice("Лекарь предлагает излечиться за", getDropTotalPrice(true)));
    priceFrame_->addWidget(
        healRequestedPrice("Самому можно излечиться за", getDropTotalPrice(false)));
}

// The first layout lets the widest block set the width of mainFrame_; then all three are fixed to
// that width, and the second layout places them. With automatic width left on, each block would
// shrink back to its own content.
void GUIHealRequested::fitToWidth_() {
    mainFrame_->updateLayout();
    for (auto const& frame : {offerFrame_, priceFrame_, buttonsFrame_}) {
        frame->setIsAutoWidth(false);
        frame->setWidthAndHeight(mainFrame_->getClientWidth(), frame->getHeight());
    }
    mainFrame_->updateLayout();
    updateLayout();
}

// The own price is the sum of K to the power of quality, times hours left, times the base cost,
// scaled by the player's skill in percent. With K 2, quality 3, 90 minutes left and base 10 it is
// 8 * 2 * 10 = 160, and a skill of 50 makes it 80.
int GUIHealRequested::getDropTotalPrice(bool offered) const {
    if (offered) return request_ ? request_->get<"cost">() : 0;
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    double const base = world.getSettings().get<"injuryHealBaseCost">();
    double const now = Morvik::ServerTime::now();
    double sum = 0;
    for (int injuryId : injuryIds_) {
        ItemTpl const* tpl = healRequestedItemOf(injuryId);
        Template::InjuryTpl const* injury = world.getInjuryTplById(injuryId);
        // Without either template the injury cannot be priced: it adds nothing.
        if (!tpl || !injury) continue;
        BuffData const* buff = user.getBuffWithItemTplId(tpl->get<"id">());
        if (!buff) continue;
        // A started hour counts in full: 3601 seconds are charged as 2 hours.
        double const hours = std::ceil((buff->get<"expireTime">() - now) / 3600);
        sum += std::pow(injury->get<"injuryHealK">(), tpl->get<"quality">()) * hours * base;
    }
    // The server's numbers may be anything: clamp before truncating.
    return Utils::toIntClamped(sum * user.getSkill("injuryHealMult") / 100);
}

// Has a side effect: a shortage also raises the alert with the bank button. With no current screen
// it just returns false.
bool GUIHealRequested::isEnoughMoney(int amount) {
    if (World::sharedInstance().user().getMoney() >= amount) return true;
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Сообщение"),
                          Morvik::translate("Недостаточно денег для лечения. Воспользуйтесь "
                                            "банком для пополнения своего счета."),
                          {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63)}, false,
                          true, {});
    return false;
}

// Reads request_ without a test, so callers must check it first, as onClose and onWidgetAction do.
void GUIHealRequested::answer_(bool accept) {
    namespace Request = Morvik::Network::Default::Request;
    std::string const nick = request_->get<"healer">().getNick();
    if (accept) {
        Request::acceptHealRequest(nick);
        accepted_ = true;
    } else {
        Request::declineHealRequest(nick);
        declined_ = true;
    }
}

void GUIHealRequested::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The request is tested here because both branches read it, one for the cost and one in
    // answer_.
    if (evt == EvtWidgetPush && sender != nullptr && request_) {
        if (acceptButton_ && sender == acceptButton_.get()) {
            // Without enough money nothing is sent and the window stays open, so the player can
            // still accept later or refuse.
            if (isEnoughMoney(request_->get<"cost">())) {
                // Answers before closing: answer_ sets the flag that keeps onClose from sending a
                // decline after it.
                answer_(true);
                close();
            }
        } else if (declineButton_ && sender == declineButton_.get()) {
            answer_(false);
            close();
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
