// GUIClanRegistrationPage and Modules::Clan::Detail::ClanNameFrame. GL thread
// only.
#include "gui/windows/clan/GUIClanRegistrationPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ScrollableTable.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "network/commands/GameCommands.h"
#include "platform/base/Utf.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Request = Morvik::Network::Default::Request;

namespace {

// Background shared by the name row and the row of documents.
constexpr char const* kRegistrationPanel = "static/data/gui/panels/panel_light_yellow";
constexpr char const* kNameFieldPattern = "static/data/gui/tilesets/general/edit_fields/edit_chat_";
// Both bounds are allowed lengths, counted in characters and not in bytes. The alert in
// createClan() spells out "4-25" in its text, so a change here needs a change there and in its
// translations.
constexpr std::size_t kMinName = 4;
constexpr std::size_t kMaxName = 25;

// Takes text that is ready to show; regCaption() is the one that translates.
std::shared_ptr<GUILabel> regLabel(std::string const& text, engine::Color3B const& colour) {
    auto out = GUILabel::labelWithString(text, Gui::Clan::kLargeFont, 0, 0, false);
    out->setColor(colour);
    return out;
}

// The colon is added after the translation, so the key that is looked up has no colon.
std::shared_ptr<GUILabel> regCaption(char const* text) {
    return regLabel(Morvik::translate(text) + ":", Gui::Default::Color("standart"));
}

// A frame of that width whose height follows its children.
std::shared_ptr<GUIFrame> regSection(int layout, int spacing, int anchor, int width) {
    auto frame = GUIFrame::frame(width, 0);
    frame->setLayout(layout, spacing);
    frame->setLayoutAnchor(anchor);
    frame->setIsAutoHeight(true);
    return frame;
}

// Appends to the list, so createClan() can add further buttons after this one.
void closeButtonOnly(std::list<GUIAlertButtonWithTag>& buttons) {
    buttons.emplace_back(Morvik::translate("Закрыть"), "Red", 0);
}

} // namespace

// ---- ClanNameFrame ----

namespace Modules::Clan::Detail {

// The sprite is shared with the page: the page loads pictures into it and this row listens for
// their arrival.
ClanNameFrame::ClanNameFrame(std::shared_ptr<GUILazySprite> picture)
    : picture_(std::move(picture)) {}

ClanNameFrame::~ClanNameFrame() = default;

// Without a picture the row is an ordinary frame and its callback is not run.
void ClanNameFrame::init_construct() {
    GUIFrame::init_construct();
    if (picture_) picture_->addEventListener(Gui::Clan::kEvtImageSet, this);
}

// The sender is compared too, so the same event from another sprite does not run the callback. The
// event goes on to GUIFrame in either case.
void ClanNameFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == Gui::Clan::kEvtImageSet && sender == picture_.get() && callback_) callback_();
    GUIFrame::onEvent(evt, sender, data);
}

} // namespace Modules::Clan::Detail

// ---- GUIClanRegistrationPage ----

GUIClanRegistrationPage::GUIClanRegistrationPage(std::string const& icon, std::string const& title,
                                                 float width, float height,
                                                 std::shared_ptr<GUIPropertySheet> const& sheet)
    : GUIPropertyPage(icon, title), sheet_(sheet), width_(width), height_(height) {}

GUIClanRegistrationPage::~GUIClanRegistrationPage() = default;

// The size and the margins come before setupWidgets_(), which takes the list's size from the
// client area.
void GUIClanRegistrationPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setWidthAndHeight(int(width_), int(height_));
    setClientMargin(0, 0, 0, -Gui::Clan::units(8));
    setupWidgets_();
}

