// GUITradeDialog. GL thread only.
#include "gui/windows/trade/GUITradeDialog.h"

#include "app/text/Translate.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/GUIRoot.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "gui/windows/trade/exchange/GUIMyTradeFrame.h"
#include "gui/windows/trade/exchange/GUIOppTradeFrame.h"
#include "gui/windows/trade/exchange/GUITradeItem.h"
#include "network/commands/GameCommands.h"

std::shared_ptr<GUITradeDialog> GUITradeDialog::create() {
    return Morvik::create<GUITradeDialog>();
}

GUITradeDialog::GUITradeDialog() : GUIWindow2("tradeDialogWindow", BigWithTitle, 0) {}

GUITradeDialog::~GUITradeDialog() {
    // The condition windows stand on the main GUI: they leave with the dialog
    // (not while the main GUI itself goes).
    if (auto parent = std::static_pointer_cast<GUIFrame>(condParent_.lock()))
        for (auto const& cond : {myCond_, oppCond_})
            if (cond && cond->getParentFrame() == parent.get()) parent->removeWidget(cond);
}

void GUITradeDialog::init_construct() {
    GUIWindow2::init_construct();
    setDefaultSizeAndPlace(2);
    setSuperTitle(Morvik::translate("Обмен между игроками"));
    setIsHelpButton(false);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorBottom);
    auto separator = GUISeparator::createWithImage("static/data/gui/panels/defaultV.png", 0, true);
    // The extra 1 makes up for rounding: at a client width of 1000 and a separator of 9, halves of
    // 496 would need 1001, while halves of 495 need 999.
    int const halfWidth = getClientWidth() / 2 - separator->getWidth() / 2 - 1;
    int const halfHeight = getClientHeight();
    myFrame_ = Morvik::create<GUIMyTradeFrame>(this, halfWidth, halfHeight);
    oppFrame_ = Morvik::create<GUIOppTradeFrame>(this, halfWidth, halfHeight);
    addWidget(myFrame_);
    addWidget(separator, 1000);
    separator->setSeparatorLength(getClientHeight());
    addWidget(oppFrame_);

    // The callback is held by a window this dialog owns, so a strong pointer would form a cycle
    // and keep both alive. With the weak one, a send after the dialog has gone does nothing.
    std::weak_ptr<GUITradeDialog> self = std::static_pointer_cast<GUITradeDialog>(this_widget());
    myCond_ = Morvik::create<GUITradeCondition>(true, [self](std::string const& text) {
        if (auto dialog = self.lock()) dialog->sendCondition(text);
    });
    oppCond_ = Morvik::create<GUITradeCondition>(false, nullptr);
    for (auto const& cond : {myCond_, oppCond_}) {
        cond->setDelegate(this, 0);
        // Laid over the whole screen, next to the dialog when opened.
        if (auto root = GUIRoot::current())
            if (GUIFrame* frame = root->rootFrame()) {
                frame->addWidget(cond);
                // Held weakly, so the dialog does not keep the main GUI alive. It stays empty when
                // there is no root frame, and the destructor then removes nothing.
                condParent_ = frame->this_widget();
            }
    }

    moneyLabel_ = makeTitleMoneyLabel();
    addWidget(moneyLabel_);
}

void GUITradeDialog::onOpen() {
    GUIWindow2::onOpen();
    // Paired with stopListeningEvents in onClose, so the label listens only while the dialog is
    // open.
    if (moneyLabel_) moneyLabel_->startListeningEvents();
}

void GUITradeDialog::onClose() {
    namespace Request = Morvik::Network::Default::Request;
    scheduleCloseModule("numpad");
    // An agreement is withdrawn first, then the trade left.
    if (myFrame_ && myFrame_->getConfirmed()) Request::tradeCancel();
    // Sent in either case: a confirmed offer sends the command twice, an unconfirmed one once.
    Request::tradeCancel();
    // These windows are children of the main GUI, not of the dialog, so they have to be closed by
    // hand.
    for (auto const& cond : {myCond_, oppCond_})
        if (cond) cond->close();
    GUIWindow2::onClose();
    if (moneyLabel_) moneyLabel_->stopListeningEvents();
}

void GUITradeDialog::addItemToList(ItemData const& item, int count) {
    if (myFrame_) myFrame_->addItemToList(item, count);
}

void GUITradeDialog::sendCondition(std::string const& text) {
    // Both sides are reset before the note goes out, without waiting for an event, so neither
    // still shows agreement to terms that have just changed.
    if (myFrame_) myFrame_->refreshConfirm(false);
    if (oppFrame_) oppFrame_->refreshConfirm(false);
    Morvik::Network::Default::Request::tradeSetNote(text);
}
