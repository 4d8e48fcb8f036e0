/*
 * Lets a moderator ask for a user's punishments by name and lift them one by one. The page sends
 * the request and turns the reply into striped rows, and each row sends its own lifting request.
 * Both remember the sequence number of what they sent and listen on Model only until the reply
 * with that number arrives, so answers to other requests pass by. After a successful lifting and
 * its confirmation, the row calls back into the page, which sends the request again and refills
 * the list.
 */
#include "gui/windows/profiles/GUIPunishmentPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/profiles/SocialKit.h"
#include "messages/records/SocialReplies.h"
#include "network/commands/GameCommands.h"
#include "templates/ChatTemplates.h"
#include "user/UserVO.h"
#include "app/text/FormatDate.h"
#include "world/World.h"

namespace {

// Replies are broadcast under these events, so the event alone doesn't tell whose answer it is;
// the "seq" in the data does.
constexpr Evt kPunishmentsReply = Evt(246);
constexpr Evt kUnsetReply = Evt(17);

int punishXY(float length) {
    return int(XY(length));
}

} // namespace

// ---- One punishment ----

std::shared_ptr<GUIUserPunishment>
GUIUserPunishment::userPunishment(std::string const& nick, PunishmentData const& punishment,
                                  int width, bool odd, std::function<void()> onUnset) {
    auto entry = Morvik::create<GUIUserPunishment>();
    // The data comes in after creation because setData calls this_widget(), which needs an object
    // already held by a shared pointer.
    entry->setData(nick, punishment, width, odd, std::move(onUnset));
    return entry;
}

GUIUserPunishment::GUIUserPunishment() = default;

GUIUserPunishment::~GUIUserPunishment() = default;

void GUIUserPunishment::init_construct() {
    GUIFrame::init_construct();
    int const margin = punishXY(16);
    setLayout(LayoutColumn, margin);
    // These margins narrow the client width from which setData takes the width of the text.
    setClientMargin(margin, margin, margin, margin);
    setIsAutoHeight(true);
}

// Type title, reason and author are escaped because the result is parsed as markup; a tag typed
// into a reason shows as plain characters.
std::string GUIUserPunishment::punishmentText(PunishmentData const& punishment) {
    World const& world = World::sharedInstance();
    PunishmentType const* type = world.getPunishmentTypeById(punishment.get<"type">());
    std::string const typeTitle = type ? Utils::escapeMarkup(type->get<"title">()) : std::string();
    std::string const currency =
        punishment.get<"moneyType">() == world.getEnum("moneyType", "real") ? "real" : "money";
    // A buyout of 1 or more gives a sum such as "{money 50}", anything lower the line that denies
    // a buyout.
    std::string const buyout =
        punishment.get<"buyout">() >= 1
            ? Morvik::format("<b>%s:</b> {%s %ld}", Morvik::translate("Сумма выкупа"), currency,
                             long(punishment.get<"buyout">()))
            : Morvik::format("<b>%s</b>", Morvik::translate("Без права на выкуп."));
    // The world's time zone offset is added before formatting, so the date is shifted to that zone
    // and not left in the stored time.
    std::string const date = Morvik::FormatDate::toString(
        "%d.%m.%Y %H:%M", punishment.get<"time">() + world.getTimeZoneOffset());
    std::string const text = Morvik::format(
        "<b>%s:</b> %s\n<b>%s:</b>%s\n%s", Morvik::translate("Причина наказания"),
        Utils::escapeMarkup(punishment.get<"reason">()), Morvik::translate("Тип наказания"),
        typeTitle, buyout);
    return Morvik::format("%s\n<b>%s:</b> %s\n<b>%s:</b> %s", text,
                          Morvik::translate("Автор наказания"),
                          Utils::escapeMarkup(punishment.get<"author">()),
                          Morvik::translate("Время наложения"), date);
}