// Runs once, from init_construct(). The emblem table is left empty here, as fillEmblemsFrame()
// fills it at each load, while the document cells are made now and later only refreshed.
void GUIClanRegistrationPage::setupWidgets_() {
    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    list_->setLowShadow(GUISprite::spriteWithName(""), GUISprite::spriteWithName(""));
    list_->setHighShadow(GUISprite::spriteWithName(""), GUISprite::spriteWithName(""));
    list_->setListMargin(Gui::Clan::units(20), Gui::Clan::units(20) + Gui::Clan::units(8),
                         Gui::Clan::units(20), Gui::Clan::units(20));
    list_->setListSpace(Gui::Clan::units(20));
    // Read after the size and the margins of the list are set; the three sections and the
    // description are all laid out to this width.
    int const width = list_->getListClientWidth();

    // Must exist before makeNameRow_(), which hands it to ClanNameFrame; that row subscribes to it
    // while being constructed.
    chosenPicture_ = GUILazySprite::lazySprite("", 0);
    auto nameRow = makeNameRow_(width);
    auto emblems = makeEmblemSection_(width);
    auto items = makeItemsSection_(width);

    TextDecoration decoration;
    decoration.setFontFace("static/data/font/normal.fnt");
    decoration.setBold(true);
    decoration.color = Gui::Default::Color("standart");
    auto description = GUICustomRichTextView::customRichText({float(width), 0});
    description->setIsAutoHeight(true);
    // Pushed before setText(), so that the text is laid out with this font and colour.
    description->pushDecoration(decoration);
    description->setText(World::sharedInstance().getClanSettings().get<"registrationDescr">(), 0,
                         false);

    list_->addListItem(nameRow);
    list_->addListItem(emblems);
    list_->addListItem(items);
    list_->addListItem(description);
    addWidget(list_);
    // Comes last because it needs the button, the cells and documentsState_, which the make
    // functions above have set.
    updateCreateClanButtonIsEnable();
}

// Lays out the emblem, the caption, the name field and the button in one line, with the name field
// taking whatever width the other three leave.
std::shared_ptr<GUIFrame> GUIClanRegistrationPage::makeNameRow_(int width) {
    auto row = Morvik::create<Modules::Clan::Detail::ClanNameFrame>(chosenPicture_);
    row->setLayout(LayoutRow, Gui::Clan::units(20));
    row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    row->setWidth(width);
    row->setIsAutoHeight(true);
    int const margin = Gui::Clan::units(20);
    row->setClientMargin(margin, margin, margin, margin);
    row->addTileset(Tileset::tilesetWithPattern(0, kRegistrationPanel, 8));

    auto const editSkin = Tileset::tilesetWithPattern(0, kNameFieldPattern, 8);
    TextDecoration decoration(true, Gui::Clan::kLargeFont, Gui::Default::Color("standart"));
    // Half the row is only a starting width, stretched below once the neighbours are in. The
    // height is that of the skin, or 0 if the skin could not be had.
    nameEdit_ = GUITextEdit::textEdit(
        {float(width / 2), float(editSkin ? editSkin->getTilesetHeight() : 0)}, true, decoration,
        true);
    if (editSkin) nameEdit_->setNormalTileset(editSkin);
    // Makes the page the receiver of the field's actions; onWidgetAction() relies on it to see the
    // field being entered.
    nameEdit_->setDelegate(this, 0);
    createButton_ = makeCreateButton_();

    row->addWidget(chosenPicture_);
    row->addWidget(regCaption("Название клана"));
    row->addWidget(nameEdit_);
    row->addWidget(createButton_);
    // A plain pointer is enough: the callback is stored in the row, and the row holds the field as
    // its child.
    GUITextEdit* edit = nameEdit_.get();
    // Has to follow the addWidget() calls, since the room left for the field depends on all its
    // neighbours.
    Gui::Layout::setWidgetWidthToMax(edit);
    // An emblem's picture may have another width than the one before, which changes the room left
    // for the field.
    row->setCallback([edit] { Gui::Layout::setWidgetWidthToMax(edit); });
    // Switched off once the children are in, so a picture loaded later no longer changes the
    // height of the row.
    row->setIsAutoHeight(false);
    return row;
}

