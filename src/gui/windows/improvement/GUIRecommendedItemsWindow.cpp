// GUIRecommendedItemsWindow. GL thread only.
#include "gui/windows/improvement/GUIRecommendedItemsWindow.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "messages/records/ItemTplRecords.h"
#include "world/BestItems.h"
#include "world/Locale.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Shows one ranked list of the best items for a group of slots, under a heading with a ribbon and
// a banner above. init_construct creates the widgets once; openWithSlots closes the window,
// refills list_ through rows_, fits the list height, places the two decorations against the new
// window height and opens. The decorations come last because their position depends on the height
// the list has given the window. Pushes on the rows return through onWidgetAction and go on to
// rows_.
constexpr int kItemsWindowWidth = 1330;
// The same figure as the enchants window's cap for one slot, 3 * 160 + 2 * 8. It is both the
// starting height of the list and its upper limit at each opening.
constexpr int kItemsListHeight = 496;

} // namespace

GUIRecommendedItemsWindow::GUIRecommendedItemsWindow()
    : GUIWindow2("recItemsWindow", WithTitle, 0) {}

GUIRecommendedItemsWindow::~GUIRecommendedItemsWindow() = default;

void GUIRecommendedItemsWindow::init_construct() {
    GUIWindow2::init_construct();
    setIsCloseButton(false);
    setIsHelpButton(false);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    setWidth(int(XY(kItemsWindowWidth)));

    // Ribbon and banner are pinned and added to the window itself, not to the content column;
    // openWithSlots gives them their coordinates by hand.
    ribbon_ = GUIBatchSprite::batchSprite("static/data/gui/quests/ribbonWideRed.png", 1);
    ribbon_->setIsPined(true);
    addWidget(ribbon_);
    // The picture's path goes through Locale, so the banner can differ by language, unlike the
    // ribbon with its fixed path.
    banner_ = GUISprite::spriteWithName(Morvik::Locale::localizedResource("gui/bestEquipment.png"),
                                        false);
    banner_->setIsPined(true);
    addWidget(banner_);

    auto content = GUIFrame::frameAuto();
    content->setLayout(LayoutColumn, int(XY(20)));
    content->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content->setClientMargin(0, int(XY(20)), 0, int(XY(40)));
    addWidget(content);

    list_ = GUIListPanel::listPanel(false, false);
    list_->setListSpace(int(XY(8)));
    list_->setWidthAndHeight(getWidth() - int(XY(60)), int(XY(kItemsListHeight)));
    continueButton_ =
        Gui::Default::Button::createActiveThinButtonFrame(Morvik::translate("Продолжить"));
    continueButton_->setDelegate(this, 0);
    // The text stays empty until openWithSlots puts in the title of the first slot.
    headerLabel_ = GUILabel::labelWithString("", "static/data/font/huge_bold.fnt", 0, 0, false);
    headerLabel_->setColor(Gui::Default::Color("standart"));

    // From the bottom up: the button, the list, the heading.
    content->addWidget(continueButton_);
    content->addWidget(list_);
    content->addWidget(headerLabel_);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void GUIRecommendedItemsWindow::sortItems(std::vector<ItemButtonsData>& items) {
    World const& world = World::sharedInstance();
    std::stable_sort(items.begin(), items.end(),
                     [&](ItemButtonsData const& a, ItemButtonsData const& b) {
                         ItemTpl const* x = world.getItemTplById(a.itemTplId);
                         ItemTpl const* y = world.getItemTplById(b.itemTplId);
                         // Items without a template go last and count as equal among themselves;
                         // this also keeps the null pointers away from the comparisons below.
                         if (!x || !y) return x && !y;
                         // Each key decides only when the ones before it are equal, hence the test
                         // for inequality before each return.
                         if (double const sx = x->getSkillsSum(), sy = y->getSkillsSum(); sx != sy)
                             return sx > sy;
                         // Level is the one key sorted upwards: of two items with a skills sum of
                         // 50, one of level 10 comes before one of level 12. The recommended metas
                         // put the higher level first instead.
                         if (x->get<"level">() != y->get<"level">())
                             return x->get<"level">() < y->get<"level">();
                         if (x->get<"slotId">() != y->get<"slotId">())
                             return x->get<"slotId">() > y->get<"slotId">();
                         if (x->get<"trend">() != y->get<"trend">())
                             return x->get<"trend">() > y->get<"trend">();
                         if (x->get<"quality">() != y->get<"quality">())
                             return x->get<"quality">() > y->get<"quality">();
                         if (x->get<"realPrice">() != y->get<"realPrice">())
                             return x->get<"realPrice">() > y->get<"realPrice">();
                         return x->get<"price">() > y->get<"price">();
                     });
}

void GUIRecommendedItemsWindow::openWithSlots(std::vector<Slot const*> const& slots) {
    // The window is closed before its rows are dropped, so the list is rebuilt while it is not
    // open.
    close();
    list_->clearList();
    rows_.clear();
    // The callers always name a slot; without one the heading stays empty.
    Slot const* first = slots.empty() ? nullptr : slots.front();
    headerLabel_->setString(first ? first->getTitle() : std::string());

    // The slots are asked for together and give one list sorted as a whole, without a heading per
    // slot as in the enchants window.
    std::vector<ItemButtonsData> items = World::sharedInstance().getBestAmunitionForSlots(slots);
    sortItems(items);
    for (ItemButtonsData const& item : items) rows_.addRow(*list_, this, item.itemTplId);
    int const max = int(XY(kItemsListHeight));
    // A short list shrinks to its rows; once the content reaches 496 before XY, the height stays
    // there.
    if (max > list_->getContentHeight())
        list_->resizeByContent(false, true);
    else
        list_->setWidthAndHeight(list_->getWidth(), max);

    // Needs the final list height, since the window's height is automatic. The upper edges lie 120
    // and 90 above the client area, so the banner starts 30 lower than the ribbon, and both are
    // centred on the same x.
    int const x = getClientWidth() / 2;
    ribbon_->setPosition(x, getClientHeight() + int(XY(120)), AnchorTop | AnchorCenterX);
    banner_->setPosition(x, getClientHeight() + int(XY(90)), AnchorTop | AnchorCenterX);
    open();
}

void GUIRecommendedItemsWindow::addButtons(std::shared_ptr<GUIFrame> const& buttonFrame,
                                           int itemTplId) {
    // A null frame is ignored, and no buttons are made.
    if (buttonFrame) rows_.addButtons(*buttonFrame, this, itemTplId);
}

void GUIRecommendedItemsWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                               WidgetParam param) {
    if (evt == EvtWidgetPush && sender) {
        // The continue button is recognised by pointer; other pushes belong to the rows, and rows_
        // resolves them by eventId.
        if (sender == continueButton_.get())
            close();
        else
            rows_.onAction(sender, eventId);
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
