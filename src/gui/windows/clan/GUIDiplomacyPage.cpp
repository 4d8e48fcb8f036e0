// GUIDiplomacyPage and GUIDiplomacyPageCategory. GL thread only.
#include "gui/windows/clan/GUIDiplomacyPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/GUIAlliancesFrame.h"
#include "gui/windows/clan/GUIBattleHistoryFrame.h"
#include "gui/windows/clan/GUIStateOfWarFrame.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// The reply that show_ asks for when the history category is chosen. onEvent takes any other event
// it gets as a cue to read the access again.
constexpr Evt kEvtWarHistory = Evt(194);

// One list serves both onLoad and onUnload, so the listeners removed are the same ones that were
// added. An event added here must also suit the else branch of onEvent or get a branch of its own.
std::vector<Evt> const& pageEvents() {
    static std::vector<Evt> const events{kEvtWarHistory, Gui::Clan::kEvtMemberInfo,
                                         Gui::Clan::kEvtRankRemoved, Gui::Clan::kEvtRankChanged};
    return events;
}

// Read afresh from the player state on each call; noAccess_ holds the inverse of the last answer
// the page was built for.
bool hasDiplom() {
    return World::sharedInstance().user().getClanAccess("diplom");
}

} // namespace

// ---- GUIDiplomacyPageCategory ----

GUIDiplomacyPageCategory::GUIDiplomacyPageCategory(std::string title, int width,
                                                   std::function<void()> callback)
    : title_(std::move(title)), width_(width), callback_(std::move(callback)) {}

GUIDiplomacyPageCategory::~GUIDiplomacyPageCategory() = default;

void GUIDiplomacyPageCategory::init_construct() {
    GUIFrame::init_construct();
    // The height is not known until the normal skin is loaded, so the row starts at 0 and is sized
    // again below.
    setWidthAndHeight(width_, 0);
    auto normal = addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/buttons/btn_yellow_gradient_", 8));
    addTileset(Tileset::tilesetWithPattern(
        1, "static/data/gui/tilesets/general/buttons/btn_light_green_", 8));
    // The row is as tall as its yellow skin; if that tileset did not load, the height stays 0.
    setWidthAndHeight(width_, normal ? normal->getTilesetHeight() : 0);
    hideTileset(1);
    setLayout(LayoutRow, Gui::Clan::units(4));
    setClientMargin(Gui::Clan::units(16), 0, Gui::Clan::units(16), 0);
    // Sized from the client area, so the margins have to be set before this line.
    inner_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    inner_->setLayout(LayoutRow, 0);
    inner_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // Pushes on the inner frame arrive in onWidgetAction through this delegate.
    inner_->setDelegate(this, 0);
    label_ = GUILabel::labelWithString(title_, "static/data/font/normal_bold.fnt",
                                       inner_->getClientWidth(), 0, false);
    label_->setColor(Gui::Default::Color("title"));
    inner_->addWidget(label_);
    addWidget(inner_, 0, 4);
}

void GUIDiplomacyPageCategory::setIsSelected(bool selected) {
    shownSelected_ = selected;
    showTileset(selected ? 1 : 0);
    hideTileset(selected ? 0 : 1);
}

void GUIDiplomacyPageCategory::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // The null check on sender matters because a null sender would equal an inner_ that is not yet
    // built.
    if (evt == EvtWidgetPush && sender && sender == inner_.get() && callback_) callback_();
}

// ---- GUIDiplomacyPage ----

GUIDiplomacyPage::GUIDiplomacyPage(std::string const& icon, std::string const& title,
                                   engine::Size size,
                                   std::shared_ptr<GUIPropertySheet> const& sheet)
    : GUIPropertyPage(icon, title), sheet_(sheet), size_(size) {}

GUIDiplomacyPage::~GUIDiplomacyPage() = default;

void GUIDiplomacyPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setWidthAndHeight(int(size_.width), int(size_.height));
    setClientMargin(Gui::Clan::units(10), 0, Gui::Clan::units(10), 0);
}

void GUIDiplomacyPage::onLoad() {
    // Must come before setupWidgets_, which picks the text or the categories by this flag.
    noAccess_ = !hasDiplom();
    setupWidgets_();
    Gui::Clan::putPageTitle(sheet_, "Дипломатия");
    for (Evt evt : pageEvents()) Model::sharedInstance()->addEventListener(evt, this);
    Gui::Clan::setClanHelpStep("window_clan_alliance");
}

void GUIDiplomacyPage::onUnload() {
    clear_();
    for (Evt evt : pageEvents()) Model::sharedInstance()->removeEventListener(evt, this);
}

