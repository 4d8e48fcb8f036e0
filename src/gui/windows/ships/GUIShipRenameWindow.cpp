// GUIShipRenameWindow. GL thread only.
#include "gui/windows/ships/GUIShipRenameWindow.h"

#include "app/platform/XY.h"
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
#include "gui/windows/ships/SeaDockKit.h"
#include "network/commands/GameCommands.h"
#include "templates/SeaportSettings.h"
#include "templates/ShipTemplates.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Request = Morvik::Network::Default::Request;

// One dialog for two jobs: giving an existing ship a new name, and naming a ship about to be
// built. A non-zero shipTplId_ means building and decides the price, the wording and the command
// sent. Each openWith method sets one id, empties the other and opens the window; onOpen then
// builds the widgets from those ids, and onClose discards them. Pressing the confirm button runs
// rename, which checks the input and the money, and the window closes only if a command went out.
GUIShipRenameWindow::GUIShipRenameWindow() : GUIWindow2("shipRenameWindow", WithTitle, 0) {}

GUIShipRenameWindow::~GUIShipRenameWindow() = default;

void GUIShipRenameWindow::init_construct() {
    GUIWindow2::init_construct();
    setWidth(WindowsScreenPort::currentOrNone()->getGuiWidth() / 3);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(12)));
    setIsHelpButton(true);
}

void GUIShipRenameWindow::openWithShipId(std::string const& shipId) {
    shipId_ = shipId;
    // The ids exclude each other, and both must be settled before open, since the widgets are
    // built from them.
    shipTplId_ = 0;
    open();
}

void GUIShipRenameWindow::openWithShipTplId(int shipTplId) {
    shipTplId_ = shipTplId;
    shipId_.clear();
    open();
}

// Building costs what the template says, in the template's currency. Renaming, or a template that
// cannot be found, falls back to the rename price from the settings, in real.
GUIShipRenameWindow::Price GUIShipRenameWindow::price_() const {
    World& world = World::sharedInstance();
    if (shipTplId_ != 0)
        if (ShipTpl const* tpl = world.getShipTplById(shipTplId_))
            return {tpl->get<"price">(),
                    tpl->get<"moneyType">() == world.getEnum("moneyType", "real")};
    return {world.getSeaportSettings().get<"shipRenamePrice">(), true};
}

// Compares the balance held in the price's own currency; having exactly the amount is enough. It
// is worked out anew on each call, so the balance at the moment of the press decides.
bool GUIShipRenameWindow::checkMoney() const {
    Price const price = price_();
    UserVO const& user = World::sharedInstance().user();
    return (price.real ? user.getReal() : user.getMoney()) >= price.amount;
}

void GUIShipRenameWindow::setupWidgets() {
    // Removes the widgets of an earlier opening, so they do not pile up. It also switches auto
    // height off, which is why the next line turns it on again.
    clear();
    setIsAutoHeight(true);
    ShipVO const* ship = Gui::SeaDock::findShip(shipId_);
    ShipTpl const* tpl = World::sharedInstance().getShipTplById(shipTplId_);
    if (ship) {
        // Kept as a wide string so that rename can compare it directly with the field. When
        // building it stays empty, as clear left it, and the field starts blank.
        initialName_ = Utils::utf8ToUtf16(ship->getTitle());
        setTitle(Morvik::translate("Переименовать корабль"));
    } else if (tpl) {
        setTitle(Morvik::translate("Назвать корабль"));
    }

    content_ = makeNameFrame(getClientWidth());
    caption_ = makeNamePrompt(Morvik::translate("Название корабля"));
    // No length or character limit: the server judges the name.
    nameField_ = makeNameEdit(content_->getClientWidth(), std::string());
    nameField_->setWString(initialName_);

    priceText_ = GUICustomRichTextView::customRichText({float(content_->getClientWidth()), 0});
    TextDecoration decoration = priceText_->getDecoration();
    decoration.color = Gui::Default::Color("title");
    decoration.align = 0;
    priceText_->pushDecoration(decoration);
    Price const price = price_();
    // Requires the template to exist, matching price_: when that falls back to the rename price,
    // the label speaks of renaming too.
    bool const building = shipTplId_ != 0 && tpl;
    std::string const label = building ? Morvik::translate("Стоимость постройки")
                                       : Morvik::translate("Стоимость переименовывания");
    priceText_->setText(label + ": " +
                            Morvik::format(price.real ? "{REAL %i}" : "{MONEY %i}", price.amount),
                        0, false);

    // Caption, field, price top to bottom: a column stacks its first child lowest.
    content_->addWidget(priceText_);
    content_->addWidget(nameField_);
    content_->addWidget(caption_);

    RenameButtons row = makeRenameButtons(getClientWidth(), int(XY(16)), this,
                                          shipTplId_ != 0 ? Morvik::translate("Построить")
                                                          : Morvik::translate("Переименовать"));
    buttons_ = std::move(row.row);
    confirmButton_ = std::move(row.rename);
    cancelButton_ = std::move(row.cancel);
    addWidget(buttons_);
    addWidget(content_);
}

// Works on a window with no widgets yet, thanks to the null checks. The field lets go of the input
// method before it is released. The two ids are left alone, because setupWidgets calls this first
// and reads them afterwards.
void GUIShipRenameWindow::clear() {
    if (nameField_) nameField_->detachWithIME();
    setIsAutoHeight(false);
    if (content_) removeWidget(content_);
    if (buttons_) removeWidget(buttons_);
    content_.reset();
    caption_.reset();
    nameField_.reset();
    priceText_.reset();
    buttons_.reset();
    confirmButton_.reset();
    cancelButton_.reset();
    initialName_.clear();
}

void GUIShipRenameWindow::onOpen() {
    setupWidgets();
    auto const screen = WindowsScreenPort::currentOrNone();
    // The bottom edge on the screen's middle: the window stands in the upper half.
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2,
                AnchorCenterX | AnchorBottom);
    GUIWindow2::onOpen();
}

void GUIShipRenameWindow::onClose() {
    GUIWindow2::onClose();
    clear();
}

// True means the command was issued, not that the server accepted the name.
bool GUIShipRenameWindow::rename() {
    std::string const title = shipTplId_ != 0 ? Morvik::translate("Название корабля")
                                              : Morvik::translate("Переименование корабля");
    std::wstring const text = nameField_ ? nameField_->getWString() : std::wstring();
    // Shows the reason and yields false, so each failed check ends the method in one statement.
    auto refuse = [&title](char const* reason) {
        Gui::SeaDock::showAlert(title, Morvik::translate(reason), {});
        return false;
    };
    if (text.empty() || text == initialName_) return refuse("Введите новое имя");
    // Counts wide characters, before the conversion to UTF-8: "Нева" passes with 4, though it
    // takes 8 bytes, while three letters are refused.
    if (text.size() <= 3) return refuse("Имя корабля должно быть более 3 символов");
    if (!checkMoney()) return refuse("Недостаточно денег");
    std::string const name = Utils::utf16ToUtf8(text);
    if (shipTplId_ != 0)
        Gui::SeaDock::dock().startShipBuilding(shipTplId_, name);
    else
        Request::renameShip(shipId_, name);
    return true;
}

void GUIShipRenameWindow::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // Only taps count; the window's own buttons are not handed on.
    if (evt != EvtWidgetPush || !sender) return;
    // After clear the button pointers are null, and a null sender has already been turned away, so
    // neither comparison can match by accident.
    if (sender == confirmButton_.get()) {
        // A refused name leaves the window open with the typed text still in the field.
        if (rename()) close();
    } else if (sender == cancelButton_.get()) {
        close();
    }
}
