// The reputation info panel: its widget tree, the reputation and rank
// parts, the collection type buttons and the rows of item cells.
// GL thread only.
#include "gui/windows/professions/ReputationInfo.h"

#include "app/platform/XY.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/ItemPacking.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/AchievementTemplates.h"
#include "templates/ItemClassRecords.h"
#include "templates/ProfessionTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Reputations {

namespace {

// Shows one reputation as a scrolling list: rank progress, collection buttons and description in a
// single content frame, then a heading and rows of item cells. init_construct builds the widget
// tree once; after that setParameters stores the new state and updateWidgets empties the list and
// refills it. Item ids go from the rank items provider to the packer, which groups them and calls
// back into setupReputationRankItemFrame to lay out the rows. Without a reputation the list gives
// way to a centred hint. Rank id 0 means that no rank is chosen, and rewards are then gathered
// over several ranks.
constexpr char kCellBig[] = "static/data/gui/userInfo/cellBig.png";
constexpr engine::Color3B kTitleColor{153, 0, 0};

// The cast cuts the fraction, so a scaled length of 7.9 becomes 7.
int infoXY(float length) {
    return int(XY(length));
}

// The colour is pushed before any text is set, so callers only hand over the text.
std::shared_ptr<GUICustomRichTextView> standartText(int width) {
    auto view = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
    TextDecoration decoration;
    decoration.color = Gui::Default::Color("standart");
    view->pushDecoration(decoration);
    return view;
}

void setText(std::shared_ptr<GUICustomRichTextView> const& view, std::string const& text) {
    if (view) view->setText(text, 0, false);
}

// A null rank gives an empty list. Ids of 0 are passed on as they are;
// setupReputationRankItemFrame drops them later.
std::vector<int> rankItems(ReputationRank const* rank) {
    std::vector<int> out;
    if (!rank) return out;
    // The map is keyed by index, so its order is the listing order.
    for (auto const& [key, id] : rank->get<"items">()) out.push_back(id);
    return out;
}

} // namespace

// ---- Info --------------------------------------------------------------------

Info::Info(int width, int height, bool isShowTitlePanel)
    : Info(
          width, height, isShowTitlePanel,
          Morvik::translate("Выберите нужную вам репутацию из списка репутаций в левом меню."),
          [](Reputation const* r) { return r ? r->get<"description">() : std::string(); }, {},
          rankItems, [](Info& info) { return std::make_shared<ItemPacker>(info); }) {
    // The default buttons come from collectionTypesByReputationId_, which setupWidgets_ fills, so
    // this provider has nothing to offer before init_construct.
    buttonsProvider_ = [this](int id) { return getCollectionTypeButtons(id); };
}

// Each callback may be empty. Without a description provider the text is blank, without a buttons
// provider the button column is hidden, without a rank items provider the packer gets no ids, and
// without a packer factory no item rows appear.
Info::Info(int width, int height, bool isShowTitlePanel, std::string emptyText,
           DescriptionProvider descriptionProvider, ButtonsProvider buttonsProvider,
           RankItemsProvider rankItemsProvider, PackerFactory packerFactory)
    : isShowTitlePanel_(isShowTitlePanel), emptyText_(std::move(emptyText)),
      descriptionProvider_(std::move(descriptionProvider)),
      buttonsProvider_(std::move(buttonsProvider)),
      rankItemsProvider_(std::move(rankItemsProvider)), packerFactory_(std::move(packerFactory)) {
    setWidthAndHeight(width, height);
}

Info::~Info() = default;

void Info::init_construct() {
    InfoBase::init_construct();
    // The packer has to exist before setupWidgets_, because that ends in updateWidgets, which can
    // already ask for item rows; with a null packer they would be skipped silently.
    if (packerFactory_) itemPacker_ = packerFactory_(*this);
    setupWidgets_();
}

Reputation const* Info::getReputation() const {
    return parameters_.getReputation();
}

// Replaces the whole state and redraws everything. rankId 0 selects the view without a current
// rank; rightButtonsWidth is the space the title strip leaves free beside itself.
void Info::setParameters(ReputationParameters const& parameters, int rankId, bool /*flag*/,
                         int rightButtonsWidth) {
    parameters_ = parameters;
    reputationRankId_ = rankId;
    rightButtonsWidth_ = rightButtonsWidth;
    updateWidgets();
}

// Gives 0 until the list is built. As updateWidgets empties and refills the list, a caller can
// read the position before a refresh and set it again afterwards.
int Info::getListPanelScrollPosition() const {
    return listPanel_ ? listPanel_->getScrollPosition() : 0;
}

