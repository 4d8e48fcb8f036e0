/*
 * Offers portraits and backgrounds as icons in a bottom panel, with a full-size picture viewer
 * behind it. The panel's setData reads what the user wears, fills both lists and schedules
 * EvtFashionChosen with an id for each. The panel handles that event itself, selecting the icons
 * and passing the pair to the buy panel. A change of the user runs the same setData again, so
 * lists, bought marks and selection are rebuilt together. The templates stay in World and are
 * handled here as pointers.
 */
#include "gui/windows/character/GUIMiniFashionViewer.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIRect.h"
#include "gui/controls/GUISprite.h"
#include "gui/windows/character/DressRoomEvents.h"
#include "gui/windows/character/GUIFashionBuyPanel.h"
#include "gui/windows/character/GUIFashionPictureViewer.h"
#include "templates/LookTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

template <class Tpl> bool byOrderThenId(Tpl const& a, Tpl const& b) {
    // One rule serves both kinds of template: lower order first, then lower id. Order 1, id 8
    // precedes order 2, id 3.
    if (a.template get<"order">() != b.template get<"order">())
        return a.template get<"order">() < b.template get<"order">();
    return a.template get<"id">() < b.template get<"id">();
}

// The worn id when it is offered in the list, the list's first otherwise.
template <class Tpl> int idToAnnounce(std::vector<Tpl const*> const& offered, Tpl const* worn) {
    // A worn template that is null or unique leads to the first offered entry, or to 0 when the
    // list is empty. Unique ones are left out of the lists that setData passes in.
    if (worn && !worn->template get<"unique">()) {
        int const id = worn->template get<"id">();
        bool const listed = std::any_of(offered.begin(), offered.end(), [id](Tpl const* tpl) {
            return tpl->template get<"id">() == id;
        });
        return listed ? id : 0;
    }
    return offered.empty() ? 0 : offered.front()->template get<"id">();
}

std::shared_ptr<GUIFrame> iconColumn(std::string const& caption,
                                     std::shared_ptr<GUIListPanel> const& list) {
    auto column = GUIFrame::frameAuto();
    column->setLayout(GUIFrame::LayoutColumn, int(XY(4)));
    // A column stacks upward: the list first, the caption over it.
    column->addWidget(list);
    column->addWidget(GUILabel::labelWithString(
        Morvik::translate(caption) + ":", "static/data/font/normal_gradient.fnt", 0, 0, false));
    // Laid out at once, because init_construct reads the width of the portrait column to place the
    // background column beside it.
    column->updateLayout();
    return column;
}

} // namespace

bool fashionSortFunc(FashionTpl const& a, FashionTpl const& b) {
    return byOrderThenId(a, b);
}

bool fashionBgSortFunc(FashionBgTpl const& a, FashionBgTpl const& b) {
    return byOrderThenId(a, b);
}

std::vector<FashionTpl const*> getSortedFashions(int gender, bool withoutUnique) {
    std::vector<FashionTpl const*> out;
    for (auto const& [id, tpl] : World::sharedInstance().getFashionTpls()) {
        int const own = tpl.get<"gender">();
        // Gender 0 on either side matches everything. A template of gender 1 is skipped for a
        // player of gender 2, while one of gender 0 stays.
        if (own != 0 && gender != 0 && own != gender) continue;
        if (withoutUnique && tpl.get<"unique">()) continue;
        // A pointer into the world's container, usable only as long as the template stays there.
        out.push_back(&tpl);
    }
    std::stable_sort(out.begin(), out.end(), [](FashionTpl const* a, FashionTpl const* b) {
        return fashionSortFunc(*a, *b);
    });
    return out;
}

std::vector<FashionBgTpl const*> getSortedFashionBgs(bool withoutUnique) {
    std::vector<FashionBgTpl const*> out;
    for (auto const& [id, tpl] : World::sharedInstance().getFashionBgTpls())
        if (!withoutUnique || !tpl.get<"unique">()) out.push_back(&tpl);
    std::stable_sort(out.begin(), out.end(), [](FashionBgTpl const* a, FashionBgTpl const* b) {
        return fashionBgSortFunc(*a, *b);
    });
    return out;
}

// ---- GUIFashionBottomPanel ----

GUIFashionBottomPanel::GUIFashionBottomPanel(int width) : GUIFrame(width, int(XY(220))) {}

GUIFashionBottomPanel::~GUIFashionBottomPanel() {
    // Covers a panel destroyed without clearData. Otherwise listening_ is already false and the
    // call returns at once.
    listen_(false);
}

