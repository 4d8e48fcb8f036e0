// GUIDragonRenameWindow. GL thread only.
#include "gui/windows/character/GUIDragonRenameWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/NameEdit.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "network/commands/GameCommands.h"
#include "templates/BotTpl.h"
#include "templates/FeatureSettings.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr Evt EvtUserInfo = static_cast<Evt>(102);
constexpr Evt EvtDragonInfo = static_cast<Evt>(125);
constexpr Evt EvtBagItemAdded = static_cast<Evt>(144);
constexpr Evt EvtBagItemRemoved = static_cast<Evt>(145);
// The character window was opened or closed.
constexpr Evt EvtDragonRenamePersWindow = static_cast<Evt>(344);
// onOpen and onClose both walk this one array, so subscriptions and removals match. A code added
// here also needs a branch in onEvent to have an effect.
constexpr Evt kFollowed[] = {EvtUserInfo, EvtBagItemAdded, EvtBagItemRemoved, EvtDragonInfo,
                             EvtDragonRenamePersWindow};

int renamePrice() {
    return World::sharedInstance().getDragonSettings().get<"renamePrice">();
}

// Takes the untranslated text and translates it itself, so callers pass the source string. With no
// current screen the alert is dropped, while rename still reports the refusal through its result.
void refuse(std::string const& text) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Имя дракона"), Morvik::translate(text), {}, false,
                          true, {});
}

} // namespace

GUIDragonRenameWindow::GUIDragonRenameWindow() : GUIWindow2("dragonRenameWindow", WithTitle) {}

GUIDragonRenameWindow::~GUIDragonRenameWindow() = default;

// Only the window's frame is set up here; the contents are built at each opening by setupWidgets
// and dropped at each closing by clear.
void GUIDragonRenameWindow::init_construct() {
    GUIWindow2::init_construct();
    setWidth(WindowsScreenPort::currentOrNone()->getGuiWidth() / 3);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(12)));
    setTitle(Morvik::translate("Переименовать дракона"));
    setIsHelpButton(true);
}

// Clearing first makes a repeated call replace the widgets and not double them. The field starts
// empty and the note without a price; refresh must follow to fill them.
void GUIDragonRenameWindow::setupWidgets() {
    clear();
    setIsAutoHeight(true);
    int const margin = int(XY(16));
    inner_ = makeNameFrame(getClientWidth());
    nameLabel_ = makeNamePrompt(Morvik::translate("Имя дракона"));
    nameField_ = makeNameEdit(inner_->getClientWidth(), std::string());
    nameField_->setMaximumNumberOfCharacters(kMaxNameLength);
    costNote_ = GUICustomRichTextView::customRichText({float(inner_->getClientWidth()), 0});
    // Takes the current decoration and changes its colour alone, so the other text settings carry
    // over; pushed before the first text is set.
    TextDecoration look = costNote_->getDecoration();
    look.color = Gui::Default::Color("title");
    costNote_->pushDecoration(look);
    costNote_->setText(Morvik::translate("Стоимость переименовывания"), 0, false);
    // From the top: label, field, note; a column stacks its first child lowest.
    inner_->addWidget(costNote_);
    inner_->addWidget(nameField_);
    inner_->addWidget(nameLabel_);

    RenameButtons row = makeRenameButtons(getClientWidth(), margin, this);
    buttons_ = std::move(row.row);
    renameButton_ = std::move(row.rename);
    cancelButton_ = std::move(row.cancel);
    topUpButton_ = makeFrameButton(Morvik::translate("Пополнить счет"), "Green");
    topUpButton_->setDelegate(this, 0);
    // Hidden until refresh has compared the money with the price.
    topUpButton_->setIsVisible(false);
    // Leftmost: before the children of key 0.
    buttons_->addWidget(topUpButton_, 0, 1);
    // The button row below the inner frame.
    addWidget(buttons_);
    addWidget(inner_);
}

bool GUIDragonRenameWindow::checkMoney() const {
    return World::sharedInstance().user().getReal() >= renamePrice();
}

