/*
 * Builds the gift shop window and its send panel, and carries a gift from the grid to the "gift"
 * command and its reply. Opening fills the panel, then the grid's catalogue, then the tabs;
 * choosing a tab filters the grid by gift type. Grid and panel don't call each other: a pick
 * reaches the panel as event 255, and the panel's clear button answers with event 256. Sending
 * stores the command's number, and a reply event with the same number ends the wait. The widgets
 * are built once in init_construct, while the recipient, the tabs and the panel's buttons are
 * renewed at each opening.
 */
#include "gui/windows/offers/GUIGiftsWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/SelectionActions.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/offers/GUIGiftsList.h"
#include "network/commands/GameCommands.h"
#include "templates/ShopTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <list>
#include <set>

namespace {

// The reply is read for "seq" and "status", the pick for "giftId"; the unpick event goes out
// without data.
constexpr Evt kEvtGiftReply = Evt(17);
constexpr Evt kEvtGiftPicked = Evt(255);
constexpr Evt kEvtGiftUnpicked = Evt(256);

constexpr char kGiftEditSkin[] = "static/data/gui/tilesets/general/edit_fields/edit_small_normal_";
constexpr char kGiftBarSkin[] =
    "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_";
constexpr char kGiftLine[] = "static/data/gui/separators/horizontal_yellow.png";

int giftShopXY(float length) {
    return int(XY(length));
}

// The text is shown as given, so callers translate it first.
std::shared_ptr<GUILabel> giftShopLabel(std::string const& text, std::string const& font) {
    auto label = GUILabel::labelWithString(text, font, 0, 0, false);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

// Without a current screen the alert is dropped silently. The heading is translated here, but the
// text must come in translated.
void giftShopAlert(std::string const& text, std::list<GUIAlertButtonWithTag> const& buttons) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Покупка подарка"), text, buttons, false, true, {});
}

} // namespace

// Strict, so neither of two types with equal "order" goes before the other, as the sort in
// getAvailableTypes needs.
bool giftTypesSortFunc(GiftType const& a, GiftType const& b) {
    return a.get<"order">() < b.get<"order">();
}

// ---- GUIGiftPanel ----

GUIGiftPanel::GUIGiftPanel(int width, int height) : GUIFrame(width, height) {}

// Both subscriptions were made with this raw pointer, so they have to end before the panel does.
// The one for replies may still be open here, because clearData leaves it alone.
GUIGiftPanel::~GUIGiftPanel() {
    listenToGifts_(false);
    listenToReplies_(false);
}

// On from setData to clearData, so picks reach the panel only while it is filled.
void GUIGiftPanel::listenToGifts_(bool on) {
    Gui::Gifts::listenOnModel(this, kEvtGiftPicked, on, giftsHeard_);
}

// On from a sent command until its reply. clearData does not end it, so a reply that comes after
// the shop is closed still shows its message.
void GUIGiftPanel::listenToReplies_(bool on) {
    Gui::Gifts::listenOnModel(this, kEvtGiftReply, on, repliesHeard_);
}

// Makes one captioned text field and hands the label and the field back through the references.
// The caption comes in untranslated; the translation and the colon are added here.
std::shared_ptr<GUIFrame> GUIGiftPanel::makeEditBlock_(std::string const& caption, int width,
                                                       std::shared_ptr<GUILabel>& label,
                                                       std::shared_ptr<GUITextEdit>& edit) {
    auto block = GUIFrame::frame(width, 0);
    block->setIsAutoHeight(true);
    block->setLayout(LayoutColumn, giftShopXY(4));
    block->setLayoutAnchor(AnchorCenterY | AnchorLeft);
    int const m = giftShopXY(8);
    block->setClientMargin(m, m, m, m);
    label = giftShopLabel(Morvik::translate(caption) + ":", "static/data/font/normal_bold.fnt");
    // Without the skin the field gets height 0 and no tileset, rather than failing on a null
    // pointer.
    auto skin = Tileset::tilesetWithPattern(0, kGiftEditSkin, 8);
    edit = GUITextEdit::textEdit(
        {float(std::max(block->getClientWidth(), 0)), float(skin ? skin->getTilesetHeight() : 0)},
        true, TextDecoration(true, "static/data/font/large.fnt", Gui::Default::Color("title")),
        true);
    if (skin) edit->setNormalTileset(skin);
    // The column stacks upward: the field below its caption.
    block->addWidget(edit);
    block->addWidget(label);
    return block;
}

