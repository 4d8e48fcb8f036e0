#include "host/Script.h"

#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/DefaultButtons.h"
#include "modules/login/AuthenticationPage.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/UsersList.h"
#include "modules/login/UsersPage.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "world/World.h"

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

using Button = Gui::Default::Button::Detail::ButtonWithTextImplFrame;
using Row = Modules::Login::Page::Users::ItemFrame;
using ShardGroup = Modules::Login::Page::Users::ShardItemOrUserItemsFrame;
using RowButton = Modules::Login::Page::Users::RowButton;

// Shown when it and every node above it are.
bool shown(engine::Node const* node) {
    for (; node != nullptr; node = node->getParent())
        if (!node->getIsVisible()) return false;
    return true;
}

template <class T> T* findShown(engine::Node* node, auto const& accept) {
    if (node == nullptr || !node->getIsVisible()) return nullptr;
    if (auto* found = dynamic_cast<T*>(node); found && accept(*found)) return found;
    for (auto const& child : node->getChildren())
        if (T* found = findShown<T>(child.get(), accept)) return found;
    return nullptr;
}

Modules::Login::Frame* loginFrame() {
    std::shared_ptr<MainGUI> const gui = World::sharedInstance().gui();
    return gui ? findShown<Modules::Login::Frame>(gui.get(), [](auto const&) { return true; })
               : nullptr;
}

// A finger down and up at the widget's centre, through the director as the
// device's input would come.
void tap(GUIWidget& widget) {
    engine::Point const centre =
        widget.convertToWorldSpace({float(widget.getWidth()) / 2, float(widget.getHeight()) / 2});
    engine::Director& director = engine::Director::shared();
    engine::Point const inView{centre.x, director.getWinSize().height - centre.y};
    auto const finger = std::make_shared<engine::Touch>(1, inView);
    director.handleTouchesBegan({finger});
    director.handleTouchesEnded({finger});
}

constexpr long kTapInterval = 60;
constexpr int kMostTaps = 3;

bool guiStateAbove(int state) {
    std::shared_ptr<MainGUI> const gui = World::sharedInstance().gui();
    return gui && static_cast<int>(gui->getState()) > state;
}

bool busy(Modules::Login::Frame const& frame) {
    return frame.getGear() && frame.getGear()->getIsVisible();
}

Button* signInButton(Modules::Login::Page::Authentication::Frame& form) {
    std::string const title = Morvik::translate("Войти в игру");
    return findShown<Button>(&form, [&](Button const& button) {
        return button.getLabel() && button.getLabel()->getString() == title;
    });
}

std::shared_ptr<Modules::Login::Page::Authentication::Frame>
signInForm(Modules::Login::Frame* login) {
    if (login == nullptr || busy(*login)) return nullptr;
    auto const top = login->getTopPage();
    if (!top || !shown(top.get())) return nullptr;
    return std::dynamic_pointer_cast<Modules::Login::Page::Authentication::Frame>(top);
}

// The widget's centre in the frame's pixels, from the top left.
engine::Point centreInPixels(GUIWidget& widget) {
    engine::Point const centre =
        widget.convertToWorldSpace({float(widget.getWidth()) / 2, float(widget.getHeight()) / 2});
    engine::Size const points = engine::Director::shared().getWinSize();
    engine::Size const frame = engine::GLView::shared().getFrameSize();
    float const sx = points.width > 0 ? frame.width / points.width : 1;
    float const sy = points.height > 0 ? frame.height / points.height : 1;
    return {centre.x * sx, frame.height - centre.y * sy};
}

// The sign-in form shown and idle, its button and e-mail field there: where they are.
bool awaitSignIn(Modules::Login::Frame* login, long frame, double now) {
    auto const form = signInForm(login);
    if (!form || !form->getEmailTextEdit()) return false;
    Button* const button = signInButton(*form);
    if (button == nullptr || !shown(form->getEmailTextEdit().get())) return false;
    engine::Point const at = centreInPixels(*button);
    engine::Point const field = centreInPixels(*form->getEmailTextEdit());
    std::printf("morvik-host: frame %ld, the sign-in form is up, its button at %.0f %.0f, its "
                "e-mail field at %.0f %.0f, at %.0f ms\n",
                frame, at.x, at.y, field.x, field.y, now);
    std::fflush(stdout);
    return true;
}

} // namespace

double Script::now_() const {
    return clock_ ? clock_() : 0;
}

