/*
 * Implements the bag list and the drop-mode choice, both reading the party afresh from the user
 * whenever they need it. LootPage keeps each row twice, in rows_ for lookups and in list_ for
 * display, and every add, remove and clear must change both. LootOptionPage keys its rows by drop
 * mode − 1, and that number also serves as the event id of a push. A push only sends a request;
 * the checks move later, through onSetDropMode.
 */
#include "gui/windows/profiles/GUIPartyLootPages.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUICheckBox.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/profiles/GUIPartyItem.h"
#include "gui/windows/profiles/PartyLoot.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

int lootPagesXY(float length) {
    return int(XY(length));
}

// The shown page's header, alone in the sheet's caption bar.
void showLootHeader(std::weak_ptr<GUIPropertySheet> const& weakSheet, std::string const& header) {
    // The sheet is held weakly, so one that is gone or was never set simply means no header is
    // written.
    auto const sheet = weakSheet.lock();
    auto const& bar = sheet ? sheet->getCaptionBar() : nullptr;
    if (!bar) return;
    bar->removeAllWidgets();
    auto label = GUILabel::labelWithString(header, "static/data/font/large_bold.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    bar->addWidget(label);
    bar->updateLayout();
}

PartyVO const& lootParty() {
    return World::sharedInstance().user().getParty();
}

} // namespace

// ---- LootPage ----

LootPage::LootPage(std::string const& icon, std::string header, engine::Size const& size)
    : GUIPropertyPage(icon, ""), header_(std::move(header)), size_(size) {}

LootPage::~LootPage() = default;

void LootPage::init_construct() {
    GUIPropertyPage::init_construct();
    auto inner = GUIFrame::frame();
    inner->setLayout(LayoutColumn, 0);
    inner->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    inner->setIsAutoWidth(true);
    inner->setIsAutoHeight(true);
    list_ = GUIListPanel::listPanel(false, false);
    // Room for three rows.
    list_->setWidthAndHeight(std::max(0, int(size_.width) - lootPagesXY(20)), 3 * lootPagesXY(166));
    inner->addWidget(list_);
    addWidget(inner);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    int const margin = lootPagesXY(10);
    setClientMargin(margin, margin, margin, margin);
    setIsAutoWidth(true);
    setHeight(int(size_.height));
}

// The caption bar is shared by both pages, so the header is written anew each time this page is
// loaded.
void LootPage::onLoad() {
    showLootHeader(sheet_, header_);
    refresh();
}

void LootPage::refresh() {
    for (auto const& row : rows_) row->refresh();
}

// Clearing comes first because addPartyItem does not look for duplicates. Votes already cast need
// no extra step, as each new row reads its item's vote while it is built.
void LootPage::onPartyBagInfo() {
    clear();
    for (auto const& [id, item] : lootParty().getItems()) addPartyItem(item);
}

// The lookup goes by template id, whereas removal goes by item id. A row that is found stays at
// its position in the list and is changed in place, without passing the listing rules again.
void LootPage::onPartyBagItemInfo(PartyItem const& item) {
    if (auto const row = partyItemByItemTplId(item.getItemTplId())) {
        row->setVotedState(item.getVote());
        row->setItem(item);
        return;
    }
    addPartyItem(item);
}

// Appends without checking for an existing row. An item with two place entries is left out, while
// one with none passes the size test and is listed unless its mode is the random one.
void LootPage::addPartyItem(PartyItem const& item) {
    auto const& places = item.getPlace();
    // The random mode's items are not the party's to share out; an item in
    // several places is not in the bag alone.
    if (Gui::PartyLoot::placeMode(item) == Gui::PartyLoot::DropRandom || places.size() > 1) return;
    auto row = GUIPartyItem::item(item, {float(list_->getWidth()), float(list_->getHeight())});
    rows_.push_back(row);
    list_->addListItem(row);
}

// Every row of the item leaves, from the list too: one left behind would
// stay on screen out of reach of the item's later events.
void LootPage::removePartyItem(std::string const& itemId) {
    // One test serves both passes below, so the list and rows_ drop exactly the same rows.
    auto const gone = [&](std::shared_ptr<GUIPartyItem> const& row) {
        return row->getPartyItem().getId() == itemId;
    };
    for (auto const& row : rows_)
        if (gone(row)) list_->removeListItem(row);
    // This has to follow the loop over the list: remove_if shifts the kept pointers forward and
    // leaves the tail unspecified, so the removed rows could no longer be found in rows_.
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), gone), rows_.end());
}

void LootPage::clear() {
    list_->clearList();
    rows_.clear();
}

std::shared_ptr<GUIPartyItem> LootPage::partyItemById(std::string const& itemId) const {
    for (auto const& row : rows_)
        if (row->getPartyItem().getId() == itemId) return row;
    return nullptr;
}

// The first match in the order of adding wins, and null means that no row shows this template.
std::shared_ptr<GUIPartyItem> LootPage::partyItemByItemTplId(int itemTplId) const {
    for (auto const& row : rows_)
        if (row->getPartyItem().getItemTplId() == itemTplId) return row;
    return nullptr;
}

