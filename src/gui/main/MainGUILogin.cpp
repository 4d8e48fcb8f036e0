// The login states of the main GUI: the loading frame over the logo (state
// 1) and over the promo video (3), and the login screen (2), both made
// through LoginScreenPort. The login screen leaves the display with its
// state but is kept, so that it still answers the loading's failures and
// network errors and is shown again by a later login state; the return to
// state 0 drops it, so that the next one is made with the guest flag set
// meanwhile.
#include "gui/main/MainGUI.h"

#include "network/shards/CrossShard.h"

void MainGUI::updateLoginWidgets_(State state) {
    if (loadFrame_) {
        removeWidget(loadFrame_.get(), false);
        loadFrame_.reset();
    }
    if (loginFrame_ && state != StateLogin)
        if (auto frame = loginFrame_->getFrame(); frame && frame->getParentFrame() == this)
            removeWidget(frame.get(), false);
    if (state == StateNone) loginFrame_.reset();

    if (state == StateLoadLogin || state == StateLoading) {
        loadFrame_ = LoginScreenPort::makeLoadFrame(state == StateLoadLogin);
        if (loadFrame_) addWidget(loadFrame_);
    }
    if (state == StateLogin) {
        if (CrossShard::sharedInstance().getAmf()) {
            doSetStateToLoginRoutine_();
        } else {
            std::weak_ptr<GUIWidget> self = this_widget();
            CrossShard::sharedInstance().reload([self] {
                auto gui = std::dynamic_pointer_cast<MainGUI>(self.lock());
                if (gui && gui->getState() == StateLogin) gui->doSetStateToLoginRoutine_();
            });
        }
    }
}

void MainGUI::doSetStateToLoginRoutine_() {
    bool const made = !loginFrame_;
    if (made) loginFrame_ = LoginScreenPort::makeLoginFrame(guestNeedRegistration_);
    if (!loginFrame_) return;
    auto frame = loginFrame_->getFrame();
    if (frame && frame->getParentFrame() != this) addWidget(frame, 0, 0);
    if (made) loginFrame_->setupWidgets();
}