void GUIFashionBottomPanel::init_construct() {
    GUIFrame::init_construct();
    // Serves only to measure an icon's frame and is not added to the panel.
    auto const frame = GUISprite::spriteWithName("static/data/gui/dressroom/miniFashionFrame.png");
    int const w = frame->getWidth(), h = frame->getHeight();
    int const gap = int(XY(8));
    int const height = getHeight();
    auto makeList = [&] {
        auto list = GUIListPanel::listPanel(true, false);
        // Room for three icons and the two gaps between them: with w at 100 and gap at 8 the list
        // is 316 wide.
        list->setWidthAndHeight(3 * w + 2 * gap, h);
        list->setListSpace(gap);
        return list;
    };
    portraits_ = makeList();
    backgrounds_ = makeList();
    auto portraitColumn = iconColumn("Выберите внешность персонажа", portraits_);
    portraitColumn->setIsPined(true);
    portraitColumn->setPosition(int(XY(16)), height / 2, AnchorLeft | AnchorCenterY);
    addWidget(portraitColumn);
    auto backgroundColumn = iconColumn("Выберите фон за персонажем", backgrounds_);
    backgroundColumn->setIsPined(true);
    backgroundColumn->setPosition(int(XY(16)) + portraitColumn->getWidth() + int(XY(16)),
                                  height / 2, AnchorLeft | AnchorCenterY);
    addWidget(backgroundColumn);
    buyPanel_ = GUIFashionBuyPanel::fashionBuyPanel(height);
    buyPanel_->setIsPined(true);
    buyPanel_->setPosition(getWidth() - int(XY(40)), height / 2, AnchorRight | AnchorCenterY);
    addWidget(buyPanel_);
}

void GUIFashionBottomPanel::draw() {
    // Filled before the base draw, so that the quarter-opaque black lies under the children.
    Gui::Rect::Detail::drawFill(getWidth(), getHeight(), {0, 0, 0, 0.25f});
    GUIFrame::draw();
}

void GUIFashionBottomPanel::listen_(bool on) {
    // setData calls this again on each EvtUserChanged, and the test keeps that from registering
    // the panel a second time.
    if (on == listening_) return;
    auto const& model = Model::sharedInstance();
    for (Evt evt : {EvtFashionChosen, EvtUserChanged}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
    listening_ = on;
}

void GUIFashionBottomPanel::setData() {
    // Runs inside the Evt 102 drain too: the listening stays as it is.
    portraits_->clearList();
    backgrounds_->clearList();
    listen_(true);
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    auto const portraits = getSortedFashions(user.getGender(), true);
    auto const backgrounds = getSortedFashionBgs(true);
    int const portrait = idToAnnounce(portraits, world.getFashionTplById(user.getFashionId()));
    int const background =
        idToAnnounce(backgrounds, world.getFashionBgTplById(user.getFashionBgId()));
    for (FashionTpl const* tpl : portraits) {
        int const id = tpl->get<"id">();
        // The bought flag is passed in as the icon is made, and setData brings it up to date by
        // making new icons.
        portraits_->addListItem(GUIFashionIcon::fashionIcon(false, id, tpl->get<"icon">(),
                                                            user.isFashionAllreadyBought(id)));
    }
    for (FashionBgTpl const* tpl : backgrounds) {
        int const id = tpl->get<"id">();
        backgrounds_->addListItem(GUIFashionIcon::fashionIcon(true, id, tpl->get<"icon">(),
                                                              user.isFashionBgAllreadyBought(id)));
    }
    // Scheduled once the lists are filled and listening is on, since onSelectedFashion finds the
    // icons by id.
    Model::sharedInstance()->scheduleEvent(EvtFashionChosen,
                                           {{"fashionId", portrait}, {"fashionBgId", background}});
}

void GUIFashionBottomPanel::clearData() {
    portraits_->clearList();
    backgrounds_->clearList();
    listen_(false);
}

void GUIFashionBottomPanel::onSelectedFashion(int fashionId, int backgroundId) {
    // A 0 leaves the selection of that list as it is, so an event may carry just one of the two.
    // The buy panel receives both numbers, zero included.
    if (fashionId != 0) portraits_->selectListItemById(fashionId);
    if (backgroundId != 0) backgrounds_->selectListItemById(backgroundId);
    buyPanel_->selectFashion(fashionId, backgroundId);
}

void GUIFashionBottomPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // A changed user rebuilds the lists, and setData then schedules a new choice. An id missing
    // from EvtFashionChosen reads as 0.
    if (evt == EvtUserChanged)
        setData();
    else if (evt == EvtFashionChosen)
        onSelectedFashion(getEventData<int>(data, "fashionId", 0),
                          getEventData<int>(data, "fashionBgId", 0));
    GUIFrame::onEvent(evt, sender, data);
}

// ---- GUIMiniFashionViewer ----

GUIMiniFashionViewer::GUIMiniFashionViewer(int width, int height) : GUIFrame(width, height) {}

GUIMiniFashionViewer::~GUIMiniFashionViewer() = default;

void GUIMiniFashionViewer::init_construct() {
    GUIFrame::init_construct();
    bottom_ = GUIFashionBottomPanel::fashionBottomPanel(getWidth());
    bottom_->setIsPined(true);
    bottom_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    // Layer 1 against the viewer's 0: the viewer takes the full height of the frame, so the panel
    // has to draw over its lower part.
    addWidget(bottom_, 1);
    viewer_ = GUIFashionPictureViewer::fashionPictureViewer(getWidth(), getHeight());
    viewer_->setIsPined(true);
    viewer_->setPosition(0, getHeight(), AnchorLeft | AnchorTop);
    addWidget(viewer_, 0);
}

void GUIMiniFashionViewer::setData() {
    // Both children are created in init_construct, which must therefore have run before this call.
    bottom_->setData();
    viewer_->setData();
}

void GUIMiniFashionViewer::clearData() {
    bottom_->clearData();
    viewer_->clearData();
}
