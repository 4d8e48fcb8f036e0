/*
 * Asks how many times to complete a collection by buying its missing parts, and shows the price of
 * that choice. openWithController takes the controller, fills the texts and sets the first count;
 * the arrows, the wheel and the numpad then change count_, and refreshCount redraws the number and
 * the price together. The buy button hands count_ to the controller and closes the window. Closing
 * lets go of the controller, so each opening needs openWithController again.
 */
#include "gui/windows/minigames/GUICollectionBuyWnd.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/minigames/collections/CollectionBuyController.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/AchievementTemplates.h"
#include "world/World.h"

#include <boost/any.hpp>

namespace {

constexpr char const* kNumpadCaller = "collectionBuy";

int buyXy(float length) {
    return static_cast<int>(XY(length));
}

std::shared_ptr<GUICustomRichTextView> centredText(std::string const& font, bool bold) {
    auto view = GUICustomRichTextView::customRichText(engine::Size(0, 0));
    view->setIsAutoWidth(true);
    view->setIsAutoHeight(true);
    TextDecoration decoration(bold, font, Gui::Default::Color("title"));
    decoration.align = 2;
    view->pushDecoration(decoration);
    view->setText("TEST TEXT!!!", 0, true);
    return view;
}

// The title's colour: the quality of the collection's target, "#RRGGBB".
std::string qualityColour(Template::Collection const& collection) {
    World const& world = World::sharedInstance();
    // Falls back to the title colour when either the target item or its quality is unknown.
    if (ItemTpl const* target = world.getItemTplById(collection.get<"targetItem">()))
        if (Quality const* quality = world.getQualityById(target->get<"quality">()))
            return quality->getColor().format(HtmlColor::Hash);
    return HtmlColor(Gui::Default::Color("title")).format(HtmlColor::Hash);
}

} // namespace

GUICollectionBuyWnd::GUICollectionBuyWnd() : GUIWindow2("collectionBuyWindow", Plain, 0) {}

GUICollectionBuyWnd::~GUICollectionBuyWnd() = default;

void GUICollectionBuyWnd::init_construct() {
    GUIWindow2::init_construct();
    setLayout(LayoutColumn, buyXy(16));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    int const margin = buyXy(24);
    setClientMargin(margin, margin, margin, margin);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setIsCloseButton(false);
    setIsModal(true);

    auto buttons = GUIFrame::frame();
    buttons->setIsAutoWidth(true);
    buttons->setIsAutoHeight(true);
    buttons->setLayout(LayoutRow, buyXy(16));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    buyButton_ = makeFrameButton(Morvik::translate("Купить"), "Green");
    cancelButton_ = makeFrameButton(Morvik::translate("Отменить"), "Yellow");
    // Both buttons share tag 0, so onWidgetAction tells them apart by the sender's address. The
    // arrows and the count field are told apart by their tags.
    buyButton_->setDelegate(this, 0);
    cancelButton_->setDelegate(this, 0);
    buttons->addWidget(buyButton_);
    buttons->addWidget(cancelButton_);
    addWidget(buttons);

    priceText_ = centredText("static/data/font/normal.fnt", false);
    addWidget(priceText_);

    maxLabel_ = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, true);
    maxLabel_->setColor(Gui::Default::Color("red"));
    addWidget(maxLabel_);

    auto countRow = GUIFrame::frame(0, 0);
    countRow->setLayout(LayoutRow, buyXy(4));
    countRow->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    countRow->setClientMargin(buyXy(20), 0, buyXy(20), getWindowHeaderHeight());
    countRow->setIsAutoWidth(true);
    countRow->setIsAutoHeight(true);
    std::shared_ptr<GUISpriteButton> minus, plus;
    auto minusFrame = Gui::Inventory::makeArrow(this, kMinusTag, false, minus);
    // The field takes its height from the arrow frame, which is why the minus arrow is made first.
    countInput_ = GUIInputNumber::inputNumber(
        engine::Size(static_cast<float>(buyXy(200)), static_cast<float>(minusFrame->getHeight())),
        "static/data/font/invert.fnt", engine::Color3B{255, 255, 255}, true);
    countInput_->setDelegate(this, kCountTag);
    countRow->addWidget(minusFrame);
    countRow->addWidget(countInput_);
    countRow->addWidget(Gui::Inventory::makeArrow(this, kPlusTag, true, plus));
    addWidget(countRow);

    captionText_ = centredText("static/data/font/large.fnt", true);
    addWidget(captionText_);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void GUICollectionBuyWnd::openWithController(std::shared_ptr<CollectionBuyController> controller) {
    controller_ = std::move(controller);
    // Without a controller or a collection the window does not open, though the controller passed
    // in is already stored.
    if (!controller_ || !controller_->collection()) return;
    Template::Collection const& collection = *controller_->collection();
    // The title lands inside a quoted argument of a rich text tag, where a quote mark of its own
    // could end the argument early, so it is escaped.
    captionText_->setText(
        Morvik::format(Morvik::translate("Покупка недостающих частей коллекций {sys \"%s\", %s}"),
                       RichText::escape(collection.get<"title">()), qualityColour(collection)),
        0, true);
    // No value means that there is no known limit: the label is then emptied and hidden, and the
    // count starts at 1.
    auto const maximum = controller_->getMaxPotentialCollectionCount();
    if (maximum) {
        maxLabel_->setString(Morvik::format(Morvik::translate("(макс. %d)"), *maximum));
        maxLabel_->setIsVisible(true);
    } else {
        maxLabel_->setString("");
        maxLabel_->setIsVisible(false);
    }
    // Starts at the maximum: 12 gives 12, and 0 gives 0. A maximum above the int range is cut, so
    // 3000000000 becomes 2147483647 and does not turn negative.
    count_ = maximum ? static_cast<int>(std::min<unsigned>(*maximum, INT32_MAX)) : 1;
    refreshCount();
    // The window sizes itself to its texts, which have just changed, so it is centred again.
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
    open();
}