void Info::setListPanelScrollPosition(int position) {
    if (listPanel_) listPanel_->setScrollPosition(position);
}

void Info::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The icon loads lazily and its size may arrive after the title was laid out, so the label is
    // measured again once the image is set. The base class gets the event in either case.
    if (evt == EvtSpriteImageSet && titleIcon_ && sender == titleIcon_.get())
        updateTitleLabelWidth();
    InfoBase::onEvent(evt, sender, data);
}

void Info::updateWidgets() {
    // Both updates below append to the list, so without clearing it each refresh would add the
    // content and rows again. Their order is the order on screen: content frame first, then
    // heading and rewards.
    if (listPanel_) listPanel_->clearList();
    updateReputationWidgets_();
    updateReputationRankWidgets_();
}

void Info::updateTitleLabelWidth() {
    // The strip takes its new width before the label is measured, because the label's maximum
    // width depends on the space in the strip. The label is then given its own text again just to
    // lay it out for that width.
    if (titlePanel_) titlePanel_->setWidth(getClientWidth() - rightButtonsWidth_);
    if (titleLabel_)
        titleLabel_->setStringWithAlign(titleLabel_->getString(),
                                        Gui::Layout::getWidgetMaxWidth(titleLabel_.get()), 0, true);
}

// ---- Widget tree -------------------------------------------------------------

void Info::setupWidgets_() {
    World const& world = World::sharedInstance();
    for (auto const& [id, reputation] : world.getReputations()) {
        // The lists hold pointers into the World's records, not copies, so those records must stay
        // in place while the panel lives. A reputation without collection types still gets an
        // empty entry.
        auto& types = collectionTypesByReputationId_[reputation.get<"id">()];
        for (auto const& [typeId, type] : world.getCollectionTypes())
            if (type.get<"repId">() == reputation.get<"id">()) types.push_back(&type);
        // Equal orders keep id order, so the buttons never swap places.
        std::stable_sort(types.begin(), types.end(),
                         [](Template::CollectionType const* a, Template::CollectionType const* b) {
                             return a->get<"order">() < b->get<"order">();
                         });
    }

    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);

    listPanel_ = GUIListPanel::listPanel(false, false);
    listPanel_->setWidth(getClientWidth());
    listPanel_->setListSpace(infoXY(8));
    listPanel_->setListItemsAnchor(AnchorTop | AnchorCenterX);
    listPanel_->setClientMargin(infoXY(40), 0, infoXY(40), 0);

    contentFrame_ = GUIFrame::frame();
    // Two side margins of 40 units are taken off the list's width here, while the list still has
    // them as its client margins.
    contentFrame_->setWidth(listPanel_->getWidth() - 2 * infoXY(40));
    contentFrame_->setLayout(LayoutColumn, 0);
    contentFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    contentFrame_->setIsAutoHeight(true);

    buildCurrentRankFrame_();
    contentFrame_->addWidget(currentRankFrame_);
    collectionButtonsFrame_ = GUIFrame::frame();
    collectionButtonsFrame_->setLayout(LayoutColumn, 0);
    collectionButtonsFrame_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    collectionButtonsFrame_->setIsAutoHeight(true);
    collectionButtonsFrame_->setWidth(contentFrame_->getClientWidth());
    contentFrame_->addWidget(collectionButtonsFrame_);
    buildDescriptionFrame_();
    contentFrame_->addWidget(descriptionFrame_);

    buildTitleFrame_();

    emptyFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    emptyFrame_->setLayout(LayoutColumn, 0);
    emptyFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    emptyFrame_->setIsVisible(false);
    emptyFrame_->setClientMargin(infoXY(80), infoXY(48), infoXY(80), infoXY(80));
    auto hint = GUILabel::labelWithString(emptyText_, Gui::Default::Font::largeBold(),
                                          emptyFrame_->getClientWidth(), 1, false);
    hint->setColor(Gui::Default::Color("standart"));
    emptyFrame_->addWidget(hint);

    // The list reaches up under the title strip while its first item starts
    // below it.
    int const offset = Gui::Default::Geometry::ListPanel::offsetFromTopPanel();
    // This replaces the side margins set earlier. The content frame keeps the narrower width it
    // took from them and stays centred through the list's item anchor, while the heading and the
    // cell rows can use the full client width.
    listPanel_->setClientMargin(0, 0, 0, -offset);
    listPanel_->setListMargin(0, 0, 0, offset);
    listPanel_->setLowShadow(nullptr, nullptr);
    addWidget(listPanel_, 0, 0);
    addWidget(titlePanel_, 100, 0);
    Gui::Layout::setWidgetWidthAndHeightToMax(listPanel_.get());
    addWidget(emptyFrame_);
    // Must stay last: the update uses the title strip, the list and the empty frame without null
    // checks. It also brings a fresh panel into its first state, the hint if there is no
    // reputation yet.
    updateWidgets();
}

