// GUIArenaInfo. GL thread.
#include "gui/windows/arena/GUIArenaInfo.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/arena/GUIArenaStarsWidget.h"
#include "gui/windows/arena/GUIBgBidBlock.h"
#include "gui/windows/arena/GUIBgInstanceBlock.h"
#include "gui/windows/arena/GUIBgTeamBlock.h"
#include "messages/records/QueueRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/QueueTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Builds a column of fixed widgets once and then refills it for one queue at a time. setQueueData
// clears the previous queue, finds the template through the player's queue entry and, from levels,
// teams and bids, picks a block to add or a condition text to show. Later changes come from the
// frame update, which reruns the countdown while its label is visible, and from the picture's
// event, which can bring up the label over the picture. These paths share queueId_, which
// template_ resolves anew at each call. init_construct must run first, since it creates the
// widgets the rest relies on.
constexpr Evt kEvtPictureSet = static_cast<Evt>(325);

} // namespace

GUIArenaInfo::GUIArenaInfo(int width) {
    setWidthAndHeight(width, 0);
}

// picture_ is still null if init_construct never ran, hence the check.
GUIArenaInfo::~GUIArenaInfo() {
    if (picture_) picture_->removeEventListener(kEvtPictureSet, this);
}

void GUIArenaInfo::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(16)));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setIsAutoHeight(true);
    setClientMargin(0, 0, 0, int(XY(20)));
    conditionText_ = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, false);
    conditionText_->setColor(Gui::Default::Color("brown"));
    addWidget(conditionText_);
    description_ =
        GUICustomRichTextView::customRichText(engine::Size(float(getClientWidth()), 0));
    TextDecoration look = description_->getDecoration();
    look.color = {32, 32, 0};
    description_->pushDecoration(look);
    addWidget(description_);
    picture_ = GUILazySprite::lazySprite("", 0);
    picture_->addEventListener(kEvtPictureSet, this);
    comingSoon_ = GUILabel::labelWithString(Morvik::translate("Скоро..."),
                                            "static/data/font/normal_outlined.fnt", 0, 0, true);
    comingSoon_->setIsVisible(false);
    // A child of the picture rather than a widget of the column, so the layout gives it no row of
    // its own and onEvent has to position it by hand.
    picture_->addChild(comingSoon_, 2);
    addWidget(picture_);
    actionText_ = GUILabel::labelWithString("", "static/data/font/large_bold.fnt",
                                            getClientWidth(), 1, false);
    actionText_->setColor(Gui::Default::Color("title"));
    actionText_->setIsVisible(false);
    addWidget(actionText_);
}

// Goes from queue id to the player's entry to the template. Null means the entry or its template
// was not found, so callers have to check.
QueueTpl const* GUIArenaInfo::template_() const {
    World& world = World::sharedInstance();
    UserQueue const* entry = world.user().getQueueById(queueId_);
    return entry ? world.getQueueTplById(entry->get<"queueTplId">()) : nullptr;
}

// Only the outer bounds survive: groups 10-19 and 30-39 give 10 to 39, which also takes in level
// 25. Without groups the passed values are overwritten, not widened.
void GUIArenaInfo::getMinMaxLevel(QueueTpl const* tpl, int& minLevel, int& maxLevel) {
    auto const& groups = tpl->get<"levelGroups">();
    if (groups.empty()) {
        minLevel = 0;
        maxLevel = 999;
        return;
    }
    for (auto const& [low, high] : groups) {
        minLevel = std::min(minLevel, low);
        maxLevel = std::max(maxLevel, high);
    }
}

// The weak pointer lets the window die before the panel; lock() then yields null and only the
// reset remains. Otherwise the window loses all its buttons, not just the one added here.
void GUIArenaInfo::dropWindowButton_() {
    if (auto window = std::dynamic_pointer_cast<GUIWindow2>(buttonWindow_.lock()))
        window->removeAllWindowButtons();
    buttonWindow_.reset();
}

