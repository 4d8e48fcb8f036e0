#include "area/dialogs/GUIActionDialog.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/records/NoticeEvents.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The leading decimal number of a price text; 0 for none.
long long priceOf(std::string const& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Trimmed, its first letter upper-cased, the rest as it is.
std::string titleOf(std::string title) {
    Utils::trim(title);
    if (title.empty()) return title;
    // The first character's bytes: its lead byte tells how many follow.
    auto const lead = static_cast<unsigned char>(title[0]);
    std::size_t const length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::size_t const first = std::min(length, title.size());
    return Utils::to_upper_copy(title.substr(0, first)) + title.substr(first);
}

} // namespace

GUIActionDialog::GUIActionDialog() : GUIWindow2("actionDialog", WithTitle) {}

GUIActionDialog::~GUIActionDialog() = default;

void GUIActionDialog::init_construct() {
    GUIWindow2::init_construct();
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setTitle(Morvik::translate("Действие"));
    setIsForeground(true);

    buttonRow_ = GUIFrame::frameAuto();
    buttonRow_->setLayout(LayoutRow, xy(30));
    buttonRow_->setClientMargin(xy(20), xy(10), xy(20), 0);
    addWidget(buttonRow_);

    content_ = GUIFrame::frame(xy(800), 0);
    content_->setIsAutoHeight(true);
    content_->setLayout(LayoutColumn, xy(14));
    content_->setClientMargin(xy(20), 0, xy(20), xy(20));
    addWidget(content_);

    optionRow_ = GUIFrame::frameAuto();
    optionRow_->setLayout(LayoutRow, 0);
    optionRow_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    nickRow_ = GUIFrame::frameAuto();
    nickRow_->setLayout(LayoutRow, xy(10));
    nickRow_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    titleView_ =
        GUICustomRichTextView::customRichText(engine::Size(float(content_->getClientWidth()), 0));
    TextDecoration decoration = titleView_->getDecoration();
    decoration.color = Gui::Default::Color("title");
    decoration.align = 2;
    titleView_->pushDecoration(decoration);
    content_->addWidget(optionRow_);
    content_->addWidget(nickRow_);
    content_->addWidget(titleView_);
}

void GUIActionDialog::openWithData(EventData const& payload) {
    ActionDialogData const* found = findEventData<ActionDialogData>(payload, "data");
    // The player state always sends one; a payload without it shows nothing.
    if (!found) return;
    ActionDialogData const data = *found;
    if (data.get<"confirmationId">() != 0) {
        if (auto gui = World::sharedInstance().gui()) gui->openAreaLinkConfirmWindow(0, data);
        return;
    }
    clearData();
    applyButton_ = makeFrameButton(Morvik::translate("Применить"), "Green");
    cancelButton_ = makeFrameButton(Morvik::translate("Отменить"), "Red");
    applyButton_->setDelegate(this, 0);
    cancelButton_->setDelegate(this, 0);
    buttonRow_->addWidget(applyButton_);
    buttonRow_->addWidget(cancelButton_);
    clientData_ = data.get<"clientData">();
    token_ = data.get<"token">();
    confirmTo_ = data.get<"confirmTo">();
    std::string const title = titleOf(data.get<"title">());

    if (clientData_.find("neverShow") != std::string::npos &&
        clientData_.find("itemTplId") != std::string::npos) {
        if (remembered_.count(clientData_)) {
            acceptAction();
            clearData();
            return;
        }
        neverShowCheckbox_ = Gui::Default::Button::createYelGreenThinCheckboxFrame(
            Morvik::translate("Больше не показывать для данного предмета"));
        neverShowCheckbox_->setIsChecked(false);
        optionRow_->addWidget(neverShowCheckbox_);
    }
    if (data.get<"params">().count("nick")) {
        auto label = GUILabel::labelWithString(Morvik::translate("Имя игрока"),
                                               "static/data/font/normal_bold.fnt", 0, 0, false);
        label->setColor(Gui::Default::Color("standart"));
        TextDecoration decoration(true, "static/data/font/normal.fnt", {51, 51, 51});
        nickField_ = GUITextEdit::textEdit(engine::Size(float(xy(300)), float(xy(56))), true,
                                           decoration, true);
        nickField_->setNormalTileset(Tileset::tilesetWithRow(
            0, "static/data/gui/chat/chatInputLeft.png", "static/data/gui/chat/chatInputBody.png",
            "static/data/gui/chat/chatInputRight.png", 8));
        nickRow_->addWidget(label);
        nickRow_->addWidget(nickField_);
    }
    // The title is the server's text: escaped, so it can open no tag.
    titleView_->setText(Utils::escapeMarkup(title), 0, false);
    if (!confirmTo_.getNick().empty()) {
        userLine_ = GUIChatUser::chatUser(confirmTo_, GUIChatUser::Simple,
                                          "static/data/font/normal.fnt", xy(820), false);
        content_->addWidget(userLine_);
    }
    optionRow_->setIsVisible(optionRow_->getWidgetCount() > 0);
    nickRow_->setIsVisible(nickRow_->getWidgetCount() > 0);
    content_->setWidth(std::max(int(float(getHeight()) * 1.7f), xy(800)));
    open();
}

void GUIActionDialog::acceptAction() {
    std::string price = Utils::parseString(clientData_, "real:", ",{}\n");
    bool const real = !price.empty();
    if (!real) price = Utils::parseString(clientData_, "money:", ",{}\n");
    if (!price.empty()) {
        UserVO const& user = World::sharedInstance().user();
        long long const balance = real ? user.getReal() : user.getMoney();
        if (priceOf(price) > balance) {
            if (auto gui = World::sharedInstance().gui())
                gui->showAlert(
                    Morvik::translate("Сражение"),
                    Morvik::translate("Недостаточно денег для повышения ставки. Воспользуйтесь "
                                      "банком для пополнения своего счета."),
                    {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", -255),
                     GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63)},
                    false, true, {});
            return;
        }
    }
    AmfMap<std::string> params;
    if (nickField_) params.emplace("nick", nickField_->getString());
    Morvik::Network::Default::Request::processAction(token_, params, confirmTo_);
}

void GUIActionDialog::clearData() {
    if (nickField_) nickField_->detachWithIME();
    buttonRow_->removeAllWidgets(false);
    optionRow_->removeAllWidgets(false);
    nickRow_->removeAllWidgets(false);
    applyButton_.reset();
    cancelButton_.reset();
    neverShowCheckbox_.reset();
    nickField_.reset();
    titleView_->setText("", 0, false);
    if (userLine_) content_->removeWidget(userLine_, false);
    userLine_.reset();
    applied_ = false;
}

void GUIActionDialog::onWindowResized() {
    if (auto gui = World::sharedInstance().gui())
        setPosition(gui->getWidth() / 2, gui->getHeight(), AnchorTop | AnchorCenterX);
}

void GUIActionDialog::onOpen() {
    onWindowResized();
    GUIWindow2::onOpen();
}

void GUIActionDialog::onClose() {
    // Only a ticked request the player applied is paid unseen later: a
    // cancelled one would otherwise be charged without ever being shown.
    if (applied_ && neverShowCheckbox_ && neverShowCheckbox_->getIsChecked())
        remembered_.insert(clientData_);
    GUIWindow2::onClose();
    clearData();
}

void GUIActionDialog::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush || !sender) return;
    if (cancelButton_ && sender == cancelButton_.get()) {
        scheduleCloseModule(getModuleName());
    } else if (applyButton_ && sender == applyButton_.get()) {
        applied_ = true;
        acceptAction();
        scheduleCloseModule(getModuleName());
    }
}
