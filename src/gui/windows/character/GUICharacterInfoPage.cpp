// GUICharacterInfoPage and GUICharacterInfoStatsPage. GL thread only.
#include "gui/windows/character/GUICharacterInfoPage.h"

#include "app/platform/XY.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/character/CharacterViewBase.h"
#include "gui/windows/character/StatsViewBase.h"

GUICharacterInfoPage::GUICharacterInfoPage(std::shared_ptr<CharacterViewBase> view,
                                           std::string idleAction)
    : GUIPropertyPage("", ""), view_(std::move(view)), idleAction_(std::move(idleAction)) {}

GUICharacterInfoPage::~GUICharacterInfoPage() = default;

void GUICharacterInfoPage::init_construct() {
    GUIPropertyPage::init_construct();
    // A page may be built without a doll; onLoad and onUnload make the same null test.
    if (view_) addWidget(view_);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
}

void GUICharacterInfoPage::onLoad() {
    if (view_) view_->load();
}

// Unloading keeps view_, so the next onLoad works on the same doll.
void GUICharacterInfoPage::onUnload() {
    if (view_) view_->unload();
}

std::shared_ptr<GUIFrame> GUICharacterInfoPage::createTitle() {
    return GUITabPanel::tabPanelCaptionFrameDefault(0, false);
}

GUICharacterInfoStatsPage::GUICharacterInfoStatsPage(std::shared_ptr<StatsViewBase> stats)
    : GUIPropertyPage("", ""), stats_(std::move(stats)) {}

GUICharacterInfoStatsPage::~GUICharacterInfoStatsPage() = default;

// The statistics go inside the list panel, which gets no size here; onLoad supplies it.
void GUICharacterInfoStatsPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setClientMargin(0, int(XY(20)), 0, 0);
    list_ = GUIListPanel::listPanel(false, false);
    addWidget(list_);
    if (stats_) list_->addListItem(stats_);
}

// Needs init_construct to have run, since that creates list_. The list is sized first, then the
// statistics are refreshed for the same width and height; without statistics the empty list is
// still sized.
void GUICharacterInfoStatsPage::onLoad() {
    int const width = getClientWidth(), height = getClientHeight();
    list_->setWidthAndHeight(width, height);
    if (stats_) stats_->refresh(width, height);
}