void GUIGiftPanel::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, giftShopXY(4));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    int const m = giftShopXY(8);
    setClientMargin(m, m, m, m);

    auto const barSkin = Tileset::tilesetWithPattern(0, kGiftBarSkin, 8);
    // The extra giftShopXY(16) makes room for the bar's upper and lower margins around buttons as
    // high as the skin.
    buttonsBar_ = GUIFrame::frame(getClientWidth(),
                                  (barSkin ? barSkin->getTilesetHeight() : 0) + giftShopXY(16));
    buttonsBar_->setLayout(LayoutStretchRow, 0);
    buttonsBar_->setClientMargin(m, m, m, m);
    buttonsBar_->setIsPined(true);
    // The bar is placed by hand at the bottom of the client area, so the list's height below has
    // to leave room for it.
    buttonsBar_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    addWidget(buttonsBar_);

    auto list = GUIListPanel::listPanel(false, false);
    // The list takes what the bar and one layout gap leave: a client height of 500 with a bar of
    // 50 and a gap of 4 gives 446. A panel too low for the bar gives 0, not a negative height.
    list->setWidthAndHeight(
        getClientWidth(),
        std::max(getClientHeight() - buttonsBar_->getHeight() - getLayoutSpace(), 0));
    // The blocks are sized to the list's inner width, not to the panel's.
    int const inner = list->getListClientWidth();

    auto recipientBlock = makeEditBlock_("Имя получателя", inner, recipientLabel_, recipientEdit_);
    // Only a local, since this caption stays the same; the recipient's label is a member because
    // selectGift rewrites it.
    std::shared_ptr<GUILabel> signatureLabel;
    auto signatureBlock =
        makeEditBlock_("Подпись к подарку (опционально)", inner, signatureLabel, signatureEdit_);

    giftCell_ = GUIGiftsRoomCell::giftsRoomCell(inner);
    giftCell_->setIsVisible(false);
    // The height is fixed from the cell, so the block keeps its size when selectGift swaps the
    // cell and the hint.
    auto giftBlock = GUIFrame::frame(inner, giftCell_->getHeight() + giftShopXY(4));
    giftBlock->setLayout(LayoutColumn, 0);
    giftBlock->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    giftHint_ =
        giftShopLabel(Morvik::translate("Выберите подарок"), "static/data/font/large_bold.fnt");
    giftBlock->addWidget(giftCell_);
    giftBlock->addWidget(giftHint_);

    anonymousCheckbox_ = Gui::Default::Button::Detail::createThinCheckboxWithImageAndTextImpl(
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_",
        "static/data/gui/buttons/check_box_check_green.png",
        "static/data/gui/buttons/check_box_yellow_normal.png",
        "static/data/gui/buttons/check_box_yellow_pressed.png", "",
        Morvik::translate("Отправить анонимно"), std::nullopt, std::max(inner - giftShopXY(16), 0));

    list->addListItem(recipientBlock);
    list->addListItem(signatureBlock);
    list->addListItem(giftBlock);
    list->addListItem(GUISeparator::createWithImage(kGiftLine, 0, false));
    list->addListItem(anonymousCheckbox_);

    // The column stacks upward: the separator below the list.
    addWidget(GUISeparator::createWithImage(kGiftLine, 0, false));
    addWidget(list);
    // Has to come last: it uses the cell, the hint and the recipient's label made above. The
    // buttons don't exist yet, and selectGift skips the send button while it is null.
    selectGift(0);
}

void GUIGiftPanel::setData(std::string const& recipient) {
    // Comes first because it empties the recipient's field and drops the buttons, which are
    // therefore made anew below.
    clearData();
    if (!sendButton_) {
        sendButton_ = makeFrameButton(Morvik::translate("Отправить"), "Green");
        clearButton_ = makeFrameButton(Morvik::translate("Очистить"), "Red");
        for (auto const& button : {sendButton_, clearButton_}) {
            // With the panel as their delegate, the buttons' pushes arrive in onWidgetAction.
            button->setDelegate(this, 0);
            buttonsBar_->addWidget(button);
        }
        buttonsBar_->updateLayout();
    }
    recipient_ = recipient;
    recipientEdit_->setString(recipient);
    // Repeated now that the send button exists, so that it starts disabled and half transparent
    // (opacity 128 of 255).
    selectGift(0);
    listenToGifts_(true);
}

void GUIGiftPanel::clearData() {
    // No event 256 here: when the window closes, clear_ empties the grid itself.
    onClearButton(false);
    buttonsBar_->removeAllWidgets();
    sendButton_.reset();
    clearButton_.reset();
    // Both fields let go of the text input, so typing does not go on into an emptied panel.
    recipientEdit_->detachWithIME();
    signatureEdit_->detachWithIME();
    // sentSeq_ and sentMessage_ are kept on purpose of the running command: its reply can still be
    // matched.
    listenToGifts_(false);
}

