// GUIMountPage. GL thread only.
#include "gui/windows/pages/GUIMountPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIWebViewBase.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/pages/GUIMountInfo.h"
#include "gui/windows/pages/GUIMountList.h"
#include "gui/windows/pages/GUIMountStats.h"
#include "gui/windows/pages/GUIUserInfoInterface.h"
#include "templates/PresentationTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Sent from setSelectMount on each call, also when the selection ends up empty; mountId is then 0.
constexpr Evt kMountSelected = static_cast<Evt>(380);
constexpr Evt kMountComparePage = static_cast<Evt>(372);

} // namespace

GUIMountPage::GUIMountPage(GUIUserInfoInterface* host, bool ext, bool compare)
    : GUIPropertyPage("static/data/gui/icons/tabMounts.png", ""), host_(host), ext_(ext),
      compare_(compare) {}

GUIMountPage::~GUIMountPage() = default;

bool GUIMountPage::hasMounts() const {
    return !Gui::Mount::ownedMountIds(ext_).empty();
}

// For the own player the summoned mount wins if it is owned and has a template. For another
// player, the summoned mount gets no preference and the best quality decides. With 3, 5 and 8
// owned and 5 summoned, the own page opens on 5. The result is 0 when nothing is owned.
int GUIMountPage::getDefaultMountId() const {
    std::vector<int> const owned = Gui::Mount::ownedMountIds(ext_);
    if (!ext_) {
        // A summoned mount the player does not own (or no template knows)
        // would resolve to nothing: the best one is shown instead.
        int const active = Gui::Mount::activeMountId(false);
        // The binary search relies on ownedMountIds returning ascending ids, so it must run on
        // that vector and not on the quality-sorted one.
        if (active != 0 && std::binary_search(owned.begin(), owned.end(), active) &&
            World::sharedInstance().getMountTplById(active))
            return active;
    }
    std::vector<int> const sorted = Gui::Mount::sortedMountIds(owned);
    return sorted.empty() ? 0 : sorted.front();
}

// Changes only the stored selection and announces it; selectMount is the one that also updates the
// widgets. The fields are cleared first, so an id that is not owned or has no template leaves an
// empty template and id 0, never a mix of old and new.
void GUIMountPage::setSelectMount(int id) {
    selected_ = MountTpl();
    selectedId_ = 0;
    if (id != 0) {
        std::vector<int> const owned = Gui::Mount::ownedMountIds(ext_);
        MountTpl const* tpl = World::sharedInstance().getMountTplById(id);
        if (tpl && std::find(owned.begin(), owned.end(), id) != owned.end()) {
            selected_ = *tpl;
            selectedId_ = id;
        }
    }
    Model::sharedInstance()->scheduleEvent(kMountSelected,
                                           {{"ext", ext_}, {"mountId", selectedId_}});
}

// After the first call, selectedId_ is used in place of id, so a rejected id reaches the widgets
// as 0. The widgets are checked one by one because another player's page has no summon panel and a
// page without mounts has none of them.
void GUIMountPage::selectMount(int id, bool noScroll) {
    setSelectMount(id);
    if (list_) list_->selectMount(selectedId_, noScroll);
    if (view_) {
        // The name follows the chosen mount, so mount 12 gives "mount_12".
        view_->setSlotsName("mount_" + Utils::itoa(selectedId_));
        view_->setMountVo(selected_);
    }
    if (summon_) summon_->setData(selected_);
    if (stats_) stats_->setMountVo(selected_);
}

// Callers move their member in, which leaves it null at once, and the by-value parameter keeps the
// widget alive until it has been removed. The null member is what makes the show methods build a
// new widget later.
void GUIMountPage::dropWidget_(std::shared_ptr<GUIWidget> widget) {
    if (widget) removeWidget(widget);
}

void GUIMountPage::announceMode_() const {
    if (!compare_) return;
    Model::sharedInstance()->scheduleEvent(
        kMountComparePage, {{"page", std::string("mount")}, {"stats", statMode_}, {"ext", ext_}});
}