// Reads the price into price_ as the page is built. createClan() compares the player's money with
// this same value, so the check and the button's text agree.
std::shared_ptr<GUIFrame> GUIClanRegistrationPage::makeCreateButton_() {
    price_ = World::sharedInstance().getClanSettings().get<"registerPrice">();
    std::string const text =
        Morvik::format("{money %s} ", price_) + Morvik::translate("Зарегистрировать клан");
    return Gui::Clan::makeActionButton(text, Gui::Clan::ButtonLook::Green,
                                       [this] { createClan(); });
}

std::shared_ptr<GUIFrame> GUIClanRegistrationPage::makeEmblemSection_(int width) {
    auto frame = regSection(LayoutColumn, Gui::Clan::units(10), AnchorCenterX | AnchorTop, width);
    // The function given to the table supplies the sprite that marks the selected emblem.
    emblemTable_ = Gui::ScrollableTable::Widget::create(frame->getClientWidth(), 2, [] {
        return GUIBatchSprite::batchSprite("static/data/gui/select/gold_back_selected.png", 1);
    });
    // A column stacks upward: the table first, so the caption stands above.
    frame->addWidget(emblemTable_);
    frame->addWidget(regCaption("Выберите эмблему клана"));
    return frame;
}

// Builds both states of the section at once: the note with its separator for a player who has all
// the documents, and the caption with the cells for one who has not. documentsState_ switches
// between them, so nothing is rebuilt when the bag changes.
std::shared_ptr<GUIFrame> GUIClanRegistrationPage::makeItemsSection_(int width) {
    auto frame = regSection(LayoutColumn, Gui::Clan::units(10), AnchorCenterX | AnchorTop, width);
    int const inner = frame->getClientWidth();

    collectedRow_ =
        regSection(LayoutRow, Gui::Clan::units(20), AnchorCenterX | AnchorCenterY, inner);
    collectedRow_->setClientMargin(Gui::Clan::units(20), Gui::Clan::units(10), Gui::Clan::units(20),
                                   0);
    collectedRow_->addWidget(GUISprite::spriteWithName("static/data/gui/greenCheckCircle.png"));
    std::string const collected =
        Morvik::translate("Вы собрали достаточное количество документов для создания клана");
    auto note = regLabel(collected, Gui::Default::Color("oliveDrab"));
    collectedRow_->addWidget(note);
    // Measured once the note stands in the row beside the check mark. A note 700 wide with room
    // for 600 is set again to wrap at 600; one that fits is left alone.
    int const room = Gui::Layout::getWidgetMaxWidth(note.get());
    if (note->getWidth() > room) note->setStringWithAlign(collected, room, 0, false);

    auto separator = GUISeparator::createWithImage(
        "static/data/gui/separators/horizontal_yellow.png", int(width_) - 4, false);
    auto itemsCaption = regCaption("Предметы для создания");

    itemsRow_ = regSection(LayoutRow, Gui::Clan::units(20), AnchorCenterX | AnchorTop, inner);
    int const margin = Gui::Clan::units(20);
    itemsRow_->setClientMargin(margin, margin, margin, margin);
    itemsRow_->addTileset(Tileset::tilesetWithPattern(0, kRegistrationPanel, 8));
    // Each cell is kept twice: in the row to be seen and in itemCells_ to be checked. If the
    // settings name no items, itemCells_ stays empty and the check passes.
    for (auto const& [tplId, count] :
         World::sharedInstance().getClanSettings().get<"registerItems">()) {
        auto cell = GUICellForCollections::cell(tplId, count, 0, "clanItemRegister",
                                                "static/data/gui/userInfo/cellBig.png", false);
        cell->showConditionOverlay(true);
        itemCells_.push_back(cell);
        itemsRow_->addWidget(cell);
    }

    // Bottom first: the column stacks upward.
    frame->addWidget(itemsRow_);
    frame->addWidget(itemsCaption);
    frame->addWidget(separator);
    frame->addWidget(collectedRow_);
    // Plain pointers, valid as long as the frame holds the two widgets as children; the page keeps
    // the frame in its list.
    GUIWidget* captionRaw = itemsCaption.get();
    GUIWidget* separatorRaw = separator.get();
    // Shows one pair and hides the other, so the note and the cells are not seen together.
    documentsState_ = [this, captionRaw, separatorRaw](bool all) {
        collectedRow_->setIsVisible(all);
        separatorRaw->setIsVisible(all);
        captionRaw->setIsVisible(!all);
        itemsRow_->setIsVisible(!all);
    };
    return frame;
}

