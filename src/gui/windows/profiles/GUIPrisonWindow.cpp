/*
 * Builds the screen of a punished player from the user's current state and rebuilds it whenever
 * refreshView runs. That method picks the wording, decides whether the window may be closed, sizes
 * the list and makes one row per punishment. A row keeps a pointer to its record in the user's
 * punishments, so the rows must be rebuilt when those records are replaced. Paying a bail or
 * opening the forum starts from a button push in onWidgetAction; neither changes the punishments
 * here, the screen follows on the next refreshView.
 */
#include "gui/windows/profiles/GUIPrisonWindow.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIWebViewBase.h"
#include "gui/windows/WindowsScreenPort.h"
#include "network/commands/GameCommands.h"
#include "templates/ChatTemplates.h"
#include "templates/PresentationTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

int prisonXY(float length) {
    return int(XY(length));
}

char const* const kPrisonLine = "static/data/gui/separators/horizontal_yellow.png";

// Each later child goes ahead of the earlier ones: a column shows the first
// one added at the top.
void addOnTop(GUIFrame& frame, std::shared_ptr<GUIWidget> const& child) {
    // The number of children already present serves as the order key, so a frame that starts empty
    // gives 0, 1, 2 in the order of the calls.
    frame.addWidget(child, 0, frame.getWidgetCount());
}

} // namespace

// ---- GUIPunishmentItem ----

GUIPunishmentItem::GUIPunishmentItem(PunishmentTpl const* punishment, int width)
    : GUIFrame(width, 0), punishment_(punishment) {}

// A bail of 50 in real currency ends the text with "{real 50}", any other currency gives "{money
// 50}", and a bail of 0 or less gives the line that denies a buyout.
std::string GUIPunishmentItem::punishmentText(PunishmentTpl const& punishment) {
    World& world = World::sharedInstance();
    int const buyout = punishment.get<"buyout">();
    std::string const moneyKey =
        punishment.get<"moneyType">() == world.getEnum("moneyType", "real") ? "real" : "money";
    std::string const bail =
        buyout < 1 ? Morvik::format("<b>%s</b>", Morvik::translate("Без права на выкуп."))
                   : Morvik::format("<b>%s:</b> {%s %ld}", Morvik::translate("Сумма выкупа"),
                                    moneyKey, long(buyout));
    // A type that isn't loaded leaves its label with nothing after it; the rest of the text still
    // shows.
    PunishmentType const* type = world.getPunishmentTypeById(punishment.get<"type">());
    // The reason is a moderator's own words: shown as written, never as tags.
    return Morvik::format("<b>%s:</b> %s\n<b>%s:</b>%s\n%s",
                          Morvik::translate("Причина наказания"),
                          RichText::escape(punishment.get<"reason">()),
                          Morvik::translate("Тип наказания"),
                          type ? RichText::escape(type->get<"title">()) : std::string(), bail);
}

// The row is created with height 0 and grows to fit its content, while the width stays the one
// passed in.
void GUIPunishmentItem::init_construct() {
    GUIFrame::init_construct();
    setClientMargin(prisonXY(16), prisonXY(8), prisonXY(16), prisonXY(8));
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    // Read after the margins are set, so the separator and the text fit between them.
    int const width = getClientWidth();

    addOnTop(*this, GUISeparator::createWithImage(kPrisonLine, width, false));
    text_ = GUICustomRichTextView::customRichText({float(width), 0});
    TextDecoration decoration = text_->getDecoration();
    decoration.color = Gui::Default::Color("title");
    // The colour has to be pushed before setText for the text to take it.
    text_->pushDecoration(decoration);
    if (punishment_) text_->setText(punishmentText(*punishment_), 0, false);
    addOnTop(*this, text_);
    // The same bound as in punishmentText: a row offers the button exactly when its text names a
    // sum. Otherwise buyoutButton_ stays null, which onWidgetAction checks.
    if (punishment_ && punishment_->get<"buyout">() > 0) {
        buyoutButton_ = makeFrameButton(Morvik::translate("Внести выкуп"), "Green");
        buyoutButton_->setDelegate(this, 0);
        addOnTop(*this, buyoutButton_);
    }
    // Needed once the children are in, so the row has its real height before the list places it.
    updateLayout();
}