// clearData zeroes queueId_, so the new id is stored after it and before template_ reads it. An id
// without a template leaves the panel empty.
void GUIArenaInfo::setQueueData(int queueId, GUIWindow2* window) {
    clearData();
    queueId_ = queueId;
    actionTimer_ = 1.0;
    World& world = World::sharedInstance();
    int const level = world.user().getLevel();
    QueueTpl const* tpl = template_();
    if (tpl) {
        awards_ = Morvik::create<GUIArenaBattleRatingAwardsWidget>(queueId_, getClientWidth());
        addWidget(awards_);
        if (window) {
            window->removeAllWindowButtons();
            window->addWindowButton(Morvik::translate("Подробнее"),
                                    [address = tpl->get<"infoUrl">()] {
                                        // The closure holds its own address value and neither the
                                        // template nor this panel, so a later push depends on
                                        // neither being alive.
                                        WindowsScreenPort::currentOrNone()->showWebWindow(
                                            Morvik::translate("Битва"), address, true, true);
                                    });
            buttonWindow_ = std::static_pointer_cast<GUIWidget>(window->shared_from_this());
        }
        std::shared_ptr<GUIBgBaseBlock> block;
        int const clientWidth = getClientWidth();
        // An instance template decides by its own minimum level alone: with a minLevel of 20,
        // level 19 gets the text and level 20 the block. The level groups count only when there is
        // no such template.
        if (auto const* instance = world.getInstanceTplById(tpl->get<"instanceTplId">())) {
            if (level >= instance->get<"minLevel">()) {
                block = Morvik::create<GUIBgInstanceBlock>(clientWidth, queueId_);
            } else {
                // The source text's "c" is Latin, as the translations are keyed.
                conditionText_->setString(
                    Morvik::format(Morvik::translate("Инстанс доступен c %s уровня"),
                                   Utils::itoa(instance->get<"minLevel">())));
            }
        } else {
            // The bounds start inverted so that the first group replaces both: a group 10-19 turns
            // 999 and 0 into 10 and 19.
            int low = 999;
            int high = 0;
            getMinMaxLevel(tpl, low, high);
            // A queue with a diceTplId gets a block whatever the player's level. Teams are then
            // checked before a minimum bid, so a queue with both gets the team block. The entry is
            // not null here, as template_ found tpl through it.
            if ((low <= level && level <= high) || tpl->get<"diceTplId">() != 0) {
                if (!GUIBgBaseBlock::getTeamsByQueueTplId(
                         world.user().getQueueById(queueId_)->get<"queueTplId">())
                         .empty())
                    block = Morvik::create<GUIBgTeamBlock>(clientWidth, queueId_);
                else if (tpl->get<"minBid">() != 0)
                    block = Morvik::create<GUIBgBidBlock>(clientWidth, queueId_);
                else
                    block = Morvik::create<GUIBgInstanceBlock>(clientWidth, queueId_);
            } else {
                conditionText_->setString(
                    Morvik::format(Morvik::translate("Сражение доступно c %s по %s уровень"),
                                   Utils::itoa(low), Utils::itoa(high)));
            }
        }
        hasBlock_ = block != nullptr;
        conditionText_->setIsVisible(!hasBlock_);
        if (block) {
            block_ = block;
            block_->init();
            addWidget(block_);
        } else {
            clearActionField();
        }
        // Hidden before the load starts, because the picture's event may show the label again.
        comingSoon_->setIsVisible(false);
        picture_->loadImage(tpl->get<"image">(), 0);
        description_->setText(tpl->get<"description">(), 0, false);
        // clearData has hidden the action text, so without force this call returns at once and no
        // countdown starts for this queue.
        updateActionField(hasBlock_ && !tpl->get<"notAvailableMobile">());
    }
    // goalTarget_ outlives clearData, so a target set while there was no block, or for an earlier
    // one, reaches the new block here.
    if (block_) block_->setHilight(goalTarget_);
    updateLayout();
}