// ---- Loading ----

void GUIClanRegistrationPage::onLoad() {
    // Subscribed at load and dropped in onUnload(). Changes to the bag in between go unnoticed,
    // which is why the documents are checked directly on the next line and not left to the flag.
    for (Evt evt : {Gui::Clan::kEvtUserInfo, Gui::Clan::kEvtBagReplaced, Gui::Clan::kEvtItemChanged,
                    Gui::Clan::kEvtItemRemoved})
        Model::sharedInstance()->addEventListener(evt, this);
    updateCreateClanButtonIsEnable();
    Gui::Clan::putPageTitle(sheet_, "Регистрация клана");
    fillEmblemsFrame();
    Gui::Clan::setClanHelpStep("window_clan_create");
}

// Ends text input in the name field first, as the page is going away. The field's text and
// chosenEmblemId_ are left as they are, so the next load can show them again.
void GUIClanRegistrationPage::onUnload() {
    nameEdit_->detachWithIME();
    unsubscribeAllDispatchers();
    clearEmblems_();
}

void GUIClanRegistrationPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Only sets a flag. Ten item events in one frame lead to one check in clientUpdate() instead
    // of ten.
    if (evt == Gui::Clan::kEvtUserInfo || evt == Gui::Clan::kEvtItemChanged ||
        evt == Gui::Clan::kEvtItemRemoved || evt == Gui::Clan::kEvtBagReplaced)
        itemsChanged_ = true;
    GUIPropertyPage::onEvent(evt, sender, data);
}

void GUIClanRegistrationPage::clientUpdate(float dt) {
    if (itemsChanged_) {
        // Lowered before the check, so an event raised in the course of it marks the next frame
        // and is not lost.
        itemsChanged_ = false;
        updateCreateClanButtonIsEnable();
    }
    GUIPropertyPage::clientUpdate(dt);
}

void GUIClanRegistrationPage::onWidgetAction(GUIWidget* sender, int tag, int evt,
                                             WidgetParam param) {
    // The name row is the first item of the list, so going to the start brings the field into view
    // when typing begins.
    if (evt == EvtTextEditAttach && sender == nameEdit_.get()) list_->setScrollPosition(0);
    GUIPropertyPage::onWidgetAction(sender, tag, evt, param);
}

// Brings the button and the documents section to the same answer; called when the page is built,
// at each load and after a change of the bag.
void GUIClanRegistrationPage::updateCreateClanButtonIsEnable() {
    bool all = true;
    for (auto const& cell : itemCells_) {
        // refresh() stands apart from the condition on purpose: the && below skips
        // checkCondition() after the first failure, but each cell must still show its current
        // count.
        cell->refresh();
        all = all && cell->checkCondition();
    }
    createButton_->setIsEnabled(all);
    createButton_->setOpacity(all ? 255 : 127);
    if (documentsState_) documentsState_(all);
}

// ---- Emblems ----

void GUIClanRegistrationPage::clearEmblems_() {
    savedScrollIndex_ = emblemTable_->getScrollIndex();
    emblemTable_->clearAllItems();
    emblemButtons_.clear();
    emblemIds_.clear();
    // Only the picture goes. chosenEmblemId_ stays, and fillEmblemsFrame() uses it to find the
    // choice again.
    chosenPicture_->loadImage("", 0);
}