void GUIDragonRenameWindow::refresh() {
    // Without widgets there is nothing to fill: clear resets nameField_, so a refresh on a closed
    // window ends here.
    if (!nameField_) return;
    DragonVO const* dragon = World::sharedInstance().user().getDragonVO();
    std::string const nick = dragon ? dragon->getNick() : std::string();
    // A missing dragon counts as a first naming too, with an empty field because there is no
    // template title to offer.
    firstNaming_ = nick.empty();
    std::string current = nick;
    // An unnamed dragon is offered its template's title. That title also becomes currentName_, so
    // rename refuses it until the player changes it.
    if (firstNaming_) {
        BotTpl const* tpl = dragon ? dragon->getArticle() : nullptr;
        current = tpl ? tpl->get<"title">() : std::string();
    }
    // Whatever the player typed gives way to the dragon's name.
    nameField_->setString(current);
    // Read back from the field and not converted from the nick, so rename later compares two
    // strings that came the same way.
    currentName_ = nameField_->getWString();

    // With a price of 10, a named dragon and 9 in real money this is false: the field is disabled
    // and the top-up button replaces the rename button. With 10 it is true, and a first naming
    // passes whatever the money.
    bool const canAct = firstNaming_ || checkMoney();
    nameField_->setIsEnabled(canAct);
    std::string const price = Morvik::format("{REAL %i}", renamePrice());
    std::string note;
    // A first naming costs nothing now, so its note announces the price of the next renaming
    // instead.
    if (canAct)
        note = Morvik::translate(firstNaming_ ? "Стоимость следующего переименовывания"
                                              : "Стоимость переименовывания") +
               ": " + price;
    else
        note = "{sys " + Morvik::translate("Недостаточно реалов") + ". " +
               Morvik::translate("Стоимость") + ": " + ", " + Utils::intToHexStr(0xA80000) + "}" +
               price;
    costNote_->setText(note, 0, false);
    topUpButton_->setIsVisible(!canAct);
    renameButton_->setIsVisible(canAct);
}

// The checks run from the text to the money, and the first failure alone is shown. The true result
// is what lets onWidgetAction close the window.
bool GUIDragonRenameWindow::rename() {
    std::wstring const text = nameField_ ? nameField_->getWString() : std::wstring();
    if (text.empty() || text == currentName_) {
        refuse("Введите новое имя");
        return false;
    }
    // Measured on the wide string, where a Cyrillic letter counts once: "Ян" has size 2 and is
    // refused, although it takes four bytes in UTF-8.
    if (text.size() < 3) {
        refuse("Имя дракона должно быть более 3 символов");
        return false;
    }
    // The money is read again at this moment, while firstNaming_ dates from the last refresh.
    if (firstNaming_ || checkMoney()) {
        Morvik::Network::Default::Request::cmdDragonRename(nameField_->getString());
        return true;
    }
    refuse("Недостаточно денег");
    return false;
}

void GUIDragonRenameWindow::clear() {
    setIsAutoHeight(false);
    // The field lets go of the keyboard input while it still exists, before its frame is removed.
    // Removing the inner frame and the button row takes their children along, so the other
    // pointers are just reset.
    if (nameField_) nameField_->detachWithIME();
    if (inner_) removeWidget(inner_);
    if (buttons_) removeWidget(buttons_);
    inner_.reset();
    nameLabel_.reset();
    nameField_.reset();
    costNote_.reset();
    buttons_.reset();
    topUpButton_.reset();
    renameButton_.reset();
    cancelButton_.reset();
    currentName_.clear();
}

void GUIDragonRenameWindow::onOpen() {
    // The widgets must exist before refresh, which does nothing without them, and before the
    // listeners, whose events call refresh.
    setupWidgets();
    refresh();
    auto const screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight(), AnchorCenterX | AnchorTop);
    for (Evt evt : kFollowed) Model::sharedInstance()->addEventListener(evt, this);
    GUIWindow2::onOpen();
}

void GUIDragonRenameWindow::onClose() {
    GUIWindow2::onClose();
    for (Evt evt : kFollowed) Model::sharedInstance()->removeEventListener(evt, this);
    clear();
}

void GUIDragonRenameWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                           WidgetParam param) {
    // The test for a null sender matters: after clear the button pointers are null as well, and a
    // null sender would match them.
    if (evt == EvtWidgetPush && sender && sender == renameButton_.get()) {
        // A refused name leaves the window open with the typed text, so the player can correct it.
        if (rename()) close();
    } else if (evt == EvtWidgetPush && sender && sender == topUpButton_.get()) {
        scheduleOpenModule("bank", EventData{});
    } else if (evt == EvtWidgetPush && sender && sender == cancelButton_.get()) {
        close();
    } else {
        GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    }
}

void GUIDragonRenameWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtDragonRenamePersWindow)
        close();
    else if (evt == EvtUserInfo || evt == EvtDragonInfo || evt == EvtBagItemAdded ||
             evt == EvtBagItemRemoved)
        refresh();
    GUIWindow2::onEvent(evt, sender, data);
}
