/*
 * Runs a waiting popup whose showWithData decides, on each showing, whether a countdown and an
 * abort button accompany the gear. The loader passes title, end time and callback to its timer,
 * which refreshes its text from the frame update and, on expiry, hides the loader through the
 * screen port before running the callback. The button holds the same callback, so aborting and
 * running out of time report alike. Closing drops the button, and the next showing builds one
 * afresh.
 */
#include "gui/main/GUILoader.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "gui/core/GUIRoot.h"
#include "network/commands/GameCommands.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"

#include <cmath>

namespace {
constexpr char const* kFont = "static/data/font/normal_gradient.fnt";
}

void GUILoaderTimer::init_construct() {
    GUIFrame::init_construct();
    setFlag_(FlagOpen, false);
    setLayout(1, int(XY(10)));
    setLayoutAnchor(3);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    timeLabel_ = GUILabel::labelWithString("", kFont, 0, 1, false);
    titleLabel_ = GUILabel::labelWithString("", kFont, int(XY(900)), 1, false);
    // A column stacks from the bottom up: the title sits above the time.
    addWidget(timeLabel_);
    addWidget(titleLabel_);
}

void GUILoaderTimer::setTitle(std::string const& title, double endTime) {
    endTime_ = endTime;
    titleLabel_->setString(title);
    timeLabel_->setString("");
    updateLayout();
}

void GUILoaderTimer::clientUpdate(float dt) {
    if (getIsVisible()) {
        tick_ -= dt;
        if (tick_ <= 0) {
            // Cut to whole seconds: 3.7 s left shows 3, while 0.9 s becomes 0 and counts as
            // expired. An end time already past also lands in the expiry branch.
            double const left = std::trunc(endTime_ - Morvik::Network::Default::getTime());
            if (left >= 1) {
                timeLabel_->setString("(" + std::to_string(static_cast<long long>(left)) + " " +
                                      Morvik::translate("сек.") + ")");
            } else {
                if (timeOut_) {
                    if (auto screen = ScreenPort::current()) screen->hideLoader();
                    // Moved out and cleared before the call, so the callback runs once and may set
                    // a new one without it being wiped here afterwards.
                    auto callback = std::move(timeOut_);
                    timeOut_ = nullptr;
                    callback();
                }
                timeLabel_->setString("(" + Morvik::translate("еще чуть-чуть") + ")");
            }
            updateLayout();
            // Set afresh rather than increased by 1, so a long frame causes one refresh and no
            // burst of catching up.
            tick_ = 1;
        }
    }
    GUIFrame::clientUpdate(dt);
}

GUILoader::GUILoader(std::string const& moduleName) {
    setModuleName(moduleName);
}

void GUILoader::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(1, int(XY(8)));
    setIsMoveTopSelected(true);
    gear_ = GUISimpleGear::simpleGear(180);
    timer_ = GUILoaderTimer::loaderTimer();
    addWidget(gear_, 1, 0);
    addWidget(timer_, 2, 1);
}

void GUILoader::showWithData(std::string const& title, double endTime, bool abortable,
                             std::function<void()> const& callback) {
    // Closing first lets onClose remove the old abort button, which would otherwise keep the
    // callback of the earlier showing.
    if (isOpen()) close();
    hasTitle_ = !title.empty();
    if (abortable && !abortButton_) {
        abortButton_ = makeFrameButton(Morvik::translate("Прервать"), "Green");
        // The name and the callback are copied into the action, which therefore does not use the
        // loader itself.
        std::string const module = getModuleName();
        abortButton_->setPushAction([module, callback] {
            // Closed before the server answers: the player asked to stop.
            Morvik::Network::Default::Request::cmdInterruptAction();
            scheduleCloseModule(module);
            if (callback) callback();
        });
        addWidget(abortButton_, 3, 2);
        setIsTransparent(false);
    } else {
        setIsTransparent(true);
    }
    timer_->setIsVisible(hasTitle_);
    // Without a title the timer is invisible and its countdown stands still, so a callback left
    // from before is not run.
    if (hasTitle_) {
        timer_->setTitle(title, endTime);
        timer_->setTimeOutFunc(callback);
    }
    updateLayout();
    open();
}

void GUILoader::onClose() {
    GUIFrame::onClose();
    if (abortButton_) {
        removeWidget(abortButton_);
        abortButton_.reset();
    }
}

void GUILoader::visit() {
    if (hasTitle_ && getIsVisible() && !getIsHidden()) {
        auto root = GUIRoot::current();
        if (GUIFrame* gui = root ? root->rootFrame() : nullptr) {
            // The shared dimming at a quarter of the opening effect.
            float const alpha = isOpen() ? 0.7f * 0.75f : 0.7f * 0.25f;
            // The blend function is shared GL state, so it is put back before the widgets are
            // drawn over the dimming.
            engine::BlendFunc const saved = engine::GLState::getBlendFunc();
            engine::GLState::blendFunc(engine::kBlendAlpha);
            engine::DrawPrimitives::setDrawColor4F(0, 0, 0, alpha);
            engine::DrawPrimitives::drawSolidRect(
                {-1, -1}, {float(gui->getWidth() + 1), float(gui->getHeight() + 1)});
            engine::GLState::blendFunc(saved);
        }
    }
    GUIFrame::visit();
}
