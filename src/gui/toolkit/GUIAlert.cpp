// GUIAlert: the message box. GL thread only.
#include "gui/toolkit/GUIAlert.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "network/game/ConnectionKeeper.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"

#include <vector>

namespace {

int units(float length) {
    return int(XY(length));
}

// A case-sensitive substring search: "Request error: 5" matches the phrase "Request error". An
// empty phrase would match any text.
bool containsAny(std::string const& text, std::vector<std::string> const& phrases) {
    for (std::string const& phrase : phrases)
        if (text.find(phrase) != std::string::npos) return true;
    return false;
}

// Texts that are never shown, and those that stand for a lost authorisation.
std::vector<std::string> const& droppedTexts() {
    static std::vector<std::string> const texts{"Request error", "Undefined error message"};
    return texts;
}
std::vector<std::string> const& authorisationTexts() {
    static std::vector<std::string> const texts{"Unauthorized request", "Unhandled message",
                                                "Unhandled request"};
    return texts;
}

using PressAdapter = Gui::Button::ActionAdapter::Widget<GUIFrame>;

} // namespace

std::shared_ptr<GUIAlert> GUIAlert::alertWindow() {
    return Morvik::create<GUIAlert>();
}

GUIAlert::GUIAlert() : GUIWindow2("alertWindow", WithTitle, 0) {}

GUIAlert::~GUIAlert() = default;

void GUIAlert::init_construct() {
    // The base is set up first, so the settings below are applied to it and not overwritten by it.
    GUIWindow2::init_construct();
    setWidth(units(720));
    setLayout(LayoutColumn, units(20));
    setIsAutoHeight(true);
    setIsModal(true);
    setIsForeground(true);
}

// Drops, rewrites or shows the message. A dropped one leaves an open box untouched; a lost
// authorisation replaces title, text and buttons but keeps the caller's close function.
void GUIAlert::openAlertWindow(std::string const& title, std::string const& text,
                               std::list<GUIAlertButtonWithTag> const& buttons, bool isPriority,
                               bool isClossable, std::function<void()> const& onCloseFunction) {
    if (containsAny(text, droppedTexts())) return;
    std::string shownTitle = title, shownText = text;
    std::list<GUIAlertButtonWithTag> shownButtons = buttons;
    if (containsAny(text, authorisationTexts())) {
        shownTitle = Morvik::translate("Информация");
        shownText = Morvik::translate("Ошибка авторизации пользователя, необходимо "
                                      "восстановить соединение. Нажмите восстановить.");
        shownButtons = {
            GUIAlertButtonWithTag(Morvik::translate("Восстановить"), "Green", kReconnectTag)};
        Detail::addReconnectButtonUsingTcpOrHttp(shownButtons);
        isPriority = true;
        isClossable = true;
    }
    // An open priority box is not replaced, not even by another priority message. The new request
    // is discarded, not queued, and its close function is not stored.
    if (isPriority_ && isOpen()) return;

    // The previous message may have widened the window for its buttons, so the standard width is
    // restored.
    setWidth(units(720));
    // Has to come before the new values are stored, because onClose empties the frames and
    // onCloseFunction_.
    close();
    isPriority_ = isPriority;
    isClossable_ = isClossable;
    onCloseFunction_ = onCloseFunction;
    // The close button is hidden when a priority box has buttons but no close function. An
    // authorisation message opened without one therefore has to be answered by a button.
    setIsCloseButton(!(isPriority_ && !shownButtons.empty() && !onCloseFunction_));
    setTitle(shownTitle, 1);
    if (buttonsFrame_) removeWidget(buttonsFrame_);
    if (textFrame_) removeWidget(textFrame_);
    buttonsFrame_.reset();
    textFrame_.reset();

    // The buttons are built before the text, because they may widen the window and the text has to
    // wrap to the final width.
    if (!shownButtons.empty()) {
        buttonsFrame_ = GUIFrame::frameAuto();
        for (GUIAlertButtonWithTag const& description : shownButtons)
            buttonsFrame_->addWidget(makeButton_(description));
        buttonsFrame_->setLayout(LayoutRow, units(20));
        int const m = units(10);
        buttonsFrame_->setClientMargin(m, m, m, m);
        addWidget(buttonsFrame_);
        // If the client width is 700 and the buttons need 820, auto width is switched on to let
        // the window grow to them, then off to hold that width for the text.
        if (getClientWidth() < buttonsFrame_->getWidth()) {
            setIsAutoWidth(true);
            setIsAutoWidth(false);
        }
    }

    if (!shownText.empty()) {
        textFrame_ = GUIFrame::frame();
        textFrame_->setWidth(getClientWidth());
        int const m = units(10);
        textFrame_->setClientMargin(m, m, m, m);
        textFrame_->setLayout(LayoutColumn, 0);
        textFrame_->setIsAutoHeight(true);
        auto view = GUICustomRichTextView::customRichText({float(textFrame_->getClientWidth()), 0});
        TextDecoration look = view->currentDecoration();
        look.color = Gui::Default::Color("title");
        look.align = 2;
        // Pushed before setText, so that the text is laid out with this colour and alignment.
        view->pushDecoration(look);
        view->setText(shownText, 0, false);
        textFrame_->addWidget(view);
        // A minimum height: a text frame of 250 units is raised to 400, while one of 520 keeps its
        // automatic height.
        if (textFrame_->getHeight() < units(400)) {
            textFrame_->setIsAutoHeight(false);
            textFrame_->setHeight(units(400));
        }
        addWidget(textFrame_);
    }

    checkPosition();
    open();
}

