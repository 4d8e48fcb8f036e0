// GUIArenaWidget. GL thread.
#include "gui/windows/arena/GUIArenaWidget.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/arena/GUIArenaStarsWidget.h"
#include "gui/windows/arena/GUIBgBaseBlock.h"
#include "messages/records/QueueRecords.h"
#include "templates/QueueTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

// Shows one queue as an item of the arena list and keeps its texts, stars, check mark and pointer
// in step with the user's queue entry. The constructor just stores the id and width;
// init_construct looks up the template, settles the tab and builds the children, which the other
// methods then use without a check, apart from the stars and the thumbnail. The owner pushes queue
// data, sign-up state, selection and goal name in, and most setters end in refreshPointer or
// updateQueueField. clientUpdate counts down to the start.
GUIArenaWidget::GUIArenaWidget(int queueId, int width) : queueId_(queueId) {
    setWidthAndHeight(width, 0);
    setId(queueId);
}

GUIArenaWidget::~GUIArenaWidget() = default;

void GUIArenaWidget::init_construct() {
    GUIFrame::init_construct();
    World& world = World::sharedInstance();
    UserQueue const* entry = world.user().getQueueById(queueId_);
    // A queue missing from the user's list or without a template still builds an item, but with an
    // empty title, the battle look and neither picture nor stars.
    QueueTpl const* tpl = entry ? world.getQueueTplById(entry->get<"queueTplId">()) : nullptr;
    if (tpl) {
        if (tpl->get<"instanceTplId">() != 0) tabMask_ = TabInstance;
        // Tested after the instance id, so a template with both ids goes to the dice tab.
        if (tpl->get<"diceTplId">() != 0) tabMask_ = TabDice;
        thumbnailName_ = tpl->get<"thumbnail">();
    }
    bool const battle = tabMask_ == TabBattle;
    setModuleName("panel_queue_" + Utils::itoa(queueId_));
    setLayout(LayoutColumn, 0);
    int left = int(XY(180));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);

    auto const title = Gui::Default::Color("title");
    queueText_ = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, true);
    queueText_->setColor(title);
    queueText_->setIsVisible(false);
    // The column stacks upwards: the name added last is on top, the status below it and the queue
    // length at the bottom.
    addWidget(queueText_);
    statusText_ = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, true);
    statusText_->setColor(title);
    // An instance queue hides its status, which also keeps clientUpdate from running the countdown
    // for it.
    statusText_->setIsVisible(tabMask_ != TabInstance);
    addWidget(statusText_);
    // The width left between the client margins set below. A battle item takes off a further
    // XY(16) here because left grows by that amount only later.
    int const clientWidth = getWidth() - left - int(XY(8)) - (battle ? int(XY(16)) : 0);
    nameText_ = GUILabel::labelWithString(tpl ? tpl->get<"title">() : std::string(),
                                          "static/data/font/normal_bold.fnt", clientWidth, 0,
                                          false);
    nameText_->setColor(title);
    addWidget(nameText_);

    std::shared_ptr<Tileset> skin;
    if (battle) {
        // The height has to be known before the check mark, picture and pointer are placed, since
        // their positions are worked out from it. A battle has a fixed height, other queues take
        // that of their tileset.
        setHeight(int(XY(156)));
        left += int(XY(16));
        skin = Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8);
    } else {
        skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/buttons/btn_yellow_gradient2_", 8);
        if (skin) setHeight(skin->getTilesetHeight());
    }
    setClientMargin(left, int(XY(16)), int(XY(8)), int(XY(16)));
    if (skin) {
        skin->setOpacity(128, true);
        addTileset(skin);
    }

    checkMark_ = GUISprite::spriteWithName("static/data/gui/greenCheckCircle.png");
    checkMark_->setIsVisible(false);
    checkMark_->setIsPined(true);
    if (battle)
        checkMark_->setPosition(int(XY(18)), getHeight() - int(XY(20)), AnchorCenterX | AnchorCenterY);
    else
        checkMark_->setPosition(int(XY(20)), int(XY(20)), AnchorCenterX | AnchorCenterY);
    addWidget(checkMark_, 1);

    if (tpl) {
        auto picture = GUIFrame::frame();
        if (battle) {
            stars_ = GUIArenaStarsWidget::arenaStarsWidget(
                "static/data/gui/stars/star_small_gold.png",
                "static/data/gui/stars/star_small_gray.png");
            picture->addWidget(stars_);
        }
        // Made without an image; loadImage and unloadImage set and clear it, so pictures are held
        // just while the owner wants them.
        thumbnail_ = GUILazySprite::lazySprite("", 0);
        picture->addWidget(thumbnail_);
        picture->setLayout(LayoutColumn, int(XY(4)));
        picture->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        picture->setIsAutoWidth(true);
        picture->setIsAutoHeight(true);
        picture->setIsPined(true);
        picture->setPosition(int(XY(12)) + (battle ? int(XY(16)) : 0), getHeight() / 2,
                             AnchorLeft | AnchorCenterY);
        addWidget(picture);
    }
    pointer_ = ActionPointer::actionPointer(ActionPointer::Left, XY(2));
    pointer_->setIsPined(true);
    pointer_->setIsVisible(false);
    pointer_->setPosition(getWidth() + int(XY(20)), getHeight() / 2 - int(XY(8)),
                          AnchorLeft | AnchorCenterY);
    addWidget(pointer_);
    updateLayout();
    refreshStars();
}

