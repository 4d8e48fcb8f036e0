/*
 * Shows the deposits of one farm point group as list items spread over three pages by item type.
 * The pages are built once and stand in the property sheet while they hold deposits, so the tabs
 * follow the contents. Opening fills the pages and index_, which remembers the place and type of
 * each deposit. Model events then refresh the item concerned, move it to another page if its type
 * changed, and rebuild the tabs when a page needs one or has run empty.
 */
#include "gui/windows/professions/GUIMinerWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/professions/FarmOfferKit.h"
#include "messages/records/FarmRecords.h"
#include "world/World.h"

#include <list>
#include <set>

namespace FarmEvents = Gui::Professions::FarmEvents;

// ---- A page ----

GUIMinerPage::GUIMinerPage(std::string const& icon, std::shared_ptr<GUILabel> captionLabel,
                           std::string caption)
    : GUIPropertyPage(icon, ""), caption_(std::move(caption)),
      captionLabel_(std::move(captionLabel)) {}

GUIMinerPage::~GUIMinerPage() = default;

void GUIMinerPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorBottom | AnchorCenterX);
    setClientMargin(0, 0, 0, -int(XY(8)));
    list_ = GUIListPanel::listPanel(false, false);
    addWidget(list_);
}

// Also lets go of the item in lastMoved_, which has left the list and would otherwise live on with
// the page.
void GUIMinerPage::clear() {
    list_->clearList();
    lastMoved_.reset();
}

void GUIMinerPage::insertItem(std::shared_ptr<GUIFrame> const& item, int order) {
    list_->insertListItem(item, order);
}

int GUIMinerPage::getItemsCount() const {
    return list_->getListSize();
}

// Finds the deposit's item, refreshes it and compares its type before and after. If the type
// changed, the item is taken off this list and returned for the caller to insert elsewhere; null
// means either that it stayed or that it is not on this page.
std::shared_ptr<GUIMinerListItem> GUIMinerPage::refreshOrRemoveItem(int farmPointId) {
    for (int i = 0; i < list_->getListSize(); ++i) {
        auto item = std::dynamic_pointer_cast<GUIMinerListItem>(list_->getListItem(i));
        if (!item || item->getFarmPointId() != farmPointId) continue;
        item->setIsHidden(true);
        MinerListItemType const before = item->getType();
        item->refresh();
        std::shared_ptr<GUIMinerListItem> moved;
        if (item->getType() != before) {
            // The page holds its own reference until another item leaves or clear() runs, so the
            // item stays alive even if the caller drops the returned pointer.
            lastMoved_ = item;
            list_->removeListItem(item, false);
            moved = item;
        }
        item->setIsHidden(false);
        return moved;
    }
    return nullptr;
}

// The page is resized first because the list takes its height from the page's new client height.
void GUIMinerPage::refreshHeight(int height) {
    setWidthAndHeight(getWidth(), height);
    list_->setWidthAndHeight(list_->getWidth(), getClientHeight());
}

// The pages share one caption label, so the page loaded last decides its text.
void GUIMinerPage::onLoad() {
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    if (captionLabel_) captionLabel_->setString(caption_);
}

// ---- The window ----

GUIMinerWindow::GUIMinerWindow() : GUIWindow2("minerWindow", Big) {}

// Undoes the subscriptions of init_construct(); onClose() leaves them in place.
GUIMinerWindow::~GUIMinerWindow() {
    auto const& model = Model::sharedInstance();
    model->removeEventListener(FarmEvents::FarmPointChanged, this);
    model->removeEventListener(FarmEvents::FarmPointArrived, this);
}

void GUIMinerWindow::init_construct() {
    GUIWindow2::init_construct();
    setDefaultSizeAndPlace(2);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    sheet_ = GUIPropertySheet::propertySheet(
        {float(getClientWidth()), float(getClientHeight())}, true, 0, 0, 0, 0, false);
    sheet_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    addWidget(sheet_);
    // Has to run before the pages are made, since they copy captionLabel_. Without a caption bar
    // it stays null, which onLoad() of the page checks.
    if (auto const& caption = sheet_->getCaptionBar()) {
        caption->setLayout(LayoutRow, 0);
        caption->setLayoutAnchor(AnchorRight | AnchorCenterY);
        captionLabel_ =
            GUILabel::labelWithString("", "static/data/font/large_bold.fnt", 0, 0, false);
        captionLabel_->setColor(Gui::Default::Color("title"));
        captionLabel_->setIsPined(true);
        caption->addWidget(captionLabel_);
        captionLabel_->setPosition(caption->getWidth() / 2, caption->getHeight() / 2,
                                   AnchorCenterX | AnchorCenterY);
    }
    static constexpr char const* kIcons[] = {"static/data/gui/icons/miner_complete.png",
                                             "static/data/gui/icons/miner_in_progress.png",
                                             "static/data/gui/icons/miner_others.png"};
    static constexpr char const* kCaptions[] = {"Добыто", "Добывается", "Месторождения"};
    // The index doubles as the MinerListItemType, so the icons and captions above must keep that
    // order. The pages enter the sheet later, when a group is opened.
    for (int type = 0; type < 3; ++type)
        pages_[type] =
            GUIMinerPage::minerPage(kIcons[type], captionLabel_, Morvik::translate(kCaptions[type]));
    auto const& model = Model::sharedInstance();
    model->addEventListener(FarmEvents::FarmPointChanged, this);
    model->addEventListener(FarmEvents::FarmPointArrived, this);
}