void Info::buildTitleFrame_() {
    if (!isShowTitlePanel_) {
        // An empty frame stands in for the strip, since updateReputationWidgets_ switches
        // titlePanel_ on and off without a check. The icon and label stay null, which is why their
        // uses are guarded.
        titlePanel_ = GUIFrame::frame();
        return;
    }
    titlePanel_ = Detail::createHeaderPanelFrame(getClientWidth() - rightButtonsWidth_);
    titlePanel_->setLayout(LayoutRow, infoXY(20));
    titlePanel_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    titlePanel_->setClientMargin(infoXY(20), infoXY(12), infoXY(20), 0);
    Reputation const* reputation = parameters_.getReputation();
    titleIcon_ = GUILazySprite::lazySprite(reputation ? reputation->get<"icon">() : "", 0);
    // This subscription brings EvtSpriteImageSet to onEvent, where the title is fitted again.
    titleIcon_->addEventListener(EvtSpriteImageSet, this);
    titleLabel_ = GUILabel::labelWithString("", Gui::Default::Font::largeBold(), 0, 0, false);
    titleLabel_->setColor(kTitleColor);
    titlePanel_->addWidget(titleIcon_);
    titlePanel_->addWidget(titleLabel_);
}

void Info::buildDescriptionFrame_() {
    descriptionFrame_ = GUIFrame::frame(contentFrame_->getClientWidth(), 0);
    descriptionFrame_->setLayout(LayoutColumn, 0);
    descriptionFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);
    descriptionFrame_->setIsAutoHeight(true);
    descriptionFrame_->setClientMargin(0, infoXY(20), 0, infoXY(20));
    descriptionView_ = standartText(descriptionFrame_->getClientWidth());
    descriptionFrame_->addWidget(descriptionView_);
}

void Info::buildCurrentRankFrame_() {
    currentRankFrame_ = GUIFrame::frame(contentFrame_->getClientWidth(), 0);
    currentRankFrame_->setLayout(LayoutColumn, infoXY(20));
    currentRankFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    currentRankFrame_->setIsAutoHeight(true);
    currentRankFrame_->setClientMargin(0, infoXY(20), 0, infoXY(20));
    int const width = currentRankFrame_->getClientWidth();
    currentRankDescriptionView_ = standartText(width);
    // The colour for rank 0 is only a start value; updateReputationRankWidgets_ sets the chosen
    // rank's colour.
    currentRankProgressBar_ = GUIProgressBar::progressBarHugeWithLeftRightDecor(
        float(width), parameters_.getProgressBarColor(0));
    currentRankProgressBar_->setProgress(0, true);
    currentRankTitleView_ = standartText(width);
    currentRankFrame_->addWidget(currentRankDescriptionView_);
    currentRankFrame_->addWidget(currentRankProgressBar_);
    currentRankFrame_->addWidget(currentRankTitleView_);
}

// ---- Updates -----------------------------------------------------------------

void Info::updateReputationWidgets_() {
    // Switches between two states, reputation or hint, and sets the visibility of the shared
    // frames in both branches, so that nothing remains from the state before.
    Reputation const* reputation = parameters_.getReputation();
    if (reputation) {
        emptyFrame_->setIsVisible(false);
        if (titleIcon_) titleIcon_->loadImage(reputation->get<"icon">(), 0);
        if (titleLabel_) {
            titleLabel_->setString(reputation->get<"title">());
            updateTitleLabelWidth();
        }
        setText(descriptionView_,
                descriptionProvider_ ? descriptionProvider_(reputation) : std::string());
        collectionButtonsFrame_->removeAllWidgets();
        auto buttons = buttonsProvider_ ? buttonsProvider_(reputation->get<"id">())
                                        : std::vector<std::shared_ptr<GUIFrame>>();
        // Collects only the buttons that exist. The list serves twice: to bring them to a common
        // width before they are added, and to hide the column when it is empty.
        std::vector<GUIWidget*> widths;
        for (auto const& button : buttons)
            if (button) widths.push_back(button.get());
        Gui::Layout::setSizeWidthToMax(widths);
        for (auto const& button : buttons)
            if (button) collectionButtonsFrame_->addWidget(button);
        collectionButtonsFrame_->setIsVisible(!widths.empty());
        titlePanel_->setIsVisible(true);
        currentRankFrame_->setIsVisible(true);
        listPanel_->setIsVisible(true);
    } else {
        titlePanel_->setIsVisible(false);
        currentRankFrame_->setIsVisible(false);
        if (titleIcon_) titleIcon_->loadImage("", 0);
        if (titleLabel_) {
            titleLabel_->setString("");
            updateTitleLabelWidth();
        }
        setText(descriptionView_, "");
        collectionButtonsFrame_->setIsVisible(false);
        listPanel_->setIsVisible(false);
        emptyFrame_->setIsVisible(true);
    }
    // Added in both states because updateWidgets has just cleared the list; without a reputation
    // the list itself is hidden.
    listPanel_->addListItem(contentFrame_);
}

