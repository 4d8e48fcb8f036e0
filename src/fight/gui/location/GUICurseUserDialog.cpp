/*
 * Builds the window's contents from the player's bag on opening and drops them on closing.
 * openWithData must store the target and mode before it calls open, because onOpen leads to
 * showCurses, which reads both. curseItems joins the world's curse table with the bag and returns
 * a sorted list, from which showCurses makes the cells. Each cell has the window as its delegate,
 * so a push comes back to onWidgetAction, which reads the curse id from the cell and the nick from
 * the stored target.
 */
#include "fight/gui/location/GUICurseUserDialog.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "fight/gui/location/LocationKit.h"
#include "gui/controls/GUILabel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/SpellTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

using namespace Morvik::Fight::Location;

namespace {

constexpr int kPerRow = 5;

std::shared_ptr<GUIFrame> container(int layout, int spacing) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(layout, xy(float(spacing)));
    frame->setLayoutAnchor(AnchorCenterX | AnchorTop);
    return frame;
}

// The item pointer is borrowed from the bag, so a list of these is for use at once and not for
// keeping across bag changes.
struct CurseItem {
    ItemData const* item;
    int tplId;
    double order;
};

// The bag's curse items of the mode, in display order.
std::vector<CurseItem> curseItems(bool mechanoids) {
    World& world = World::sharedInstance();
    Bag const& bag = world.user().getBag();
    auto const& curses = world.getCurses();
    std::vector<CurseItem> items;
    for (auto const& [key, curse] : curses) {
        // Asked in the bag: a copy held elsewhere would hide the bag's one.
        ItemData const* item = bag.getItemByArticleId(curse.get<"itemTplId">(), "bag");
        // A missing item gives a null template too, so the one test of tpl below covers both cases
        // and item can be used after it.
        ItemTpl const* tpl = item ? item->getArticle() : nullptr;
        if (!tpl || item->getPlaceCount("bag") < 1) continue;
        // Keeps mechanoid kinds in mechanoid mode and all other kinds in curse mode, so no item
        // appears in both.
        if (UserVO::isMechanoidKindId(tpl->get<"kindId">()) != mechanoids) continue;
        double order = 0;
        // The order belongs to the curse row and not to the item, so it is found by template id.
        // If several rows name the template, the last one counts.
        for (auto const& [k, row] : curses)
            if (row.get<"itemTplId">() == tpl->get<"id">()) order = row.get<"order">();
        items.push_back({item, tpl->get<"id">(), order});
    }
    // Equal orders put the earlier expiry first, and full ties keep the curse table's order. For
    // example, (order 2, expiry 50), (1, 90), (2, 30) becomes (1, 90), (2, 30), (2, 50).
    std::stable_sort(items.begin(), items.end(), [](CurseItem const& a, CurseItem const& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.item->getExpireTime() < b.item->getExpireTime();
    });
    return items;
}

} // namespace

GUICurseUserDialog::GUICurseUserDialog() : GUIWindow2("curseUserDialog", WithTitle, 0) {}

GUICurseUserDialog::~GUICurseUserDialog() = default;

void GUICurseUserDialog::init_construct() {
    GUIWindow2::init_construct();
    close();
    setWidthAndHeight(xy(800), xy(1000));
    rowsColumn_ = container(LayoutColumn, 10);
    rowsColumn_->setClientMargin(xy(40), xy(20), xy(40), 0);
    addWidget(rowsColumn_);
    headerColumn_ = container(LayoutColumn, 20);
    headerColumn_->setClientMargin(xy(20), 0, xy(20), xy(20));
    addWidget(headerColumn_);
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
}

// A null user becomes a default BaseUser; otherwise the target is copied and the caller's object
// may go away.
void GUICurseUserDialog::openWithData(BaseUser const* user, bool mechanoids) {
    target_ = user ? *user : BaseUser();
    mechanoids_ = mechanoids;
    open();
}

void GUICurseUserDialog::onOpen() {
    // Runs before the base handler, which therefore finds the contents already in place.
    showCurses();
    GUIWindow2::onOpen();
}

void GUICurseUserDialog::showCurses() {
    // onClose switches automatic sizing off, so each build has to switch it on again.
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setTitle(Morvik::translate(mechanoids_ ? "Машинойды" : "Заклятия порчи"), 1);
    auto const items = curseItems(mechanoids_);
    // Clearing first lets refresh run on an open window without doubling the cells.
    removeAll();
    std::shared_ptr<GUIFrame> row;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Starts a row at each multiple of kPerRow: with 7 items, rows begin at i = 0 and i = 5,
        // and the second holds two cells. With no items no row is made, and only the header is
        // shown.
        if (i % kPerRow == 0) {
            row = container(LayoutRow, 10);
            // Children stand in descending order of their keys: the first
            // row on top.
            rowsColumn_->addWidget(row, 0, rowsColumn_->getWidgetCount());
        }
        auto cell =
            GUIItemCell::itemCell(kCellBackground, "bag", GUICell::defaultOverlayImageFileName());
        cell->setItemForCurse(items[i].tplId, items[i].item->getId(), 0);
        cell->setDelegate(this, 0);
        row->addWidget(cell);
    }
    auto prompt = colouredLabel(
        Morvik::translate(mechanoids_
                              ? "Выберите машинойда, которого хотите натравить на другого игрока"
                              : "Выберите нужный тип порчи, нажав на изображение "
                                "соответствующего свитка"),
        kBoldFont, "standart", xy(800), 1);
    headerColumn_->addWidget(
        GUIChatUser::chatUser(target_, GUIChatUser::Simple, kNormalFont, xy(820), false));
    headerColumn_->addWidget(prompt);
    // Comes last because the automatic size depends on the contents just added.
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void GUICurseUserDialog::removeAll() {
    headerColumn_->removeAllWidgets();
    rowsColumn_->removeAllWidgets();
}

void GUICurseUserDialog::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                        WidgetParam param) {
    // Pushes from other widgets, and from cells with an empty curse id, send nothing and go on to
    // the base class.
    if (evt == EvtWidgetPush)
        if (auto* cell = dynamic_cast<GUIItemCell*>(sender); cell && !cell->getCurseId().empty()) {
            // The curse id is read before close, since onClose empties the rows that hold the
            // cell.
            Morvik::Network::Default::Request::curse(cell->getCurseId(), target_.getNick());
            close();
        }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

void GUICurseUserDialog::onClose() {
    GUIWindow2::onClose();
    // Sizing is frozen before the children go, so that emptying the window does not shrink it.
    setIsAutoWidth(false);
    setIsAutoHeight(false);
    removeAll();
}