void GUIArenaWidget::setLabel_(GUILabel& label, std::string const& text) {
    if (label.getString() != text) label.setString(text);
}

std::string GUIArenaWidget::getQueueLengthInfo() {
    // Also rewrites twoKinds_ through the pointer, so getTwoKinds reflects the last call made
    // here.
    return Gui::Arena::queueLengthInfo(queueId_, teamId_, &twoKinds_);
}

void GUIArenaWidget::updateQueueField() {
    std::string const length = getQueueLengthInfo();
    // The text for an empty queue needs both no team and no length; with a team set, the formatted
    // text is used even if the length is empty.
    setLabel_(*queueText_, teamId_ == 0 && length.empty()
                               ? Morvik::translate("В очереди никого")
                               : Morvik::format(Morvik::translate("В очереди %s"), length));
}

void GUIArenaWidget::updateQueueData(int queueId) {
    queueId_ = queueId;
    // No remaining time of 0 or more equals -1, so the next countdown update writes its text again
    // even if the second is unchanged.
    shownSeconds_ = -1;
    updateQueueField();
    UserQueue const* entry = World::sharedInstance().user().getQueueById(queueId_);
    // Without a start time the countdown returns early, so this text stays until a start time
    // arrives.
    if (entry && entry->get<"startTime">() <= 0)
        setLabel_(*statusText_, Morvik::translate("Идет поиск соперников"));
}

void GUIArenaWidget::updateCooldownField() {
    UserQueue const* entry = World::sharedInstance().user().getQueueById(queueId_);
    if (!entry || entry->get<"startTime">() <= 0) return;
    int const seconds = Gui::Arena::secondsUntil(entry->get<"startTime">());
    // Called on each update, but goes on just when the whole second has changed.
    if (double(seconds) == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (!getIsVisible()) return;
    ++statusWrites_;
    // A start time already past gives an empty text instead of a negative time.
    setLabel_(*statusText_, seconds < 0 ? std::string()
                                        : Morvik::format(Morvik::translate("Старт через %s"),
                                                         Utils::secondsToStr(seconds, false, 2)));
}

void GUIArenaWidget::setIsSigned(bool isSigned, int teamId) {
    signed_ = isSigned;
    // Stored before updateQueueField, which uses the team to build the length text.
    teamId_ = teamId;
    checkMark_->setIsVisible(isSigned);
    queueText_->setIsVisible(isSigned);
    updateQueueField();
    refreshPointer();
}

void GUIArenaWidget::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    // Opacity 128 is the resting look given in init_construct, 255 marks the selected item.
    if (auto skin = getTileset(0)) skin->setOpacity(selected ? 255 : 128, true);
    refreshPointer();
}

void GUIArenaWidget::setHilight(std::string const& name) {
    hilight_ = name;
    refreshPointer();
}

void GUIArenaWidget::refreshPointer() {
    // The pointer leads the player to the queue, so it goes away once the item is selected or
    // signed up. The name is kept in hilight_, and the pointer comes back when that state ends.
    bool const hidden = hilight_.empty() || getIsSelected() || signed_;
    Gui::Arena::showPointer(*pointer_, hidden ? std::string() : hilight_);
}

void GUIArenaWidget::refreshStars() {
    // Battle items with a template have stars; for the others this is a no-op, so the owner may
    // call it on the whole list.
    if (!stars_) return;
    GUIArenaStarsWidget::Counts const counts = GUIArenaStarsWidget::getStarsOfQueue(queueId_);
    stars_->setStars(counts.active, counts.total);
}

void GUIArenaWidget::loadImage() {
    if (thumbnail_) thumbnail_->loadImage(thumbnailName_, 0);
}

void GUIArenaWidget::unloadImage() {
    // thumbnailName_ is left as it is, so a later loadImage can show the picture again.
    if (thumbnail_) thumbnail_->loadImage("", 0);
}

void GUIArenaWidget::clientUpdate(float dt) {
    if (statusText_->getIsVisible()) updateCooldownField();
    GUIFrame::clientUpdate(dt);
}