void Info::updateReputationRankWidgets_() {
    // Uninitialised parameters end the update here, so neither the reward heading nor any item row
    // is added.
    if (!parameters_.getIsInitialized()) {
        setText(currentRankTitleView_, "");
        currentRankFrame_->setIsVisible(false);
        return;
    }
    int const k = reputationRankId_;
    if (k != 0) {
        ReputationRank const* rank = parameters_.getReputationRank(k);
        int const points = parameters_.getCurrentReputationRankValue();
        // An unknown rank counts as threshold 0, which the title leaves out.
        int const threshold = rank ? rank->get<"attrValue">() : 0;
        setText(currentRankTitleView_,
                getCurrentReputationRankTitleLabel(points, threshold,
                                                   rank ? rank->get<"title">() : std::string(),
                                                   parameters_.getColor(k)));
        int progress = 100;
        auto const begin = parameters_.getBeginReputationRankPtrsIterator();
        bool const first = begin != parameters_.getEndReputationRankPtrsIterator() && *begin &&
                           (*begin)->get<"id">() == k;
        // Strictly above the threshold is a full bar. Exactly at it, the cases below decide: a
        // first rank with 50 of 50 points still comes to 100.
        if (threshold < points) {
            progress = 100;
        } else if (first) {
            // A first rank at 0 points needs none: it counts as reached.
            progress = threshold > 0 ? int(float(points) * 100.0f / float(threshold)) : 100;
        } else if (ReputationRank const* prev = parameters_.getPrevReputationRank(k)) {
            // For a later rank the progress is asked for under the id of the rank before it; only
            // when there is no such rank is k itself used.
            progress = parameters_.getReputationRankProgress(prev->get<"id">());
        } else {
            progress = parameters_.getReputationRankProgress(k);
        }
        currentRankProgressBar_->setProgress(progress, false);
        currentRankProgressBar_->setFillTilesetColor(parameters_.getProgressBarColor(k));
        if (rank) setText(currentRankDescriptionView_, rank->get<"description">());
    }
    currentRankFrame_->setIsVisible(k != 0);
    setupReputationRankInfo(k);
    // With no rank chosen the rank frame and its vertical margins are hidden, so the button column
    // brings a margin of its own.
    collectionButtonsFrame_->setClientMargin(0, k == 0 ? infoXY(20) : 0, 0, 0);
}

// Builds rich text: 30 points with threshold 120 read "30/120", and with threshold 0 just "30",
// followed by the title in brackets and the colour. The title is escaped because it sits inside
// the markup.
std::string Info::getCurrentReputationRankTitleLabel(int points, int threshold,
                                                     std::string const& title,
                                                     engine::Color3B const& color) {
    std::string out = Morvik::translate("Ваша текущая репутация") + ": {sys ";
    out += std::to_string(points);
    if (threshold != 0) out += "/" + std::to_string(threshold);
    out += " (" + RichText::escape(title) + "), ";
    out += HtmlColor(color).format(HtmlColor::Hash);
    out += "}";
    return out;
}

void Info::setupReputationRankInfo(int rankId) {
    // An id that finds no rank ends up like 0: the general heading and the rewards of several
    // ranks.
    ReputationRank const* rank = rankId ? parameters_.getReputationRank(rankId) : nullptr;
    auto header = GUICustomRichTextView::customRichText(
        engine::Size(float(listPanel_->getClientWidth()), 0));
    TextDecoration decoration;
    decoration.color = Gui::Default::Color("standart");
    decoration.setFontFace("static/data/font/large.fnt");
    decoration.setBold(true);
    decoration.align = 2;
    header->pushDecoration(decoration);
    header->setText(rank ? rank->get<"title">() : Morvik::translate("Доступные награды"), 0, false);
    listPanel_->addListItem(header);
    if (rank) {
        if (itemPacker_) itemPacker_->apply(rankItemsProvider_ ? rankItemsProvider_(rank)
                                                               : std::vector<int>());
    } else {
        setupAllReputationRankItemsFrame();
    }
}

