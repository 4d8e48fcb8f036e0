// GUIRecommendedEnchantsWindow. GL thread only.
#include "gui/windows/improvement/GUIRecommendedEnchantsWindow.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ShopTemplates.h"
#include "world/BestItems.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// Builds and shows the best enchants for one or several slots of an item. init_construct lays out
// the fixed widgets once; openWithEnchant then closes the window, empties the list, asks World for
// the metas of each slot, sorts them and has rows_ append a row per meta before opening again.
// list_ and rows_ are cleared together, because rows_ fills that same list. Pushes come back
// through onWidgetAction, which closes the window or hands them to rows_. init_construct has to
// run before the first opening, which works on the widgets made there.
constexpr char const* kRecLargeBold = "static/data/font/large_bold.fnt";
constexpr char const* kRecNormalBold = "static/data/font/normal_bold.fnt";
constexpr char const* kNoMetas = "Для этого слота нет доступных мет";
// Row height and gap are in units before XY; the height of the list is worked out from both.
constexpr int kRecRowHeight = 160;
constexpr int kRecListSpace = 8;

std::shared_ptr<GUILabel> recLabel(std::string const& text, char const* font,
                                   engine::Color3B const& colour) {
    auto label = GUILabel::labelWithString(text, font, 0, 0, false);
    label->setColor(colour);
    return label;
}

// Higher level, quality, trend first, then the greater title; stable, so
// equal metas keep the order the selection gave them.
void sortMetas(std::vector<ItemButtonsData>& metas) {
    World const& world = World::sharedInstance();
    std::stable_sort(metas.begin(), metas.end(),
                     [&](ItemButtonsData const& a, ItemButtonsData const& b) {
                         ItemTpl const* x = world.getItemTplById(a.itemTplId);
                         ItemTpl const* y = world.getItemTplById(b.itemTplId);
                         // A meta whose template World does not know goes after the known ones.
                         // Two unknown ones compare as equal, which keeps the ordering strict, as
                         // stable_sort requires.
                         if (!x || !y) return x && !y;
                         if (x->get<"level">() != y->get<"level">())
                             return x->get<"level">() > y->get<"level">();
                         if (x->get<"quality">() != y->get<"quality">())
                             return x->get<"quality">() > y->get<"quality">();
                         if (x->get<"trend">() != y->get<"trend">())
                             return x->get<"trend">() > y->get<"trend">();
                         return x->get<"title">() > y->get<"title">();
                     });
}

} // namespace

GUIRecommendedEnchantsWindow::GUIRecommendedEnchantsWindow()
    : GUIWindow2("recEnchantWindow", WithTitle, 0) {}

GUIRecommendedEnchantsWindow::~GUIRecommendedEnchantsWindow() = default;

void GUIRecommendedEnchantsWindow::init_construct() {
    GUIWindow2::init_construct();
    // This title lasts until the first opening, where openWithEnchant picks one by the number of
    // slots.
    setTitle(Morvik::translate("Лучшие меты в слоты предмета"), 1);
    setIsCloseButton(false);
    setIsHelpButton(false);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    setWidth(int(XY(1330)));

    auto content = GUIFrame::frameAuto();
    content->setLayout(LayoutColumn, int(XY(20)));
    content->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content->setClientMargin(0, int(XY(20)), 0, int(XY(20)));
    addWidget(content);

    list_ = GUIListPanel::listPanel(false, false);
    list_->setListSpace(int(XY(kRecListSpace)));
    // Starts with room for four rows and three gaps, 4 * 160 + 3 * 8 = 664 before XY; an opening
    // that adds rows sets the height again.
    list_->setWidthAndHeight(getWidth() - int(XY(60)),
                             int(XY(4 * kRecRowHeight + 3 * kRecListSpace)));

    continueButton_ = Gui::Default::Button::createActiveThinButtonFrame(
        Morvik::translate("Продолжить"));
    // Pushes on the button arrive at onWidgetAction, which knows it by its pointer and not by the
    // 0 given here.
    continueButton_->setDelegate(this, 0);

    engine::Color3B const standart = Gui::Default::Color("standart");
    headerLabel_ = recLabel("", kRecLargeBold, standart);
    emptyLabel_ = recLabel(Morvik::translate(kNoMetas), kRecNormalBold, standart);

    // From the bottom up: the button, the empty label, the list, the header.
    content->addWidget(continueButton_);
    content->addWidget(emptyLabel_);
    content->addWidget(list_);
    content->addWidget(headerLabel_);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void GUIRecommendedEnchantsWindow::openWithEnchant(std::set<std::string> const& slotNames,
                                                   int itemTplId) {
    close();
    bool const single = slotNames.size() < 2;
    setTitle(Morvik::translate(single ? "Лучшие меты в слот" : "Лучшие меты в слоты предмета"),
             1);
    // An earlier opening may have hidden the header and the list and shown the empty label, so the
    // visibility of all three is set again before filling.
    headerLabel_->setIsVisible(single);
    emptyLabel_->setIsVisible(false);
    list_->setIsVisible(true);
    list_->clearList();
    rows_.clear();

    World& world = World::sharedInstance();
    engine::Color3B const standart = Gui::Default::Color("standart");
    for (std::string const& name : slotNames) {
        std::vector<ItemButtonsData> metas = world.getBestEnchantsForSlot(name, itemTplId);
        EnchantSlot const* slot = world.getEnchantSlotByName(name);
        // A name without a slot record adds neither a heading nor rows.
        if (!slot) continue;
        if (single) {
            headerLabel_->setString(slot->get<"title">());
            // With a single slot the empty label takes the place of both header and list. With
            // several, the list has to stay for the other slots, so the note becomes a list item
            // under its own heading.
            if (metas.empty()) {
                list_->setIsVisible(false);
                headerLabel_->setIsVisible(false);
                emptyLabel_->setIsVisible(true);
                continue;
            }
        } else {
            list_->addListItem(recLabel(slot->get<"title">(), kRecLargeBold, standart));
            if (metas.empty()) {
                auto empty = recLabel(Morvik::translate(kNoMetas), kRecNormalBold, standart);
                // The added height keeps the note apart from the heading of the next slot.
                empty->setHeight(empty->getHeight() + int(XY(100)));
                list_->addListItem(empty);
                continue;
            }
        }
        // Sorting is done per slot, so metas of different slots do not mix.
        sortMetas(metas);
        for (ItemButtonsData const& entry : metas) rows_.addRow(*list_, this, entry.itemTplId);
        // The list is capped at 3 rows for one slot, 3 * 160 + 2 * 8 = 496 before XY, and at 4
        // rows for several, 664. Content lower than the cap shrinks the list to fit; content that
        // reaches it gets exactly the cap.
        int const rows = single ? 3 : 4;
        int const max = int(XY(rows * kRecRowHeight + (rows - 1) * kRecListSpace));
        if (max > list_->getContentHeight())
            list_->resizeByContent(false, true);
        else
            list_->setWidthAndHeight(list_->getWidth(), max);
    }
    open();
}

void GUIRecommendedEnchantsWindow::addButtons(std::shared_ptr<GUIFrame> const& buttonFrame,
                                              int metaTplId) {
    if (buttonFrame) rows_.addButtons(*buttonFrame, this, metaTplId);
}

void GUIRecommendedEnchantsWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                                  WidgetParam param) {
    if (evt == EvtWidgetPush && sender) {
        // Any pushed widget other than the continue button is left to rows_, which tells the row
        // actions apart by eventId. The base class gets the event in either case, even after
        // close().
        if (sender == continueButton_.get()) {
            close();
        } else {
            rows_.onAction(sender, eventId);
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