// Can be called again on the same row: it empties the row and builds it anew for the given record.
void GUIUserPunishment::setData(std::string const& nick, PunishmentData const& punishment,
                                int width, bool odd, std::function<void()> onUnset) {
    // Comes first, since the text view below is sized from the resulting client width.
    setWidth(width);
    // Without these two calls a second setData would leave the old button, text and background
    // beside the new ones.
    removeAllWidgets(true);
    clearTilesets();
    nick_ = nick;
    onUnset_ = std::move(onUnset);
    // The row owns the button, so a shared pointer to the row inside the button's callback would
    // keep both alive for good.
    std::weak_ptr<GUIWidget> self = this_widget();
    // Nick and punishment are captured by value: the reply's map that the record came from may be
    // gone by the time the button is pushed.
    unsetButton_ = Gui::Default::Button::Detail::createButtonWithText(
        Morvik::translate("Снять наказание"),
        [self, nick, punishment] {
            if (auto entry = std::static_pointer_cast<GUIUserPunishment>(self.lock()))
                entry->unsetPunishment(nick, punishment);
        },
        "static/data/font/normal_gradient.fnt", std::nullopt,
        "static/data/gui/tilesets/general/buttons/btn_light_red_shadow_h34_",
        engine::Color3B{191, 191, 191}, true, false, 0, punishXY(20), 0, punishXY(20), 0);
    addWidget(unsetButton_);
    auto view = GUICustomRichTextView::customRichText({float(std::max(getClientWidth(), 0)), 0});
    view->setIsAutoHeight(true);
    TextDecoration decoration = view->getDecoration();
    decoration.color = Gui::Default::Color("title");
    view->pushDecoration(decoration);
    view->setText(punishmentText(punishment), 0, false);
    addWidget(view);
    Gui::Social::addStripeSkin(*this, odd);
}

void GUIUserPunishment::unsetPunishment(std::string const& nick, PunishmentData const& punishment) {
    // Both refusals come before the listener and the button are touched, so a refused attempt
    // leaves the row ready for another.
    if (!Gui::Social::checkRight(Gui::Social::Right::SuperGuard)) return;
    if (World::sharedInstance().user().getInvis()) {
        Gui::Social::alert(
            Morvik::translate("Нельзя снять наказание находясь под действием заклятия морока"));
        return;
    }
    // Listening starts before the request goes out, so the reply can't come too early.
    Model::sharedInstance()->addEventListener(kUnsetReply, this);
    // Blocks a second request for the same punishment while the first is under way.
    if (unsetButton_) unsetButton_->setIsEnabled(false);
    int const seq =
        Morvik::Network::Default::Request::unsetPunishment(nick, punishment.get<"id">());
    // A sent request with number 41 waits for a reply with 41; a result of 0 or less is stored as
    // 0, which onEvent never matches.
    unsetSeq_ = seq > 0 ? seq : 0;
}

void GUIUserPunishment::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Every waiting row gets every lifting reply. A missing "seq" reads as 0 and is ignored like a
    // foreign number.
    int const seq = evt == kUnsetReply ? getEventData<int>(data, "seq", 0) : 0;
    if (seq != 0 && seq == unsetSeq_) {
        if (getEventData<bool>(data, "status", false)) {
            // Asked again only once the moderator has read the confirmation.
            std::weak_ptr<GUIWidget> self = this_widget();
            // The button stays disabled after a success, as the punishment it stood for is lifted.
            Gui::Social::alert(
                Morvik::format(Morvik::translate("С пользователя \"%s\" снято наказание"), nick_),
                "Поддержка", [self] {
                    // The confirmation can outlive the row, for instance when the list is refilled
                    // meanwhile; the callback then finds no row and does nothing.
                    auto entry = std::static_pointer_cast<GUIUserPunishment>(self.lock());
                    if (entry && entry->onUnset_) entry->onUnset_();
                });
        } else if (unsetButton_) {
            // A failed lifting leaves the row in place and allows another try.
            unsetButton_->setIsEnabled(true);
        }
        // Reached only for this row's own reply; a foreign one leaves the row listening.
        Model::sharedInstance()->removeEventListener(kUnsetReply, this);
    }
    GUIWidget::onEvent(evt, sender, data);
}

// ---- The page ----

std::shared_ptr<GUIPunishmentPage> GUIPunishmentPage::punishmentPage() {
    return Morvik::create<GUIPunishmentPage>();
}

GUIPunishmentPage::GUIPunishmentPage() : GUIPropertyPage("", Morvik::translate("Снять наказание")) {}

GUIPunishmentPage::~GUIPunishmentPage() = default;

// Only the empty content frame is made here; onLoad fills it and onUnload empties it, so the
// controls exist just while the page is loaded.
void GUIPunishmentPage::init_construct() {
    GUIPropertyPage::init_construct();
    contentFrame_ = GUIFrame::frame();
    int const margin = punishXY(16);
    contentFrame_->setClientMargin(margin, margin, margin, margin);
    contentFrame_->setLayout(LayoutColumn, 0);
    contentFrame_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    addWidget(contentFrame_);
}

void GUIPunishmentPage::clearWidgets() {
    // The field lets go of the keyboard input while it still exists, before its last reference is
    // dropped.
    if (nickEdit_) nickEdit_->detachWithIME();
    nickEdit_.reset();
    requestButton_.reset();
    // The members hold shared pointers, so removing the widgets from the frame alone would not
    // free them. Null members also tell a late reply that the page is unloaded.
    listPanel_.reset();
    if (contentFrame_) contentFrame_->removeAllWidgets(true);
}

void GUIPunishmentPage::onUnload() {
    clearWidgets();
}