// Makes one of three widgets: a checkbox if there is a check function, a button with its own press
// action, or a button that reports its tag. A check function wins over a press action.
std::shared_ptr<GUIWidget> GUIAlert::makeButton_(GUIAlertButtonWithTag const& description) {
    if (auto const& check = description.getCheckFunction()) {
        auto box = Gui::Default::Button::createThinCheckboxFrame(description.getTitle());
        box->setIsChecked(description.getIsChecked());
        // The box stores this action, so a shared pointer in it would form a cycle and the box
        // would never be freed.
        std::weak_ptr<Gui::Default::Button::Detail::CheckboxFrame> weak = box;
        box->setAction([weak, check] {
            auto held = weak.lock();
            if (!held) return;
            // Flipped before the callback, which therefore receives the new state.
            held->setIsChecked(!held->getIsChecked());
            check(held->getIsChecked());
        });
        return box;
    }
    bool const red = description.getColor() == "Red";
    TextDecoration look;
    look.setFontFace(red ? "static/data/font/small_gradient.fnt" : "static/data/font/normal.fnt");
    if (!red) look.color = Gui::Default::Color("title");
    look.align = 2;
    auto caption = GUICustomRichTextView::customRichText({0, 0});
    caption->setIsAutoWidth(true);
    caption->pushDecoration(look);
    caption->setText(description.getTitle(), 0, false);
    // Gives short captions a common minimum width, so their buttons do not shrink to the text.
    if (caption->getWidth() < units(200)) caption->setWidth(units(200));
    auto button = makeFrameButton(caption, description.getColor());

    if (auto const& press = description.getOnPress()) {
        auto adapter = Morvik::create<PressAdapter>();
        adapter->setLayout(LayoutColumn, 0);
        adapter->setIsAutoWidth(true);
        adapter->setIsAutoHeight(true);
        adapter->addWidget(button);
        boost::optional<bool> const closable = description.getIsClossableOptional();
        std::weak_ptr<engine::Node> self = weak_from_this();
        adapter->setAction([this, self, press, closable] {
            press();
            // press() may have destroyed the alert, so the weak pointer is tested before any
            // member is read.
            if (!self.lock()) return;
            // The button's own setting wins over the box's: false keeps the box open even if
            // isClossable_ is true. An unset one falls back to isClossable_.
            if (closable ? *closable : isClossable_) close();
        });
        return adapter;
    }
    button->setDelegate(this, description.getTag());
    return button;
}

void GUIAlert::callOnCloseFunction() {
    // Handed to the dispatcher instead of being called in place; an empty function posts nothing.
    if (onCloseFunction_)
        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(onCloseFunction_);
}

void GUIAlert::checkPosition() {
    auto root = GUIRoot::current();
    GUIFrame* gui = root ? root->rootFrame() : nullptr;
    if (!gui) return;
    // The anchor makes this point the window's centre: a root of 1920 by 1080 gives 960, 540.
    // Without a root frame the position stays as it was.
    setPosition(gui->getWidth() / 2, gui->getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIAlert::onWidgetAction(GUIWidget*, int eventId, int evt, WidgetParam param) {
    // Turns a button's push into an action event from the alert itself, so the delegate sees the
    // alert as sender, not the button. It does not close the box.
    if (evt == EvtWidgetPush && delegate_)
        delegate_->addWidgetAction(this_widget(), eventId, EvtWidgetAction, param);
}

void GUIAlert::onClose() {
    GUIWindow2::onClose();
    setTitle("", 1);
    if (buttonsFrame_) removeWidget(buttonsFrame_);
    if (textFrame_) removeWidget(textFrame_);
    buttonsFrame_.reset();
    textFrame_.reset();
    // Cleared so that the next message does not inherit it; callOnCloseFunction has nothing to
    // post after this point.
    onCloseFunction_ = nullptr;
}

void GUIAlert::visit() {
    if (!getIsVisible() || getIsHidden()) return;
    // The shade is drawn before the window, which then lies on top of it.
    Detail::visitWithEffect(this, getEffectTime());
    GUIWindow2::visit();
}

void Detail::visitWithEffect(GUIFrame* window, float effectTime) {
    auto root = GUIRoot::current();
    GUIFrame* gui = root ? root->rootFrame() : nullptr;
    if (!window || !gui) return;
    float alpha = 0.7f;
    if (effectTime > 0) {
        float const share = effectTime / GUIFrame::kEffectTime;
        // With a quarter of the effect time left, the share is 0.25: an opening window has a shade
        // of 0.525 and a closing one 0.175. At zero the shade stays at 0.7.
        alpha = window->isOpen() ? 0.7f * (1 - share) : 0.7f * share;
    }
    // The blend function is global GL state, so it is put back afterwards for whatever is drawn
    // next.
    engine::BlendFunc const saved = engine::GLState::getBlendFunc();
    engine::GLState::blendFunc(engine::kBlendAlpha);
    engine::DrawPrimitives::setDrawColor4F(0, 0, 0, alpha);
    engine::DrawPrimitives::drawSolidRect(
        {-1, -1}, {float(gui->getWidth() + 1), float(gui->getHeight() + 1)});
    engine::GLState::blendFunc(saved);
}
