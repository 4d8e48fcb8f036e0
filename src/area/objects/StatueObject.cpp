/*
 * Shows a statue on the map from its server records: the first record names a view, and the view's
 * client data string is what the SWF base class builds the picture from. init and the update event
 * both store records and view, then go through updateView, the one place that picks between the
 * construction picture and the finished one. A timer, driven from clientUpdate, brings control
 * back to updateView when construction ends.
 */
#include "area/objects/StatueObject.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/MainGUI.h"
#include "templates/AreaTemplates.h"
#include "world/World.h"

namespace {

constexpr Evt kStatueUpdated = Evt(147);

} // namespace

std::shared_ptr<StatueObject> StatueObject::statueObject(AreaMap* map) {
    auto statue = std::make_shared<StatueObject>(map);
    statue->addChild(statue->view_, 1);
    statue->addChild(statue->fightIcon_, 2);
    return statue;
}

StatueObject::StatueObject(AreaMap* map) : SwfObject2(map) {
    Model::sharedInstance()->addEventListener(kStatueUpdated, this);
}

StatueObject::~StatueObject() {
    Model::sharedInstance()->removeEventListener(kStatueUpdated, this);
}

// Only the first record chooses the view. The others are just kept, to be handed to the statue
// window on selection.
void StatueObject::init(AmfLongMap<StatueData> const& records) {
    records_ = records;
    view_tpl_ = nullptr;
    if (records_.empty()) return;
    view_tpl_ = World::sharedInstance().getStatueViewById(records_.begin()->second.get<"viewId">());
    if (view_tpl_) updateView();
}

StatueView const* StatueObject::getUnderConstructionView() const {
    if (!view_tpl_) return nullptr;
    StatueView const* found = nullptr;
    int const statue = view_tpl_->get<"statueId">();
    for (auto const& [id, view] : World::sharedInstance().getStatueViews())
        if (view.get<"underConstruction">() && view.get<"statueId">() == statue) found = &view;
    return found;
}

void StatueObject::updateView() {
    if (!view_tpl_ || records_.empty()) return;
    Statue const* statue = World::sharedInstance().getStatueById(view_tpl_->get<"statueId">());
    if (!statue) return;
    // A statue already shown loads its new picture at once; one the map has
    // not resumed yet waits for it.
    bool const running = !suspended_;
    // With a creation time of 1000 and a construction time of 600 the end is 1600: at 1599 the
    // building is shown, at 1600 the finished statue.
    double const end =
        records_.begin()->second.get<"createTime">() + statue->get<"underConstruction">();
    shown_ = view_tpl_;
    if (Morvik::ServerTime::now() < end) {
        // Without an under-construction view the finished one stands in.
        if (StatueView const* building = getUnderConstructionView()) shown_ = building;
        timer_.init(end);
        // On completion the same comparison runs again and now takes the other branch, which stops
        // the timer.
        timer_.setOnCompleteTimerFunction([this] { updateView(); });
    } else {
        timer_.stop();
    }
    suspend();
    initWithAreaString(shown_->get<"clientData">());
    decInvisibilityLevel();
    updateVisible();
    if (running) resume();
}

void StatueObject::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    SwfObject2::onEvent(evt, sender, data);
    if (evt != kStatueUpdated) return;
    auto const* records = findEventData<AmfLongMap<StatueData>>(data, "data");
    if (!records || records->empty()) return;
    StatueView const* view =
        World::sharedInstance().getStatueViewById(records->begin()->second.get<"viewId">());
    // The event reaches every statue object, so one about another statue is dropped here. A
    // different view of the same statue is accepted. Without a view from init nothing matches.
    if (!view || !view_tpl_ || view->get<"statueId">() != view_tpl_->get<"statueId">()) return;
    records_ = *records;
    view_tpl_ = view;
    updateView();
}

void StatueObject::clientUpdate(float dt) {
    timer_.update();
    SwfObject2::clientUpdate(dt);
}

void StatueObject::setIsSelected(bool selected) {
    SwfObject2::setIsSelected(selected);
    if (!selected) return;
    if (auto gui = World::sharedInstance().gui()) gui->openStatueWindowWithStatueDatas(records_);
}