// ---- GUIOptionFrame ----

GUIOptionFrame::GUIOptionFrame(std::string title, std::string description, engine::Size const& size,
                               bool checked)
    : titleText_(std::move(title)), descriptionText_(std::move(description)), size_(size),
      checked_(checked) {}

GUIOptionFrame::~GUIOptionFrame() = default;

void GUIOptionFrame::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, lootPagesXY(10));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    int const margin = lootPagesXY(20);
    setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8))
        addTileset(skin);
    // The 20 units taken off equal the option page's left and right margins of 10 each. The width
    // is set before the texts are built, because their wrap width is computed from it.
    setWidthAndHeight(std::max(0, int(size_.width) - lootPagesXY(20)), int(size_.height));

    checkBox_ = Morvik::create<GUICheckBox>("", "static/data/gui/icons/checkBigIcon.png");
    // Without a delegate the box neither flips itself nor keeps the push:
    // the row reports it.
    checkBox_->setDelegate(nullptr, 0);
    checkBox_->setChecked(checked_);

    auto texts = GUIFrame::frame();
    texts->setLayout(LayoutColumn, lootPagesXY(10));
    texts->setLayoutAnchor(AnchorTop | AnchorLeft);
    texts->setIsAutoWidth(true);
    texts->setIsAutoHeight(true);
    title_ = GUILabel::labelWithString(titleText_, "static/data/font/normal_bold.fnt", 0, 0, false);
    // The 60 units cover the row's two side margins of 20 and the gap of 10 beside the box, with
    // 10 to spare. With XY one to one, a row 500 wide and a box 50 wide leave 390 for the text.
    int const wrap = std::max(0, getWidth() - checkBox_->getWidth() - lootPagesXY(60));
    description_ =
        GUILabel::labelWithString(descriptionText_, "static/data/font/normal.fnt", wrap, 0, false);
    description_->setLineSpacing(-6);
    // The column stacks upward: the title stands above the description.
    texts->addWidget(description_);
    texts->addWidget(title_);
    addWidget(checkBox_);
    addWidget(texts);
    // Called again at the end because the colours can be set only once both labels exist.
    setChecked(checked_);
}

// Keeps the stored flag, the box and both text colours in step; it needs the box and labels from
// init_construct.
void GUIOptionFrame::setChecked(bool checked) {
    checked_ = checked;
    checkBox_->setChecked(checked);
    auto const& color = Gui::Default::Color(checked ? "green" : "standart");
    title_->setColor(color);
    description_->setColor(color);
}

bool GUIOptionFrame::isChecked() const {
    return checkBox_->isChecked();
}

// ---- LootOptionPage ----

LootOptionPage::LootOptionPage(std::string const& icon, std::string header,
                               engine::Size const& size)
    : GUIPropertyPage(icon, ""), header_(std::move(header)), size_(size) {}

LootOptionPage::~LootOptionPage() = default;

void LootOptionPage::init_construct() {
    GUIPropertyPage::init_construct();
    // Read once for the first checks; later changes arrive through onSetDropMode.
    int const dropMode = lootParty().getDropMode();
    // A third of the page for each of the three modes, less 8 units: with XY one to one, a height
    // of 600 gives rows of 192.
    engine::Size const rowSize{size_.width, size_.height / 3 - XY(8)};
    // The column stacks upward: voting lowest, random on top.
    auto const& modes = Gui::PartyLoot::kDropModes;
    // Walking the table backwards adds its first entry last, which puts it on top. The index comes
    // from the entry's mode and not from the loop position, so reordering the table changes only
    // the display.
    for (auto it = std::rbegin(modes); it != std::rend(modes); ++it) {
        int const index = it->mode - 1;
        auto row = GUIOptionFrame::optionFrame(Morvik::translate(std::string(it->title)),
                                               Morvik::translate(std::string(it->description)),
                                               rowSize, dropMode == it->mode);
        row->setDelegate(this, index);
        options_[index] = row;
        addWidget(row);
    }
    setLayout(LayoutColumn, lootPagesXY(4));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    int const margin = lootPagesXY(10);
    setClientMargin(margin, margin, margin, margin);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
}

void LootOptionPage::onLoad() {
    showLootHeader(sheet_, header_);
}

// Every row is set, not just the new one, so the earlier check disappears without being
// remembered.
void LootOptionPage::onSetDropMode(int index) {
    for (auto const& [i, row] : options_) row->setChecked(i == index);
}

// The checks stay: they move when the server tells the new mode.
void LootOptionPage::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    if (evt != EvtWidgetPush) return;
    auto const option = options_.find(eventId);
    // Both the id and the sender must belong to the same row before the push counts.
    if (option == options_.end() || sender != option->second.get()) return;
    int const mode = eventId + 1;
    // Event id 1 stands for mode 2. Nothing is sent for a member who is not the leader, or for the
    // mode already in force.
    if (World::sharedInstance().user().isMePartyLeader() && lootParty().getDropMode() != mode)
        Morvik::Network::Default::Request::changePartyDropMode(mode);
}
