/*
 * Lays out the auction search form and turns its filters into a single query. init_construct makes
 * the controls that need no page size; onLoad places them and creates the name field, the category
 * tree and the lot list if they are absent, so it can run again after clearBasePage. The search
 * button and searchByItem both end in applyAuctionSearch, which reads the filters and passes them
 * to the lot list. The late-made controls can be null before a load, hence the tests around them.
 */
#include "gui/windows/trade/auction/GUIFullPreviewPage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "gui/windows/inventory/GUISearchFilters.h"
#include "gui/windows/trade/auction/GUIAuctionBasePage.h"
#include "gui/windows/trade/auction/GUIFilterCatagories.h"
#include "messages/records/ItemTplRecords.h"
#include "world/World.h"

#include <list>

namespace {

int fpXy(float length) {
    return int(XY(length));
}

char const* const fpHorizontal = "static/data/gui/separators/horizontal_yellow.png";
char const* const fpPressedSkin =
    "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_";

// Translates first and splits afterwards, so the lookup key keeps its spaces and the breaks follow
// the words of the translation.
std::string fpLines(std::string const& text) {
    return Utils::replaceString(Morvik::translate(text), " ", "\n");
}

} // namespace

// Shared by the tree and the vertical separator, which keeps the separator in line with the tree's
// right edge.
int GUIFullPreviewPage::CATEGORIES_WIDTH() {
    return fpXy(440);
}

// The height of one filter band; the layout takes two of them off the top.
int GUIFullPreviewPage::TOP_HEIGHT() {
    return fpXy(120);
}

GUIFullPreviewPage::GUIFullPreviewPage() : GUIPropertyPage("", fpLines("Просмотр аукциона")) {}

GUIFullPreviewPage::~GUIFullPreviewPage() = default;