// Drops the page's own references as well as the child widgets. The empty list pointers then tell
// clearSelection_ and show_ that there is nothing to work on, and a second call does no harm.
void GUIDiplomacyPage::clear_() {
    removeAllWidgets();
    contentList_.reset();
    categoryList_.reset();
    content_.reset();
    categories_.clear();
}

void GUIDiplomacyPage::setupWidgets_() {
    clear_();
    if (World::sharedInstance().user().getClanId() == 0) return;
    if (noAccess_) {
        auto label = GUILabel::labelWithString(
            Morvik::translate("У вас недостаточно полномочий для просмотра этой страницы"),
            "static/data/font/large_bold.fnt", 0, 0, true);
        label->setColor(Gui::Default::Color("title"));
        addWidget(label);
        // Kept by later builds with the categories: only a new page starts
        // at the top left.
        setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        return;
    }
    contentList_ = GUIListPanel::listPanel(false, false);
    // Three quarters go to the content and one quarter to the categories: a client width of 800
    // gives 600 and 200. Fractions are cut off, so 1002 gives 751 and 250.
    contentList_->setWidthAndHeight(int(float(getClientWidth()) * 0.75f), getClientHeight());
    categoryList_ = GUIListPanel::listPanel(false, false);
    categoryList_->setWidthAndHeight(int(float(getClientWidth()) * 0.25f), getClientHeight());
    categoryList_->setListMargin(0, Gui::Clan::units(40), 0, Gui::Clan::units(20));
    categoryList_->setListSpace(Gui::Clan::units(10));

    // The page owns the categories and they own these callbacks, so a shared pointer here would
    // form a cycle and keep the page alive.
    std::weak_ptr<GUIDiplomacyPage> const self =
        std::static_pointer_cast<GUIDiplomacyPage>(this_frame());
    auto showing = [self](int index) {
        return [self, index] {
            if (auto page = self.lock()) page->show_(index);
        };
    };
    // The order of these calls fixes each row's place in categories_, and the number given to
    // showing must match it, since show_ uses it both to choose the frame and to mark the row.
    addCategory_(Morvik::translate("Альянсы"), showing(0));
    addCategory_(Morvik::translate("Клановые войны"), showing(1));
    addCategory_(Morvik::translate("История клановых войн"), showing(2));
    // Needs both lists and the categories in place, so it comes after them.
    show_(0);

    addWidget(categoryList_);
    addWidget(
        GUISeparator::createWithImage("static/data/gui/separators/vertical_yellow.png", 0, true));
    addWidget(contentList_);
}

void GUIDiplomacyPage::addCategory_(std::string const& title, std::function<void()> callback) {
    auto category = GUIDiplomacyPageCategory::create(
        title, int(float(categoryList_->getWidth()) * 0.9f), std::move(callback));
    categoryList_->addListItem(category);
    categories_.push_back(category);
}

// The two lists are created and reset together, so testing one covers both.
void GUIDiplomacyPage::clearSelection_() {
    if (!categoryList_) return;
    if (content_) contentList_->removeListItem(content_);
    content_.reset();
    for (auto const& category : categories_) category->setIsSelected(false);
}

void GUIDiplomacyPage::show_(int index) {
    clearSelection_();
    if (!contentList_) return;
    int const clanId = World::sharedInstance().user().getClanId();
    // The old frame is already gone here, so this return leaves the content empty and no category
    // marked.
    if (index == 2 && clanId == 0) return;
    int const width = int(float(contentList_->getWidth()) - XY(20));
    if (index == 0)
        content_ = Morvik::create<GUIAlliancesFrame>(width);
    else if (index == 1)
        content_ = GUIStateOfWarFrame::create(width);
    else
        content_ = GUIBattleHistoryFrame::create(width);
    contentList_->addListItem(content_);
    if (index < int(categories_.size())) categories_[std::size_t(index)]->setIsSelected(true);
    // Sent after content_ is set, so the reply finds the history frame to fill.
    if (index == 2) Morvik::Network::Default::Request::getClanWarHistory(clanId);
}

void GUIDiplomacyPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtWarHistory) {
        // Only while the history is shown; a reply after a switch is dropped.
        auto* history = dynamic_cast<GUIBattleHistoryFrame*>(content_.get());
        if (auto const* records = findEventData<AmfLongMap<History>>(data, "history");
            history && records)
            history->setHistory(*records);
    } else {
        // The page rebuilds only when "diplom" itself changes.
        bool const granted = hasDiplom();
        // The flags have opposite senses, so equal values mean a change: noAccess_ true with
        // granted true means the access was just given. The rebuild goes back to the first
        // category.
        if (noAccess_ == granted) {
            noAccess_ = !granted;
            setupWidgets_();
        }
    }
    GUIWidget::onEvent(evt, sender, data);
}