bool Script::parse(std::string const& text, std::string& error) {
    steps_.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string const item = text.substr(start, end - start);
        start = end + 1;
        if (item.empty()) continue;
        if (item == "login") {
            steps_.push_back({Step::Login});
        } else if (item == "enter") {
            steps_.push_back({Step::Enter});
        } else if (item == "quit") {
            steps_.push_back({Step::Quit});
        } else if (item == "await:login") {
            steps_.push_back({Step::AwaitLogin});
        } else if (item == "await:game") {
            steps_.push_back({Step::AwaitGame});
        } else if (item.rfind("wait:", 0) == 0) {
            char* tail = nullptr;
            long const frames = std::strtol(item.c_str() + 5, &tail, 10);
            if (tail == item.c_str() + 5 || *tail != '\0' || frames < 0) {
                error = item;
                return false;
            }
            steps_.push_back({Step::Wait, frames});
        } else {
            error = item;
            return false;
        }
    }
    next_ = 0;
    return true;
}

void Script::setCredentials(std::string email, std::string password) {
    email_ = std::move(email);
    password_ = std::move(password);
}

bool Script::step(long frame) {
    while (next_ < steps_.size()) {
        Step const& current = steps_[next_];
        if (current.kind == Step::Quit) return false;
        if (!run_(current, frame)) return true;
        ++next_;
        waitUntil_ = -1;
        lastTap_ = -1;
        lastOpen_ = -1;
        taps_ = 0;
    }
    return true;
}

bool Script::run_(Step const& step, long frame) {
    if (step.kind == Step::Wait) {
        if (waitUntil_ < 0) waitUntil_ = frame + step.frames;
        return frame >= waitUntil_;
    }
    if (step.kind == Step::AwaitGame) return guiStateAbove(3);
    Modules::Login::Frame* const login = loginFrame();
    if (step.kind == Step::AwaitLogin) return awaitSignIn(login, frame, now_());
    // The login screen has gone: the game is loading or playing.
    if (login == nullptr) return lastTap_ >= 0 || guiStateAbove(2);
    if (busy(*login)) return false;
    auto const top = login->getTopPage();
    if (!top || !shown(top.get())) return false;
    auto const users = std::dynamic_pointer_cast<Modules::Login::Page::Users::Frame>(top);
    auto const form = std::dynamic_pointer_cast<Modules::Login::Page::Authentication::Frame>(top);
    // A tap that did not take is tried again a little later, a few times.
    bool const mayTap = taps_ < kMostTaps && (lastTap_ < 0 || frame - lastTap_ >= kTapInterval);
    if (step.kind == Step::Login) {
        // The stored account signed in already, or this step's tap did.
        if (users) return true;
        if (!form || !mayTap || !form->getEmailTextEdit() || !form->getPasswordTextEdit())
            return false;
        Button* const signIn = signInButton(*form);
        if (signIn == nullptr) return false;
        form->getEmailTextEdit()->setString(email_);
        form->getPasswordTextEdit()->setString(password_);
        tap(*signIn);
        lastTap_ = frame;
        ++taps_;
        std::printf("morvik-host: frame %ld, the script signs in, at %.0f ms\n", frame, now_());
        return false;
    }
    if (!users) return lastTap_ >= 0 && !form;
    if (!users->getEnterButton() || !mayTap) return false;
    if (!shown(users->getEnterButton().get())) {
        // The first character; its shard's group opens first when it is closed.
        if (Row* const row = findShown<Row>(users.get(), [](Row const&) { return true; })) {
            tap(*row);
        } else if (ShardGroup* const group =
                       findShown<ShardGroup>(users.get(), [](ShardGroup const&) { return true; })) {
            RowButton* const header = findShown<RowButton>(group, [](RowButton const& button) {
                return dynamic_cast<Row const*>(&button) == nullptr;
            });
            if (header != nullptr && (lastOpen_ < 0 || frame - lastOpen_ >= kTapInterval)) {
                tap(*header);
                lastOpen_ = frame;
            }
        }
        return false;
    }
    tap(*users->getEnterButton());
    lastTap_ = frame;
    ++taps_;
    std::printf("morvik-host: frame %ld, the script enters the game, at %.0f ms\n", frame, now_());
    return false;
}

std::optional<std::string> signInEmailText() {
    Modules::Login::Frame* const login = loginFrame();
    if (login == nullptr) return std::nullopt;
    auto const top = login->getTopPage();
    auto const form = std::dynamic_pointer_cast<Modules::Login::Page::Authentication::Frame>(top);
    if (!form || !form->getEmailTextEdit()) return std::nullopt;
    return form->getEmailTextEdit()->getString();
}

} // namespace host
