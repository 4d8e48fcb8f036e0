// GUIUserCollectionsPage. GL thread only.
#include "gui/windows/profiles/GUIUserCollectionsPage.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/profiles/GUIProfilePads.h"
#include "gui/windows/profiles/ProfileHeaders.h"
#include "gui/windows/quests/achievements/GUIAchievementsGroupsList.h"
#include "messages/records/PlayerRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

int medalsXy(float length) {
    return int(XY(length));
}

// A panel of the page: its children stacked top to bottom as given (a
// column lays its first child lowest).
std::shared_ptr<GUIFrame> medalsPanel(int width,
                                      std::initializer_list<std::shared_ptr<GUIWidget>> topDown) {
    // The margins of 20 and 8 passed here are the ones onLoad subtracts to find the pads' width;
    // change them in both places, or the pads will no longer fit the panel.
    auto panel =
        Gui::Profile::pagePanel(width, medalsXy(20), medalsXy(20), medalsXy(8), medalsXy(20));
    panel->setLayout(GUIFrame::LayoutColumn, medalsXy(8));
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // Added in reverse because of the upward stacking: {caption, pad} adds the pad first and
    // leaves the caption above it.
    for (auto it = std::rbegin(topDown); it != std::rend(topDown); ++it) panel->addWidget(*it);
    return panel;
}

std::shared_ptr<GUILabel> medalsLabel(std::string const& text, char const* colour) {
    auto label = GUILabel::labelWithString(text, Gui::Default::Font::normalBold(), 0, 0, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

} // namespace

GUIUserCollectionsPage::GUIUserCollectionsPage(std::shared_ptr<GUILabel> label)
    : GUIPropertyPage("static/data/gui/icons/tabCollectionInfo.png", ""),
      titleLabel_(std::move(label)) {}

GUIUserCollectionsPage::~GUIUserCollectionsPage() = default;

void GUIUserCollectionsPage::applyTileset(std::shared_ptr<GUIWidget> const& widget) {
    Gui::Profile::applyPanelTileset(widget);
}

void GUIUserCollectionsPage::onLoad() {
    // Clears what an earlier load left, so that a second load without an unload does not put
    // another list on the page.
    removeAllWidgets(false);
    UserFullPubData const& player = World::sharedInstance().user().getExtUser();
    list_ = Gui::Profile::pageList(*this);
    int const width = std::max(0, list_->getListClientWidth());
    // The panels' client width, which the pads fill.
    int const padWidth = std::max(0, width - medalsXy(20) - medalsXy(8));

    list_->addListItem(
        medalsPanel(width, {medalsLabel(Morvik::translate("Медали репутации"), "red"),
                            GUIAllRanksMedalPad::allRanksMedalPad(
                                padWidth, Gui::Profile::medalRankIds(player.get<"medals">()))}));

    // Caption and score share one row, and this row is passed first to medalsPanel, which places
    // it above the achievements.
    auto header = GUIFrame::frameAuto();
    header->setLayout(LayoutRow, medalsXy(16));
    header->addWidget(medalsLabel(Morvik::translate("ДОСТИЖЕНИЯ") + ":", "title"));
    auto points = GUIPointsCounter::pointsCounter();
    points->setCount(player.get<"achievementsScore">());
    header->addWidget(points);
    list_->addListItem(medalsPanel(width, {header, GUIAchievementsPad::achievementsPad(
                                                       padWidth, player.get<"achievements">())}));

    addWidget(list_);
    // The caption label is shared with the sheet's other pages, so each load writes the name
    // again; null is allowed.
    if (titleLabel_) titleLabel_->setString(Morvik::translate("Медали и достижения"));
}

void GUIUserCollectionsPage::onUnload() {
    removeAllWidgets(false);
    // Makes getList return null while the page is unloaded and releases the page's own hold on the
    // list.
    list_.reset();
}