void GUIGiftPanel::onClearButton(bool notify) {
    recipient_.clear();
    selectedGiftId_ = 0;
    selectGift(0);
    // selectGift(0) does not touch the checkbox, so the tick is removed here.
    anonymousCheckbox_->setIsChecked(false);
    recipientEdit_->setString("");
    signatureEdit_->setString("");
    if (notify) Model::sharedInstance()->scheduleEvent(kEvtGiftUnpicked, {});
}

// Switches the panel between a chosen gift and the hint. An id without a template is stored but
// shown as no gift, and the send button stays disabled; onSendButton looks the id up again for the
// same reason.
void GUIGiftPanel::selectGift(int giftId) {
    selectedGiftId_ = giftId;
    GiftTpl const* gift = World::sharedInstance().getGiftTplById(giftId);
    bool const chosen = giftId != 0 && gift;
    if (chosen) {
        giftCell_->initWithData(*gift, 0);
        // A tick made for the previous gift must not carry over to this one. For a "denyAnonym"
        // gift the box is hidden as well.
        anonymousCheckbox_->setIsChecked(false);
        anonymousCheckbox_->setIsVisible(!gift->get<"denyAnonym">());
    }
    giftCell_->setIsVisible(chosen);
    giftHint_->setIsVisible(!chosen);
    if (sendButton_) {
        sendButton_->setIsEnabled(chosen);
        sendButton_->setButtonOpacity(chosen ? 255 : 128);
    }
    // Only the caption changes with the kind of gift; the text already typed stays.
    bool const clan = chosen && gift->get<"forClan">();
    recipientLabel_->setString(Morvik::translate(clan ? "Название клана" : "Имя получателя") + ":");
}

// The checks run in turn, and the first that fails shows its alert and ends the call with nothing
// sent and the fields untouched.
void GUIGiftPanel::onSendButton() {
    World& world = World::sharedInstance();
    GiftTpl const* gift = world.getGiftTplById(selectedGiftId_);
    if (selectedGiftId_ == 0 || !gift) return;

    // Read from the field, not from recipient_, because the player may have changed the name since
    // setData.
    std::string const typed = recipientEdit_->getString();
    if (typed.empty()) {
        giftShopAlert(Morvik::translate("Не указано имя получателя"), {});
        return;
    }
    UserVO const& me = world.user();
    if (typed == me.getNick()) {
        giftShopAlert(Morvik::translate("Отправлять подарок себе нельзя"), {});
        return;
    }
    int const kind = gift->get<"moneyType">();
    int const price = gift->get<"price">();
    // An exact sum is enough: a price of 100 passes with 100 and fails with 99. A money type other
    // than these two is not checked here and is left to the server.
    if ((kind == world.getEnum("moneyType", "game") && me.getMoney() < price) ||
        (kind == world.getEnum("moneyType", "real") && me.getReal() < price)) {
        giftShopAlert(Morvik::translate("Недостаточно денег для покупки подарка. Воспользуйтесь "
                                        "банком для пополнения своего счета."),
                      {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63)});
        return;
    }

    // The command gets the name as typed; only the message for the alert is escaped.
    recipient_ = typed;
    std::string const note = signatureEdit_->getString();
    // A hidden box counts as not ticked, so a "denyAnonym" gift is sent with the sender's name.
    bool const anonymous = anonymousCheckbox_->getIsVisible() && anonymousCheckbox_->getIsChecked();
    // The recipient is the player's own text and may hold mark-up.
    std::string const message = Morvik::format(
        Morvik::translate(gift->get<"forClan">() ? "Подарок %s отправлен клану %s"
                                                 : "Подарок %s отправлен пользователю %s"),
        gift->get<"title">(), Utils::escapeMarkup(recipient_));
    // The number the command really took: a refused command takes none and
    // must not claim the reply of the next one.
    int const seq =
        Morvik::Network::Default::Request::cmdGift(selectedGiftId_, recipient_, note, anonymous);
    // A negative number means that no command went out, so no reply is awaited and the earlier
    // state stays.
    if (seq < 0) return;
    sentSeq_ = seq;
    // The text was made before sending, so it names this gift and recipient even if the player
    // picks another gift before the reply comes.
    sentMessage_ = message;
    listenToReplies_(true);
}

void GUIGiftPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The test for sentSeq_ >= 0 matters: a reply without "seq" reads as -1, which would otherwise
    // equal the idle value and match when nothing was sent.
    if (evt == kEvtGiftReply && sentSeq_ >= 0 && getEventData<int>(data, "seq", -1) == sentSeq_) {
        // A missing "status" counts as a failure. A failed reply shows no alert from here, but it
        // ends the wait like a good one.
        if (getEventData<bool>(data, "status", false))
            if (auto screen = ScreenPort::current())
                screen->showAlert(Morvik::translate("Подарок"), sentMessage_,
                                  {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)},
                                  false, true, {});
        sentMessage_.clear();
        sentSeq_ = -1;
        listenToReplies_(false);
    } else if (evt == kEvtGiftPicked) {
        // A pick without "giftId" reads as 0 and so brings back the hint.
        selectGift(getEventData<int>(data, "giftId", 0));
    }
    GUIWidget::onEvent(evt, sender, data);
}

// The buttons are told apart by address, and the null tests cover the time when clearData has
// dropped them. The clear button passes true, so the grid drops its selection too.
void GUIGiftPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender) {
        if (sendButton_ && sender == sendButton_.get())
            onSendButton();
        else if (clearButton_ && sender == clearButton_.get())
            onClearButton(true);
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// ---- GUIGiftsWindow ----

GUIGiftsWindow::GUIGiftsWindow() : GUIWindow2("giftsWindow", Big, 0) {}

GUIGiftsWindow::~GUIGiftsWindow() = default;

void GUIGiftsWindow::init_construct() {
    GUIWindow2::init_construct();
    close();
    setSuperTitle(Morvik::translate("Подарки"));
    setIsStayAlone(true);
    setIsHelpButton(true);
    setupWidgets_();
}

// Only the three top parts are removed from the window; the labels, the panel and the list sit
// inside them and leave with them. Parts that are still null, as on the first call, are skipped.
void GUIGiftsWindow::clearWidgets_() {
    for (auto const& part : {std::static_pointer_cast<GUIWidget>(tabPanel_),
                             std::static_pointer_cast<GUIWidget>(captionFrame_),
                             std::static_pointer_cast<GUIWidget>(contentRow_)})
        if (part) removeWidget(part);
    tabPanel_.reset();
    captionFrame_.reset();
    typeTitleLabel_.reset();
    giftPanel_.reset();
    giftsList_.reset();
    contentRow_.reset();
}

void GUIGiftsWindow::setupWidgets_() {
    clearWidgets_();
    setDefaultSizeAndPlace(2);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    int const width = getClientWidth();

    tabPanel_ = GUITabPanel::tabPanelDefault(width);
    // The delegate makes tab choices arrive in onWidgetAction.
    tabPanel_->setDelegate(this, kTabsTag);
    captionFrame_ =
        GUITabPanel::tabPanelCaptionFrameDefault(std::max(getWidth() - giftShopXY(8), 0), false);

    contentRow_ = GUIFrame::frame(width, 0);
    contentRow_->setIsAutoHeight(true);
    contentRow_->setLayout(LayoutRow, 0);
    contentRow_->setLayoutAnchor(AnchorLeft | AnchorTop);
    auto separator = GUISeparator::createWithImage("static/data/gui/panels/defaultV.png", 0, true);
    // The panel gets a third, rounded down, and the grid the rest less the separator: of 900 with
    // a separator of 2, the panel takes 300 and the grid 598.
    int const panelWidth = contentRow_->getClientWidth() / 3;
    // What the tabs, the caption strip and the two gaps between the three parts leave, never below
    // 0. Grid, separator and panel share this height.
    int const height = std::max(getClientHeight() - tabPanel_->getHeight() -
                                    captionFrame_->getHeight() - 2 * getLayoutSpace(),
                                0);
    giftPanel_ = GUIGiftPanel::giftPanel(panelWidth, height);
    giftsList_ = GUIGiftsList::giftsList(
        std::max(contentRow_->getClientWidth() - panelWidth - separator->getWidth(), 0), height);
    separator->setWidthAndHeight(separator->getWidth(), height);
    contentRow_->addWidget(giftsList_);
    contentRow_->addWidget(separator);
    contentRow_->addWidget(giftPanel_);
    contentRow_->updateLayout();

    std::string const font = "static/data/font/large_bold.fnt";
    typeTitleLabel_ = giftShopLabel("", font);
    auto preview = giftShopLabel(Morvik::translate("Просмотр"), font);
    int const stripHeight = captionFrame_->getHeight();
    // Centres each caption over its own column. With a grid of 598, a separator of 2 and a panel
    // of 300, the type's title is centred at 300 and the preview's at 600 + 150 = 750.
    int const listWidth = giftsList_->getWidth() + separator->getWidth();
    typeTitleLabel_->setPosition(listWidth / 2, stripHeight / 2, AnchorCenterX | AnchorCenterY);
    preview->setPosition(listWidth + panelWidth / 2, stripHeight / 2,
                         AnchorCenterX | AnchorCenterY);
    for (auto const& label : {typeTitleLabel_, preview}) {
        label->setIsPined(true);
        captionFrame_->addWidget(label);
    }

    // The column stacks upward: the tabs at the bottom, the content on top.
    addWidget(tabPanel_);
    addWidget(captionFrame_);
    addWidget(contentRow_);
    updateLayout();
    if (getBottom() < 1) {
        auto const screen = WindowsScreenPort::currentOrNone();
        setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2,
                    AnchorCenterX | AnchorCenterY);
    }
}