// The image's arrival also makes ClanNameFrame stretch the name field again. An id of 0 stands for
// no choice, as createClan() reads it.
void GUIClanRegistrationPage::selectEmblem(int id, std::string const& picture) {
    chosenPicture_->loadImage(picture, 0);
    chosenEmblemId_ = id;
}

// Starts from an empty table, so it can run at every load without doubling the emblems.
void GUIClanRegistrationPage::fillEmblemsFrame() {
    clearEmblems_();
    using Button = Gui::Button::ActionAdapter::Widget<GUIFrame>;
    std::shared_ptr<Button> chosen;
    for (auto const& [id, emblem] : World::sharedInstance().getClanEmblems()) {
        if (emblem.get<"unique">()) continue;
        auto button = Morvik::create<Button>();
        button->setLayout(LayoutColumn, 0);
        button->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        button->setIsAutoWidth(true);
        button->setIsAutoHeight(true);
        std::string const picture = emblem.get<"picture">();
        button->addWidget(GUILazySprite::lazySprite(picture, 0));
        // A plain copy for the lambda below, as a structured binding cannot be captured before
        // C++20. The picture's name is copied for the action too, since it runs long after this
        // loop.
        int const emblemId = id;
        // A shared pointer here would make the button hold itself through its own action and stay
        // alive for good.
        GUIFrame* raw = button.get();
        button->setAction([this, raw, emblemId, picture] {
            // Two steps: the table moves its selection mark, then the page takes the id and loads
            // the picture in the name row.
            emblemTable_->selectItem(raw->this_widget());
            selectEmblem(emblemId, picture);
        });
        emblemTable_->addItem(button);
        emblemButtons_.push_back(button);
        emblemIds_.push_back(id);
        // Remembered only; the push follows after the loop, with all the buttons in the table. It
        // goes through the button's own action, so a restored choice takes the same path as a tap.
        if (id == chosenEmblemId_) chosen = button;
    }
    // A choice no longer offered is not sent under a blank picture.
    if (chosen)
        chosen->onWidgetAction(chosen.get(), 0, EvtWidgetPush, {});
    else
        chosenEmblemId_ = 0;
    emblemTable_->setScrollIndex(savedScrollIndex_);
}

// ---- Registering ----

void GUIClanRegistrationPage::createClan() {
    // The checks run in order and the first that fails shows its alert and stops: name, money,
    // emblem. The documents are not checked here, as updateCreateClanButtonIsEnable() disables the
    // button while one is missing.
    std::string const name = nameEdit_->getString();
    // Counted in code points, since a Cyrillic letter takes two bytes in UTF-8: "Клан" is 8 bytes
    // but has length 4 and passes.
    std::size_t const length = engine::utf8ToUtf32Dropping(name).size();
    std::list<GUIAlertButtonWithTag> buttons;
    closeButtonOnly(buttons);
    // Lengths 4 and 25 pass, 3 and 26 do not. Spaces count, as the name is taken as typed.
    if (length < kMinName || length > kMaxName) {
        Gui::Clan::showAlert(Morvik::translate("Введите название клана (4-25 символов)"), buttons);
        return;
    }
    // Money equal to the price is enough: with a price of 100, 100 passes and 99 is refused.
    if (World::sharedInstance().user().getMoney() < price_) {
        buttons.emplace_back(Morvik::translate("Банк"), "Green", -63);
        Gui::Clan::showAlert(
            Morvik::translate("Недостаточно денег для регистрации клана. "
                              "Воспользуйтесь банком для пополнения своего счета."),
            buttons);
        return;
    }
    if (chosenEmblemId_ != 0) {
        // Sends the request and changes nothing on the page.
        Request::createClan(name, chosenEmblemId_);
        return;
    }
    Gui::Clan::showAlert(Morvik::translate("Эмблема не выбрана"), buttons);
}