void GUIPunishmentItem::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                       WidgetParam param) {
    if (evt == EvtWidgetPush && buyoutButton_ && sender == buyoutButton_.get() && punishment_) {
        // Read before sending: the answer may replace the record.
        int const id = punishment_->get<"id">();
        int const buyout = punishment_->get<"buyout">();
        // The balance is compared in the punishment's own currency, and an exact match is enough:
        // 100 held pays a bail of 100.
        if (World::sharedInstance().user().getMoneyWithType(punishment_->get<"moneyType">()) >=
            buyout) {
            Morvik::Network::Default::Request::cmdPunishmentBuyout(id);
        } else if (auto screen = ScreenPort::current()) {
            screen->showAlert(Morvik::translate("Внимание"),
                              Morvik::translate("У Вас недостаточно денег для выкупа"), {}, false,
                              true, {});
        }
        // The push ends here whether it was paid or refused; other events go on to the base class.
        return;
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// ---- GUIPrisonWindow ----

GUIPrisonWindow::GUIPrisonWindow() : GUIWindow2("prisonWindow", WithTitle, 0) {}

// Lays out the fixed parts once and leaves the window closed; title, text and rows wait for
// refreshView.
void GUIPrisonWindow::init_construct() {
    GUIWindow2::init_construct();
    close();
    setLayout(LayoutColumn, prisonXY(16));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    // With automatic sizing off the window keeps its 1200 by 800 units, and refreshView can work
    // out the list's height from that fixed size.
    setIsAutoWidth(false);
    setIsAutoHeight(false);
    setWidthAndHeight(prisonXY(1200), prisonXY(800));
    auto screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2, 3);

    textLabel_ = GUILabel::labelWithString("", "static/data/font/large.fnt", prisonXY(900), 1,
                                           false);
    textLabel_->setColor(Gui::Default::Color("standart"));
    forumButton_ = makeFrameButton(Morvik::translate("Перейти на форум"), "Red");
    forumButton_->setDelegate(this, 0);
    list_ = GUIListPanel::listPanel(false, false);
    // Height 0 for now: the room left depends on the height of the text, which is still empty.
    list_->setWidthAndHeight(getClientWidth(), 0);
    addOnTop(*this, textLabel_);
    addOnTop(*this, forumButton_);
    addOnTop(*this, list_);
}

void GUIPrisonWindow::refreshView() {
    UserVO const& user = World::sharedInstance().user();
    if (!user.isPunished()) {
        if (isOpen()) close();
        return;
    }
    bool const prisoner = user.isImprisoned();
    std::string headline;
    if (prisoner) {
        setTitle(Morvik::translate("Темница"));
        headline = Morvik::translate("Вы находитесь в темнице!");
    } else {
        setTitle(Morvik::translate("Оковы должника"));
        headline = Morvik::translate("Вы наказаны заклинанием \"Оковы должника\"!");
    }
    setIsCloseButton(!prisoner);
    // Set before the list is sized, because the label's height is subtracted below.
    textLabel_->setString(Morvik::format(
        Morvik::translate("Уважаемый игрок, %s\n"
                          "По всем вопросам, касающимся наказания, Вы можете\n"
                          "обратиться на форум в раздел %s"),
        headline, Morvik::translate("Хранители")));

    // Old rows go first; they would otherwise stay beside the new ones and keep pointing at
    // earlier records.
    list_->clearList();
    // The list takes what the label, the button and the two 16-unit gaps of the column leave. With
    // a client height of 700, a label of 120, a button of 60 and gaps of 32 in total that is 488;
    // it never drops below 0.
    list_->setWidthAndHeight(getClientWidth(),
                             std::max(0, getClientHeight() - textLabel_->getHeight() -
                                             forumButton_->getHeight() - prisonXY(32)));
    // The row gets the address of the user's own record, not of a copy made for this loop.
    for (auto const& [key, punishment] : user.getPunishments())
        list_->addListItem(GUIPunishmentItem::punishmentItem(&punishment, getClientWidth()));
    updateLayout();
    if (prisoner && !isOpen()) open();
}

void GUIPrisonWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The base class sees every event first, so the window's own controls keep working; only the
    // forum button is handled after it.
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush || sender != forumButton_.get()) return;
    World& world = World::sharedInstance();
    // Any kind other than "sadar" gets the "hraniteli_valor" address.
    bool const sadar = world.user().getKind() == world.getEnum("kind", "sadar");
    Url const* record = world.getUrlByName(sadar ? "hraniteli_sadar" : "hraniteli_valor");
    if (!record) return;
    // The address comes from the game data: only one on a game host opens.
    std::string address = record->get<"url">();
    // Corrected before it is tested, so the address that passes the check is the very one that is
    // shown.
    Detail::GUIWebViewBase::correctUrl(address);
    if (!Detail::GUIWebViewBase::isAllowedUrl(address)) return;
    WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Хранители"), address,
                                                      true, true);
}