bool Info::setupAllReputationRankItemsFrame() {
    std::vector<int> ids;
    if (rankItemsProvider_)
        for (auto it = parameters_.getBeginReputationRankPtrsIterator();
             it != parameters_.getNextReputationRankPtrsIterator(); ++it) {
            std::vector<int> const some = rankItemsProvider_(*it);
            ids.insert(ids.end(), some.begin(), some.end());
        }
    // All ids go to the packer in one call, so items of one group from different ranks can share a
    // caption.
    return itemPacker_ && itemPacker_->apply(ids);
}

bool Info::setupReputationRankItemFrame(std::string const& caption, std::vector<int> const& ids) {
    std::vector<int> kept;
    // Filtering comes before the caption is added, so a group with no item left gets no caption
    // and the method returns false. An empty filter function lets through every id but 0.
    for (int id : ids)
        if (id != 0 && (!getItemFilterFunc() || getItemFilterFunc()(id))) kept.push_back(id);
    if (kept.empty() || !listPanel_) return false;
    if (!caption.empty()) {
        auto label =
            GUILabel::labelWithString(caption + ":", Gui::Default::Font::largeBold(), 0, 0, false);
        label->setColor(Gui::Default::Color("standart"));
        listPanel_->addListItem(label);
    }
    std::shared_ptr<GUIFrame> row;
    for (int id : kept) {
        auto cell = GUIItemCell::itemCell(kCellBig, "reputations",
                                          GUICell::defaultOverlayImageFileName());
        // The item is set before the cell's width is read for the row test below.
        cell->setCell(id, 0);
        // The spacing the cell would add is left out of the test.
        if (!row || row->getWidth() + cell->getWidth() > listPanel_->getListClientWidth()) {
            if (row) listPanel_->addListItem(row);
            row = GUIFrame::frameAuto();
            row->setIsAutoHeight(true);
            row->setLayout(LayoutRow, infoXY(8));
            row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        }
        row->addWidget(cell);
    }
    // The loop adds a row only when the next one starts, so the last is added here. It can't be
    // null, as kept has at least one id.
    listPanel_->addListItem(row);
    return true;
}

// ---- Collection type buttons -------------------------------------------------

std::vector<std::shared_ptr<GUIFrame>> Info::getCollectionTypeButtons(int reputationId) {
    std::vector<std::shared_ptr<GUIFrame>> out;
    // An id not seen before gets an empty entry here and so yields no buttons.
    auto const& types = collectionTypesByReputationId_[reputationId];
    // Walks the sorted types backwards: orders 1, 2, 3 give buttons 3, 2, 1, and among equal
    // orders the higher id comes first.
    for (auto it = types.rbegin(); it != types.rend(); ++it)
        out.push_back(getCollectionTypeButton(**it));
    return out;
}

std::shared_ptr<GUIFrame> Info::getCollectionTypeButton(Template::CollectionType const& type) const {
    int const id = type.get<"id">();
    // Only the id is captured, so the click doesn't depend on the template record.
    return Gui::Default::Button::createHugeGuiButtonFrame(type.get<"title">(), [id] {
        WindowsScreenPort::currentOrNone()->showCollectionWindowOnCollectionTypePage(id);
    });
}

// ---- ItemPacker --------------------------------------------------------------

ItemPacker::ItemPacker(Info& info) : info_(info) {}

// Sorts the ids by item group and turns each group into captioned rows in the Info's list. The
// packer's result is handed back as it is.
bool ItemPacker::apply(std::vector<int> const& itemTplIds) {
    Gui::Item::Packing::ItemGroupPtrToItemTplPtrsPacker packer;
    packer.setKeyFunction(Gui::Item::Packing::Detail::getItemGroupPtrByItemTplPtr);
    Info& info = info_;
    packer.setPackFunction([&info](int groupId, std::vector<int> const& ids) {
        ItemGroup const* group = World::sharedInstance().getItemGroupById(groupId);
        // A group id without a record returns false before any widget is made, so its items don't
        // appear.
        return group && info.setupReputationRankItemFrame(group->get<"title">(), ids);
    });
    return packer(itemTplIds);
}

} // namespace Gui::Reputations