// Can run repeatedly: widgets that exist are kept and only missing ones are built, while the
// list's tiles and the selection are redone each time.
void GUIMountPage::showMounts_() {
    dropWidget_(std::move(emptyLabel_));
    dropWidget_(std::move(moreInfo_));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    int const width = getClientWidth(), height = getClientHeight();
    if (!list_) {
        list_ = GUIMountListPanel::mountListPanel(width, ext_, compare_);
        addWidget(list_);
    }
    if (!view_) {
        view_ = GUIMountInfo::mountInfo(ext_, compare_, width, int(float(height) - XY(148)));
        addWidget(view_);
    }
    view_->load();
    // Only the own player can use a summoning item from his bag, so another player's page gets no
    // panel.
    if (!summon_ && !ext_) {
        summon_ = GUISummonPanel::summonPanel();
        summon_->setIsPined(true);
        // The subtraction finds the right edge of the centred view. With a page 1000 wide and a
        // view 800 wide it is 1000 - 200 / 2 = 900, and the panel ends XY(40) to the left of that.
        summon_->setPosition(int(float(width - (width - view_->getWidth()) / 2) - XY(40)),
                             int(float(height) - XY(20)), AnchorRight | AnchorTop);
        addWidget(summon_);
    }
    if (!stats_) {
        stats_ = GUIMountStats::mountStats(width, height, ext_);
        // The statistics start hidden; setStatMode swaps them with the list, view and summon
        // panel.
        stats_->setIsVisible(false);
        addWidget(stats_);
    }
    stats_->load();
    // A selection no longer owned falls back to the default.
    setSelectMount(selectedId_);
    if (selectedId_ == 0) selectedId_ = getDefaultMountId();
    // The tiles must exist before selectMount looks for one. setData selects only in the list; the
    // call after it loads the template and hands it to the view, summon panel and statistics.
    list_->setData(Gui::Mount::ownedMountIds(ext_), selectedId_, this);
    selectMount(selectedId_, false);
}

// Dropping the widgets also nulls their members, so a later showMounts_ builds all of them again.
void GUIMountPage::showNoMounts_() {
    dropWidget_(std::move(view_));
    dropWidget_(std::move(list_));
    dropWidget_(std::move(summon_));
    dropWidget_(std::move(stats_));
    setLayout(LayoutColumn, int(XY(20)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (!moreInfo_) {
        moreInfo_ = makeFrameButton(Morvik::translate("Подробнее о ездовых животных"), "Yellow");
        moreInfo_->setDelegate(this, 0);
        addWidget(moreInfo_);
    }
    if (!emptyLabel_) {
        emptyLabel_ =
            GUILabel::labelWithString(Morvik::translate(ext_ ? "У игрока нет ездовых животных"
                                                             : "У Вас нет ездовых животных"),
                                      "static/data/font/large_bold.fnt", 0, 0, true);
        emptyLabel_->setColor(Gui::Default::Color("title"));
        addWidget(emptyLabel_);
    }
}

void GUIMountPage::refresh() {
    if (hasMounts())
        showMounts_();
    else
        showNoMounts_();
    announceMode_();
}

// The mode is stored even when there are no mounts, and onLoad later passes it to the host;
// without mounts there is nothing to swap or announce.
void GUIMountPage::setStatMode(bool on) {
    if (on == statMode_) return;
    statMode_ = on;
    if (!hasMounts()) return;
    for (GUIWidget* info :
         {static_cast<GUIWidget*>(view_.get()), static_cast<GUIWidget*>(list_.get()),
          static_cast<GUIWidget*>(summon_.get())})
        if (info) info->setIsVisible(!on);
    if (stats_) stats_->setIsVisible(on);
    announceMode_();
}

void GUIMountPage::onLoad() {
    refresh();
    // This follows refresh, so the host hears of the mode after the matching widgets are in place.
    if (host_) host_->setMode(hasMounts() ? kModeMounts : kModeNoMounts, true, statMode_);
    // Only the own page outside the comparison window rebuilds itself on player changes.
    if (!ext_ && !compare_) Model::sharedInstance()->addEventListener(EvtUserChanged, this);
}

void GUIMountPage::onUnload() {
    if (view_) view_->unload();
    if (stats_) stats_->unload();
    dropWidget_(std::move(moreInfo_));
    Model::sharedInstance()->removeEventListener(EvtUserChanged, this);
}

void GUIMountPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtUserChanged) {
        // Gaining the first mount or losing the last one switches between the two layouts here. A
        // selection that is still owned survives the rebuild.
        refresh();
        if (summon_) summon_->setData(selected_);
    }
    GUIPropertyPage::onEvent(evt, sender, data);
}

void GUIMountPage::openHelp_() const {
    Url const* record = World::sharedInstance().getUrlByName("mountsInfo");
    if (!record) return;
    // The address comes from the game data: only one on a game host opens.
    std::string address = record->get<"url">();
    // The check runs on the string as correctUrl leaves it, the same one handed to the window.
    // Checking before that call would test a different address from the one opened.
    Detail::GUIWebViewBase::correctUrl(address);
    if (!Detail::GUIWebViewBase::isAllowedUrl(address)) return;
    WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Ездовые животные"),
                                                      address, true, true);
}

void GUIMountPage::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush || !widget) {
        GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
        return;
    }
    if (tag == GUIMountListItem::kPushTag) {
        // A push on the tile already selected does nothing. Scrolling is turned off because a tile
        // that was just pushed is already in view.
        if (!widget->getIsSelected()) selectMount(widget->getId(), true);
    } else if (moreInfo_ && widget == moreInfo_.get()) {
        openHelp_();
    } else {
        GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
    }
}