void GUIFullPreviewPage::init_construct() {
    GUIPropertyPage::init_construct();
    qualitiesFilter_ = GUIFilterQualities::filterQualities(true, false);
    addWidget(qualitiesFilter_);
    // The separators are made with length 0 and get their real lengths in onLoad.
    topSeparator_ = GUISeparator::createWithImage(fpHorizontal, 0, false);
    addWidget(topSeparator_);
    bandSeparator_ = GUISeparator::createWithImage(fpHorizontal, 0, false);
    addWidget(bandSeparator_);
    levelFilter_ = GUIFilterLevel::filterLevel(nullptr);
    addWidget(levelFilter_);
    columnSeparator_ =
        GUISeparator::createWithImage("static/data/gui/separators/vertical_yellow.png", 0, true);
    addWidget(columnSeparator_);
    trendsFilter_ = GUIFilterTrends::filterTrends();
    addWidget(trendsFilter_);
    resetButton_ = GUIAuctionButton::buttonSmallWithLabel(
        fpXy(220), fpLines("Сбросить параметры"),
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_", fpPressedSkin);
    resetButton_->setDelegate(this, 0);
    addWidget(resetButton_);
    searchButton_ = GUIAuctionButton::buttonSmallWithLabel(
        fpXy(220), Morvik::translate("Искать"),
        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h44_", fpPressedSkin);
    searchButton_->setDelegate(this, 0);
    addWidget(searchButton_);
    listSeparator_ = GUISeparator::createWithImage(fpHorizontal, 0, false);
    addWidget(listSeparator_);
}

// Measures downwards from the top, with y growing upwards. If XY left lengths unchanged, a client
// area 800 high from 0 would put the first band's lower edge at 800 - 120 = 680 and the second's
// at 560, leaving 560 for the tree and the list.
void GUIFullPreviewPage::onLoad() {
    int const left = getClientLeft();
    int const width = getClientWidth();
    int const bottom = getClientBottom();
    int const height = getClientHeight();
    int const top = bottom + height;
    int const band = TOP_HEIGHT();

    qualitiesFilter_->setPosition(left + width - fpXy(16), top - fpXy(16), AnchorRight | AnchorTop);
    // Made once and kept by clearBasePage, so typed text survives. The 48 is three gaps of 16: in
    // a width of 1000 with qualities 300 wide, the field gets 652 and ends at 668, and the
    // qualities start at 684.
    if (!nameFilter_) {
        nameFilter_ = GUIFilterName::filterName(width - fpXy(48) - qualitiesFilter_->getWidth());
        nameFilter_->setPosition(left + fpXy(16), top - fpXy(16), AnchorLeft | AnchorTop);
        addWidget(nameFilter_);
    }
    topSeparator_->setPosition(fpXy(4), top - fpXy(4), AnchorLeft | AnchorBottom);
    bandSeparator_->setPosition(fpXy(4), top - band, AnchorLeft | AnchorBottom);
    topSeparator_->setSeparatorLength(getWidth() - fpXy(8));
    bandSeparator_->setSeparatorLength(getWidth() - fpXy(8));

    // Hangs from the band separator, so that one must be placed beforehand. The column separator
    // in turn takes its length from the level filter's height.
    levelFilter_->setPosition(left, bandSeparator_->getBottom() + fpXy(8), AnchorLeft | AnchorTop);
    columnSeparator_->setPosition(left + CATEGORIES_WIDTH(), bandSeparator_->getBottom(),
                                  AnchorRight | AnchorTop);
    columnSeparator_->setSeparatorLength(levelFilter_->getHeight());

    // The class row sits on the lower edge of the second band.
    int const rowY = top - 2 * band + trendsFilter_->getHeight() / 2;
    // rowY is the vertical centre of the row: with the band edge at 560 and a filter 60 high it is
    // 590, so the filter's bottom rests on the edge.
    trendsFilter_->setPosition(columnSeparator_->getLeft(), rowY, AnchorLeft | AnchorCenterY);
    searchButton_->setPosition(left + width - fpXy(16), rowY, AnchorRight | AnchorCenterY);
    // The 32 covers the 16 margin at the page's right edge and a gap of 16 between the two
    // buttons.
    resetButton_->setPosition(left + width - searchButton_->getWidth() - fpXy(32), rowY,
                              AnchorRight | AnchorCenterY);
    listSeparator_->setPosition(2, top - 2 * band, AnchorLeft | AnchorBottom);
    listSeparator_->setSeparatorLength(getWidth() - fpXy(8));

    if (!categoriesFilter_) {
        categoriesFilter_ = GUIFilterCatagories::filterCatagories(CATEGORIES_WIDTH());
        addWidget(categoriesFilter_);
    }
    // Sized before the lot list is made or placed, because the list's width and left edge come
    // from the tree's width.
    categoriesFilter_->setWidthAndHeight(CATEGORIES_WIDTH(), height - 2 * band);
    categoriesFilter_->setPosition(left, bottom, AnchorLeft | AnchorBottom);
    if (!basePage_) {
        basePage_ = GUIAuctionBasePage::auctionBasePage(
            engine::Size(float(width - categoriesFilter_->getWidth()), float(height - 2 * band)),
            "");
        addWidget(basePage_);
    }
    basePage_->setPosition(left + categoriesFilter_->getWidth(), bottom, AnchorLeft | AnchorBottom);
}

// The keyboard is closed even when there is no list to search. Kind and category come from the
// tree with at most one of them non-zero, and the chosen codes are copied into the list type that
// auctionSearch is given.
void GUIFullPreviewPage::applyAuctionSearch() {
    if (nameFilter_) nameFilter_->closeKeyboard();
    if (!basePage_ || !categoriesFilter_) return;
    std::vector<int> const& qualities = qualitiesFilter_->getFilter();
    std::vector<int> const& trends = trendsFilter_->selectedCodes;
    basePage_->auctionSearch(nameFilter_ ? nameFilter_->getFilter() : std::string(),
                             levelFilter_->getMinLevel(), levelFilter_->getMaxLevel(),
                             categoriesFilter_->getKind(), categoriesFilter_->getCategory(),
                             std::list<int>(qualities.begin(), qualities.end()),
                             std::list<int>(trends.begin(), trends.end()));
}

// Touches the filters alone; basePage_ is not asked to search again.
void GUIFullPreviewPage::reset() {
    if (nameFilter_) nameFilter_->reset();
    if (qualitiesFilter_) qualitiesFilter_->reset();
    if (levelFilter_) levelFilter_->reset(false);
    if (trendsFilter_) trendsFilter_->reset();
    if (categoriesFilter_) categoriesFilter_->reset();
}

// An unknown template returns before the reset, so the player's filters stay. For a known one the
// reset comes first, otherwise a level range or class left from an earlier search would narrow
// this one.
void GUIFullPreviewPage::searchByItem(int itemTplId) {
    ItemTpl const* tpl = World::sharedInstance().getItemTplById(itemTplId);
    if (!tpl) return;
    reset();
    if (nameFilter_) nameFilter_->setFilter(tpl->get<"title">());
    // The template's quality is taken as a quality code, as the filters
    // and queries carry them.
    qualitiesFilter_->setFilter({tpl->get<"quality">()});
    // Opens the kind's category too, but the query then carries the kind with category 0. If the
    // tree does not know the kind, it stays closed from the reset and both go out as 0.
    if (categoriesFilter_) categoriesFilter_->setKind(tpl->get<"kindId">());
    applyAuctionSearch();
}

// Each widget is taken out of the page and its pointer is dropped as well; onLoad tests those
// pointers to decide whether to make new ones. The opened category goes with the tree.
void GUIFullPreviewPage::clearBasePage() {
    if (basePage_) {
        removeWidget(basePage_);
        basePage_.reset();
    }
    if (categoriesFilter_) {
        removeWidget(categoriesFilter_);
        categoriesFilter_.reset();
    }
}

// Senders are told apart by address, and anything but a push is ignored.
void GUIFullPreviewPage::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    if (sender == resetButton_.get())
        reset();
    else if (sender == searchButton_.get())
        applyAuctionSearch();
}