void GUICollectionBuyWnd::refreshCount() {
    countInput_->setValue(std::to_string(count_));
    refreshText();
}

void GUICollectionBuyWnd::refreshText() {
    // Both sums stay 0 when there is no controller, and the price then reads as 0 game money.
    std::int64_t real = 0, game = 0;
    if (controller_) controller_->getMoneyForObtainCollections(count_, real, game);
    std::string money;
    // Names both currencies only if both are due: 5 real and 300 game show both, 5 and 0 show the
    // real one alone. When nothing is due, the last case shows 0 game money.
    if (real != 0 && game != 0)
        money = Morvik::format(Morvik::translate("{real %ld} и {money %ld}"), real, game);
    else if (real != 0)
        money = Morvik::format("{real %ld}", real);
    else
        money = Morvik::format("{money %ld}", game);
    priceText_->setText(
        Morvik::format(Morvik::translate("Общая стоимость покупаемых частей: %s"), money), 0, true);
}

void GUICollectionBuyWnd::listenToNumpad_(bool on) {
    auto const& model = Model::sharedInstance();
    for (Evt const evt : {EvtNumpadResult, EvtNumpadEnd}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUICollectionBuyWnd::step_(int delta) {
    auto const maximum = controller_ ? controller_->getMaxPotentialCollectionCount() : std::nullopt;
    // Only the sign of delta counts. Stepping down ends at 1: from 2 it goes to 1, and from 1 or 0
    // nothing happens. Upwards, the limit is asked for afresh at each step, and the INT32_MAX test
    // keeps the increment from overflowing.
    if (delta < 0 && count_ >= 2) {
        --count_;
        refreshCount();
    } else if (delta > 0 && (!maximum || static_cast<long long>(count_) < *maximum) &&
               count_ < INT32_MAX) {
        ++count_;
        refreshCount();
    }
}

void GUICollectionBuyWnd::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                         WidgetParam param) {
    if (evt == EvtWidgetPush && sender && sender == buyButton_.get()) {
        // Has to precede close(), since onClose releases the controller.
        if (controller_) controller_->buyPartsForObtainCollections(count_);
        close();
    } else if (evt == EvtWidgetPush && sender && sender == cancelButton_.get()) {
        close();
    } else if (evt == EvtWidgetPush && eventId == kCountTag) {
        // Listening stops while the new numpad is brought up, so an end event from an earlier one
        // in that time cannot end the listening meant for the new one.
        listenToNumpad_(false);
        auto const maximum =
            controller_ ? controller_->getMaxPotentialCollectionCount() : std::nullopt;
        // The middle of the field in its own space, (100, 20) for a field of 200 by 40, turned
        // into world coordinates for the numpad.
        engine::Point centre(static_cast<float>(countInput_->getWidth()) / 2,
                             static_cast<float>(countInput_->getHeight()) / 2);
        if (auto root = GUIRoot::current())
            root->showNumpad(kNumpadCaller, Morvik::translate("Количество:"), "", count_,
                             maximum ? static_cast<int>(std::min<unsigned>(*maximum, INT32_MAX))
                                     : 0,
                             countInput_->convertToWorldSpace(centre));
        listenToNumpad_(true);
    } else if (evt == EvtWidgetPush && eventId == kMinusTag) {
        step_(-1);
    } else if (evt == EvtWidgetPush && eventId == kPlusTag) {
        step_(1);
    } else if (evt == EvtWidgetWheel && sender && sender == countInput_.get()) {
        // One notification moves the count by one however large its value is: 3 adds 1, and 0 does
        // nothing.
        if (param.value > 0)
            step_(1);
        else if (param.value < 0)
            step_(-1);
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

void GUICollectionBuyWnd::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtNumpadEnd) {
        listenToNumpad_(false);
    } else if (evt == EvtNumpadResult) {
        // The pointer form of any_cast gives null for another type and does not throw, so a result
        // with no value, or one that is not an int, leaves the count as it was.
        if (auto it = data.find("value"); it != data.end())
            if (auto const* value = boost::any_cast<int>(&it->second)) {
                count_ = *value;
                refreshCount();
            }
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUICollectionBuyWnd::onClose() {
    controller_.reset();
    // The numpad may still be up when the window closes; its later result must not change the
    // count of a closed window.
    listenToNumpad_(false);
    GUIWindow2::onClose();
}