// A type out of range, MinerListItemNone (-1) included, gives null, so callers have to test the
// result.
std::shared_ptr<GUIMinerPage> GUIMinerWindow::pageByType(int type) const {
    return type >= 0 && type < 3 ? pages_[type] : nullptr;
}

// The item is inserted even if its page has no tab yet; the result tells the caller to rebuild the
// tabs. An item whose type has no page is not inserted and gives false.
bool GUIMinerWindow::insertListItem(std::shared_ptr<GUIMinerListItem> const& item, int order) {
    auto const page = pageByType(item->getType());
    if (!page) return false;
    page->insertItem(item, order);
    return page->getParent() == nullptr;
}

void GUIMinerWindow::openWithFarmGroupId(int groupId) {
    groupId_ = groupId;
    index_.clear();
    for (auto const& page : pages_) page->clear();
    World& world = World::sharedInstance();
    if (FarmPointGroup const* group = world.getFarmPointGroupById(groupId))
        setSuperTitle(group->get<"title">());
    std::list<FarmPoint const*> points;
    world.getFarmPointsByGroupId(groupId, points);
    // The set holds a type once and in ascending order: deposits of types 2, 0, 2 give the tabs 0
    // and 2.
    std::set<int> types;
    int order = 0;
    for (FarmPoint const* point : points) {
        auto item = GUIMinerListItem::minerListItem(this, point, getClientWidth());
        index_[point->get<"id">()] = {order, item->getType()};
        insertListItem(item, order);
        types.insert(item->getType());
        ++order;
    }
    for (int type : types)
        if (auto page = pageByType(type)) sheet_->addPage(page, 0, "", 0);
    open();
}

// Rebuilds the tabs from the types in index_, which must be up to date by then. The page in view
// is remembered before the sheet is emptied and selected again if it got its tab back.
void GUIMinerWindow::refreshPagesVisible() {
    auto const current = std::dynamic_pointer_cast<GUIMinerPage>(sheet_->getCurrentPage());
    sheet_->removeAllPages();
    std::set<int> types;
    for (auto const& [id, entry] : index_) types.insert(entry.second);
    for (int type : types)
        if (auto page = pageByType(type)) sheet_->addPage(page, 0, "", 0);
    if (current && current->getParent() && current != sheet_->getCurrentPage())
        sheet_->selectPage(current);
}

void GUIMinerWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if ((evt == FarmEvents::FarmPointChanged || evt == FarmEvents::FarmPointArrived) &&
        sender == Model::sharedInstance().get() && groupId_ != 0 && isOpen()) {
        int const id = getEventData<int>(data, "id", 0);
        auto const found = id > 0 ? index_.find(id) : index_.end();
        if (found != index_.end()) {
            auto const page = pageByType(found->second.second);
            auto const moved = page ? page->refreshOrRemoveItem(id) : nullptr;
            // Has to be read before refreshPagesVisible(), which takes the pages out of the sheet.
            bool const pageWasShown = page && page->getParent() != nullptr;
            bool rebuild = false;
            if (moved) {
                // The index is updated before any rebuild reads it. An entry (3, 1) whose deposit
                // is now mined becomes (3, 0), and the item enters page 0 with order 3.
                found->second.second = moved->getType();
                rebuild = insertListItem(moved, found->second.first);
            }
            if (page && page->getItemsCount() == 0 && pageWasShown) rebuild = true;
            if (rebuild) refreshPagesVisible();
        }
    }
    GUIWindow2::onEvent(evt, sender, data);
}

// The pages are emptied but stay in pages_ for another opening. groupId_ keeps its value, so
// onEvent() relies on isOpen() to ignore events after closing.
void GUIMinerWindow::onClose() {
    sheet_->unload();
    index_.clear();
    for (auto const& page : pages_) page->clear();
    sheet_->removeAllPages();
    WindowsScreenPort::currentOrNone()->closeItemInfo();
    GUIWindow2::onClose();
}