// Widgets leave the column before their pointers are reset; otherwise the frame would keep showing
// them. The highlight target is deliberately not part of the reset.
void GUIArenaInfo::clearData() {
    description_->setText("", 0, false);
    picture_->loadImage("", 0);
    comingSoon_->setIsVisible(false);
    if (block_) {
        block_->clearData();
        removeWidget(block_);
        block_.reset();
    }
    conditionText_->setString("");
    if (awards_) {
        removeWidget(awards_);
        awards_.reset();
    }
    // The button opened the page of the queue shown; it goes with it.
    dropWindowButton_();
    clearActionField();
    queueId_ = 0;
    actionTimer_ = 0;
    hasBlock_ = false;
}

void GUIArenaInfo::setIsSigned(bool isSigned, int teamId) {
    if (hasBlock_ && block_) block_->setIsSigned(isSigned, teamId);
}

void GUIArenaInfo::updateQueue() {
    if (block_) block_->updateQueue();
}

void GUIArenaInfo::refreshStars() {
    if (awards_) awards_->refreshStars();
}

void GUIArenaInfo::setHilight(TargetObjectVO const& target) {
    goalTarget_ = target;
    if (block_) block_->setHilight(goalTarget_);
}

void GUIArenaInfo::applyHilight() {
    if (block_) block_->setHilight(goalTarget_);
}

// Without force it only refreshes a countdown already on show; force is what starts one. While
// time remains the text replaces the block, and at zero the block comes back.
void GUIArenaInfo::updateActionField(bool force) {
    if (!actionText_) return;
    if (!actionText_->getIsVisible() && !force) return;
    World& world = World::sharedInstance();
    UserQueue const* entry = world.user().getQueueById(queueId_);
    QueueTpl const* tpl = template_();
    if (tpl && tpl->get<"actionTimeBeforeStart">() > 0) {
        // The countdown runs to the moment joining opens, not to the start: a start at 1000 with
        // 300 before it counts down to 700. entry needs no check, since tpl was found through it.
        int const remaining = Gui::Arena::secondsUntil(entry->get<"startTime">() -
                                                       tpl->get<"actionTimeBeforeStart">());
        if (remaining > 0) {
            std::string const text =
                Morvik::format(Morvik::translate("Вы сможете встать в очередь через %s"),
                               Utils::secondsToStr(remaining, true, 2));
            if (actionText_->getString() != text) actionText_->setString(text);
            actionText_->setIsVisible(true);
            if (block_) block_->setIsVisible(false);
        } else {
            clearActionField();
            if (block_) block_->setIsVisible(true);
        }
        updateLayout();
        return;
    }
    clearActionField();
}

// Hiding the label also stops the periodic refresh, as clientUpdate looks at its visibility.
void GUIArenaInfo::clearActionField() {
    actionText_->setString("");
    actionText_->setIsVisible(false);
}

void GUIArenaInfo::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtPictureSet && sender == picture_.get()) {
        if (QueueTpl const* tpl = template_(); tpl && tpl->get<"notAvailableMobile">()) {
            // Placed when the event arrives, because the offset depends on the picture's width at
            // that time.
            comingSoon_->setPosition(picture_->getWidth() - int(XY(8)), int(XY(8)),
                                     AnchorRight | AnchorBottom);
            comingSoon_->setIsVisible(true);
        }
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIArenaInfo::clientUpdate(float dt) {
    if (actionText_->getIsVisible()) {
        actionTimer_ -= dt;
        // The timer restarts at a full 1.0 and drops the overshoot: with dt at 0.25 it reaches 0
        // on the fourth frame and refreshes on the fifth.
        if (actionTimer_ < 0) {
            actionTimer_ = 1.0;
            updateActionField(false);
        }
    }
    GUIFrame::clientUpdate(dt);
}