void GUIGiftsWindow::openWithData(std::string const& recipient, int kind) {
    // Both values are stored before open(), because onOpen and createTabs_ read them.
    recipient_ = recipient;
    forClan_ = kind != 0;
    open();
}

void GUIGiftsWindow::onOpen() {
    giftPanel_->setData(recipient_);
    // The catalogue has to be there before createTabs_, which ends in selectTab and so filters the
    // grid.
    giftsList_->setData();
    createTabs_();
    GUIWindow2::onOpen();
}

void GUIGiftsWindow::onClose() {
    GUIWindow2::onClose();
    clear_();
}

void GUIGiftsWindow::clear_() {
    recipient_.clear();
    forClan_ = false;
    // With 0 the next opening starts at its first tab again, not at the one last viewed.
    selectedTypeId_ = 0;
    giftPanel_->clearData();
    giftsList_->clearData();
    tabPanel_->removeAllTabs();
}

// Lists a type if it has an "emptyText", or at least one gift that is not personal or is available
// to this user. The pointers lead into World's gift types, so they are for use at once and not for
// keeping.
std::vector<GiftType const*> GUIGiftsWindow::getAvailableTypes() const {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    std::set<int> listed;
    for (auto const& [id, gift] : world.getGiftTpls())
        if (!gift.get<"personal">() || user.checkGiftAvailable(gift.get<"id">()))
            listed.insert(gift.get<"giftType">());
    std::vector<GiftType const*> types;
    for (auto const& [id, type] : world.getGiftTypes())
        if (!type.get<"emptyText">().empty() || listed.count(type.get<"id">()) != 0)
            types.push_back(&type);
    // Stable, so types with equal "order" keep World's sequence: orders 2, 1, 2 become 1, 2, 2
    // with the two 2s as they were.
    std::stable_sort(types.begin(), types.end(), [](GiftType const* a, GiftType const* b) {
        return giftTypesSortFunc(*a, *b);
    });
    return types;
}

void GUIGiftsWindow::createTabs_() {
    tabPanel_->removeAllTabs();
    clanTypeId_ = 0;
    for (GiftType const* type : getAvailableTypes()) {
        // Skipped before any id is taken, so a hidden type can become neither the first tab nor
        // the clan tab.
        if (type->get<"hideInStore">()) continue;
        int const id = type->get<"id">();
        if (type->get<"clan">()) clanTypeId_ = id;
        // Takes the first visible type when none is selected yet.
        if (selectedTypeId_ == 0) selectedTypeId_ = id;
        tabPanel_->addTabWithBody(GUILazySprite::lazySprite(type->get<"picture">(), 0), id, false,
                                  0);
        tabPanel_->setTabTextAlt(id, type->get<"title">());
    }
    // A clan recipient opens the clan tab if there is one, otherwise the selected type. With
    // visible types 3 and 5, where 5 is the clan's, a player's nick opens 3 and a clan's title
    // opens 5. Without tabs the id is 0.
    selectTab(forClan_ && clanTypeId_ != 0 ? clanTypeId_ : selectedTypeId_);
}

// Keeps the grid, the title and the tab strip on one type. For an id that World doesn't know, the
// title is left as it was.
void GUIGiftsWindow::selectTab(int typeId) {
    selectedTypeId_ = typeId;
    giftsList_->setFilter(typeId);
    if (GiftType const* type = World::sharedInstance().getGiftTypeById(typeId))
        typeTitleLabel_->setString(type->get<"title">());
    tabPanel_->selectTabById(typeId, false);
}

void GUIGiftsWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetOtherSelected && tabPanel_ && sender == tabPanel_.get())
        selectTab(Utils::toIntClamped(param.value));
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