void GUIPunishmentPage::onLoad() {
    if (!contentFrame_) return;
    // Makes a repeated load harmless: the old controls are gone before new ones are added.
    clearWidgets();
    // The frame gets its size first, because the rows below are built from its client width.
    contentFrame_->setWidthAndHeight(getClientWidth(), getClientHeight());
    int const width = contentFrame_->getClientWidth();
    requestButton_ = Gui::Social::thinButton(Morvik::translate("Запросить наказания"), this);
    nickEdit_ = Gui::Social::nickField(width);
    nickEdit_->setDelegate(this, 0);
    listPanel_ = GUIListPanel::listPanel(false, false);
    listPanel_->setListSpace(punishXY(20));
    // A column stacks upwards: the order keys put the head row on top.
    contentFrame_->addWidget(Gui::Social::nameRow(width, Morvik::translate("Имя пользователя"),
                                                  Gui::Default::Font::largeFont(),
                                                  Gui::Social::headButtons({requestButton_})),
                             0, 0);
    contentFrame_->addWidget(Gui::Social::separator(width), 0, 2);
    contentFrame_->addWidget(nickEdit_, 0, 3);
    contentFrame_->addWidget(listPanel_, 0, 4);
    // The other rows are placed first, then the list is stretched into the space that remains.
    contentFrame_->updateLayout();
    Gui::Layout::setWidgetWidthAndHeightToMax(listPanel_.get());
}

// Runs for the button, for the return key and again after a punishment was lifted. It reads the
// field each time, so the repeated request uses the name that stands there at that moment.
void GUIPunishmentPage::sendCommand() {
    if (!Gui::Social::checkRight(Gui::Social::Right::SuperGuard)) return;
    std::string const nick = nickEdit_ ? nickEdit_->getString() : std::string();
    // A missing field also reads as an empty name and returns here, which is why nickEdit_ can be
    // used unchecked below.
    if (nick.empty()) {
        Gui::Social::alert(Morvik::translate("Введите имя пользователя"));
        return;
    }
    nickEdit_->detachWithIME();
    if (requestButton_) requestButton_->setIsEnabled(false);
    // The rows must carry the name that was asked for, even if the field is edited before the
    // reply comes.
    nick_ = nick;
    Model::sharedInstance()->addEventListener(kPunishmentsReply, this);
    int const seq = Morvik::Network::Default::Request::getPunishments(nick);
    // Only the newest request counts: if the return key sends 8 while 7 is still open, the reply
    // to 7 is ignored and nick_ fits the list that is shown.
    requestSeq_ = seq > 0 ? seq : 0;
}

void GUIPunishmentPage::fillList(AmfLongMap<PunishmentData> const& punishments) {
    // After an unload there is no list, and a late reply ends here.
    if (!listPanel_) return;
    // Cleared before the empty check, so rows of the previous user don't stay under the message.
    listPanel_->clearList();
    if (punishments.empty()) {
        Gui::Social::alert(Morvik::translate("Наказания отсутствуют"));
        return;
    }
    // The page holds the list and its rows, so their callbacks keep only a weak pointer back to
    // it.
    std::weak_ptr<GUIWidget> self = this_widget();
    int index = 0;
    for (auto const& [id, punishment] : punishments) {
        // The stripe follows the position and not the id: rows 0, 1, 2 get false, true, false.
        listPanel_->addListItem(GUIUserPunishment::userPunishment(
            nick_, punishment, listPanel_->getListClientWidth(), index % 2 == 1, [self] {
                if (auto page = std::static_pointer_cast<GUIPunishmentPage>(self.lock()))
                    page->sendCommand();
            }));
        ++index;
    }
}

void GUIPunishmentPage::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (!sender) return;
    bool const returnPressed = evt == EvtTextEditReturn && nickEdit_ && sender == nickEdit_.get();
    bool const pushed = evt == EvtWidgetPush && requestButton_ && sender == requestButton_.get();
    if (returnPressed || pushed) sendCommand();
}

void GUIPunishmentPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const seq = evt == kPunishmentsReply ? getEventData<int>(data, "seq", 0) : 0;
    if (seq != 0 && seq == requestSeq_) {
        // Enabled on success and failure alike, so the moderator can always ask again after an
        // answer.
        if (requestButton_) requestButton_->setIsEnabled(true);
        // A failed reply leaves the list as it was. A successful one without "punishments" counts
        // as an empty map and brings up the message that there are none.
        if (getEventData<bool>(data, "status", false))
            fillList(getEventData<AmfLongMap<PunishmentData>>(data, "punishments", {}));
        Model::sharedInstance()->removeEventListener(kPunishmentsReply, this);
    }
    GUIWidget::onEvent(evt, sender, data);
}
