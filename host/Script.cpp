/*
 * Turns a comma-separated text into a queue of steps and plays it against the live screens, a
 * little at each frame. parse() fills the queue, step() is called with a growing frame number, and
 * run_() passes the current step to its handler, which looks at the screen, taps if it may, and
 * returns true once the outcome shows. A handler starts afresh at each call, so its progress lives
 * in shared fields such as lastTap_, taps_, lastOpen_ and closing_, which step() resets between
 * steps. The static queries and signInEmailText() read the screen without touching that state.
 */
#include "host/Script.h"

#include "host/ScriptWidgets.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/text/Translate.h"
#include "area/GUIArea.h"
#include "area/links/GUIAreaLinks.h"
#include "area/links/GUILinkButton.h"
#include "area/map/AreaMap.h"
#include "area/objects/BotObject2.h"
#include "area/scene/AreaSeaFight.h"
#include "area/scene/GUIMainArea.h"
#include "area/scene/seafight/SeaFightObjects.h"
#include "battle/sea/SeaFightModel.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "fight/gui/location/GUIBotPanel.h"
#include "fight/gui/results/GUIFightResults.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/hud/GUIBottomPanel.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/ships/GUIAmmoPanel.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ChatRecords.h"
#include "modules/login/AuthenticationPage.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/UsersList.h"
#include "modules/login/UsersPage.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "templates/ShipTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace host {

using namespace widgets;

namespace {

using Button = Gui::Default::Button::Detail::ButtonWithTextImplFrame;
using Row = Modules::Login::Page::Users::ItemFrame;
using ShardGroup = Modules::Login::Page::Users::ShardItemOrUserItemsFrame;
using RowButton = Modules::Login::Page::Users::RowButton;
using Monster = BotObject2;

Modules::Login::Frame* loginFrame() {
    return findOnScreen<Modules::Login::Frame>(any);
}

// Intervals are counted in frames, not milliseconds. This one is the least gap between two taps of
// a step, giving the screen time to answer before a tap is repeated.
constexpr long kTapInterval = 60;
// The shorter gap between two strikes in fight_(), and also the time a sent chat line stays in
// view before chat_() closes the panel.
constexpr long kAttackInterval = 45;
// The tap budget of a step that asks mayTap_(); monster_() allows itself twice as many.
constexpr int kMostTaps = 3;
// How long a window that was opened is looked at.
constexpr long kLookFrames = 30;

// The login frame counts as busy while its gear is visible, and the steps then neither type nor
// tap. A frame without a gear counts as idle.
bool busy(Modules::Login::Frame const& frame) {
    return frame.getGear() && frame.getGear()->getIsVisible();
}

// The button is told apart by its caption, which must equal the translated title exactly. If the
// form's caption changes, this returns null and the login step keeps waiting without a tap.
Button* signInButton(Modules::Login::Page::Authentication::Frame& form) {
    std::string const title = Morvik::translate("Войти в игру");
    return findShown<Button>(&form, [&](Button const& button) {
        return button.getLabel() && button.getLabel()->getString() == title;
    });
}

// Null means "not now": no login frame, a busy one, a top page that is not shown, or another page
// on top, such as the list of users. Callers just look again at the next frame.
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
    // World points count y from the bottom and may differ in scale from the frame's pixels, so the
    // point is scaled and then y is flipped. With 400x300 points on an 800x600 frame, a centre at
    // 100, 50 becomes 200, 500. A zero size in points falls back to a scale of 1 instead of
    // dividing by zero.
    engine::Size const points = engine::Director::shared().getWinSize();
    engine::Size const frame = engine::GLView::shared().getFrameSize();
    float const sx = points.width > 0 ? frame.width / points.width : 1;
    float const sy = points.height > 0 ? frame.height / points.height : 1;
    return {centre.x * sx, frame.height - centre.y * sy};
}

// The sign-in form shown and idle, its button and e-mail field there: where they are.
bool awaitSignIn(Modules::Login::Frame* login, long frame, double now) {
    // Until everything is in place this returns false without printing. The first true ends the
    // step, so the line is printed once per await step.
    auto const form = signInForm(login);
    if (!form || !form->getEmailTextEdit()) return false;
    Button* const button = signInButton(*form);
    if (button == nullptr || !shown(form->getEmailTextEdit().get())) return false;
    engine::Point const at = centreInPixels(*button);
    engine::Point const field = centreInPixels(*form->getEmailTextEdit());
    std::printf("morvik-host: frame %ld, the sign-in form is up, its button at %.0f %.0f, its "
                "e-mail field at %.0f %.0f, at %.0f ms\n",
                frame, at.x, at.y, field.x, field.y, now);
    // Output to a pipe or a file is buffered, so without the flush a program reading these lines
    // would see them late.
    std::fflush(stdout);
    return true;
}

} // namespace

// Without a clock the printed times read 0 ms; nothing in the steps' pacing depends on it, since
// that counts frames.
double Script::now_() const {
    return clock_ ? clock_() : 0;
}

// Splits the text at commas and stops at the first item it does not know, which it hands back in
// `error`. Empty items are skipped, so "login,,enter," gives two steps and an empty text gives
// none.
bool Script::parse(std::string const& text, std::string& error) {
    // The steps that take no argument; an item must match a name here in full.
    static std::pair<char const*, Step::Kind> const kNames[] = {
        {"login", Step::Login},     {"enter", Step::Enter},     {"bag", Step::Bag},
        {"close", Step::Close},     {"monster", Step::Monster}, {"fight", Step::Fight},
        {"results", Step::Results}, {"sea", Step::Sea},         {"clan", Step::Clan},
        {"quit", Step::Quit},       {"bank", Step::Bank},       {"farm", Step::Farm},
        {"quest", Step::Quest},     {"store", Step::Store}};
    steps_.clear();
    std::size_t start = 0;
    // The last item has no comma after it: its end is the text's size, and start then moves one
    // past that, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string const item = text.substr(start, end - start);
        start = end + 1;
        if (item.empty()) continue;
        auto const named = std::find_if(std::begin(kNames), std::end(kNames),
                                        [&](auto const& name) { return item == name.first; });
        if (named != std::end(kNames)) {
            steps_.push_back({named->second, 0, {}});
        } else if (isTourAStep(item)) {
            // One kind covers several names here, so the item itself is kept as the step's text.
            // This check comes before isTourStep(), so it wins a name both would accept.
            steps_.push_back({Step::TourA, 0, item});
        } else if (isTourStep(item)) {
            steps_.push_back({Step::Tour, 0, item});
        } else if (item.rfind("shot:", 0) == 0 && item.size() > 5 &&
                   item.find_first_of("/\\.", 5) == std::string::npos) {
            // The name becomes the shot's name, so it may not be empty or hold a slash, a
            // backslash or a dot. "shot:" and "shot:a.b" fail this test and end up as unknown
            // items.
            steps_.push_back({Step::Shot, 0, item.substr(5)});
        } else if (item == "await:login") {
            steps_.push_back({Step::AwaitLogin, 0, {}});
        } else if (item == "await:game") {
            steps_.push_back({Step::AwaitGame, 0, {}});
        } else if (item.rfind("chat:", 0) == 0 && item.size() > 5) {
            // The chat text cannot hold a comma, since the split has come first: "chat:hi,all"
            // yields the line "hi" and a separate item "all".
            steps_.push_back({Step::Chat, 0, item.substr(5)});
        } else if (item.rfind("wait:", 0) == 0) {
            char* tail = nullptr;
            long const frames = std::strtol(item.c_str() + 5, &tail, 10);
            // Refuses an item without digits, with anything after them, or below zero: "wait:",
            // "wait:9x" and "wait:-1" are errors, while "wait:0" is accepted and passes at once.
            if (tail == item.c_str() + 5 || *tail != '\0' || frames < 0) {
                error = item;
                return false;
            }
            steps_.push_back({Step::Wait, frames, {}});
        } else {
            error = item;
            return false;
        }
    }
    next_ = 0;
    return true;
}

// login_() reads these when it fills the form, so they must be set before the login step gets that
// far; until then both are empty.
void Script::setCredentials(std::string email, std::string password) {
    email_ = std::move(email);
    password_ = std::move(password);
}

// Runs as many steps as finish at this frame, then stops at the first that has to wait. With
// "shot:a,wait:2" at frame 100 the shot is taken and the wait begins in the same call, ending at
// frame 102. True is also returned when the queue is used up, which finished() tells apart.
bool Script::step(long frame) {
    while (next_ < steps_.size()) {
        Step const& current = steps_[next_];
        // The quit step is not passed over, so later calls return false as well.
        if (current.kind == Step::Quit) return false;
        if (!run_(current, frame)) return true;
        ++next_;
        // The handlers share these fields and read -1, 0 or empty as "not begun yet". A value left
        // from the step before would make the next one believe it had already tapped or opened
        // something, so a new progress field needs its reset here. shot_ is left alone because it
        // holds for the whole run.
        waitUntil_ = -1;
        lastTap_ = -1;
        lastOpen_ = -1;
        taps_ = 0;
        closing_.clear();
        seaArea_ = 0;
        aimed_ = false;
        phase_ = 0;
        noted_ = 0;
        tourStage_ = 0;
        tourMark_ = 0;
        bagBefore_ = 0;
    }
    return true;
}

// The first tap may come at once, the next ones after the interval, up to the budget: taps at
// frames 100, 160 and 220, then no more. A step whose budget is spent does not fail; it goes on
// waiting for its outcome.
bool Script::mayTap_(long frame) const {
    return taps_ < kMostTaps && (lastTap_ < 0 || frame - lastTap_ >= kTapInterval);
}

// A name already taken is passed over silently, and the step that asked for it still completes.
// Without a shooter nothing is recorded as shot.
void Script::look_(std::string const& name) {
    if (!shooter_ || std::find(shot_.begin(), shot_.end(), name) != shot_.end()) return;
    shot_.push_back(name);
    shooter_(name);
}

// Only keeps the books and prints; the caller has made the tap itself. Leaving this call out after
// a tap frees that tap from both the interval and the budget, which some handlers do on purpose.
void Script::tapped_(long frame, char const* what) {
    lastTap_ = frame;
    ++taps_;
    std::printf("morvik-host: frame %ld, the script %s, at %.0f ms\n", frame, what, now_());
    std::fflush(stdout);
}

// True means the step is done. On false the same step is passed in again at the next frame, so a
// handler must be able to pick up from the screen and the shared fields.
bool Script::run_(Step const& step, long frame) {
    switch (step.kind) {
    case Step::Wait:
        // The end is fixed at the first look, so the count starts when the step is reached and not
        // when the script was parsed.
        if (waitUntil_ < 0) waitUntil_ = frame + step.frames;
        return frame >= waitUntil_;
    case Step::Shot:
        look_(step.text);
        return true;
    case Step::AwaitGame:
        // Both the location (state 4) and the fight screen (state 5) satisfy this.
        return guiState() > 3;
    case Step::AwaitLogin:
        return awaitSignIn(loginFrame(), frame, now_());
    case Step::Login:
    case Step::Enter:
        return login_(step, frame);
    case Step::Bag:
        return bag_(frame);
    case Step::Close:
        return close_(frame);
    case Step::Chat:
        return chat_(step, frame);
    case Step::Monster:
        return monster_(frame);
    case Step::Fight:
        return fight_(frame);
    case Step::Results:
        return results_(frame);
    case Step::Sea:
        return sea_(frame);
    case Step::Farm:
        return farm_(frame);
    case Step::Store:
        return store_(frame);
    case Step::Tour:
        return tour_(step, frame);
    case Step::TourA:
        return tourA_(step, frame);
    case Step::Clan:
        return clan_(frame);
    case Step::Bank:
        return bank_(frame);
    case Step::Quest:
        return quest_(frame);
    // step() returns before calling this for a quit step, so the case is here only to complete the
    // switch.
    case Step::Quit:
        break;
    }
    return false;
}

// Serves both the login and the enter step, which differ in the page they expect on top: the
// sign-in form for one, the users page for the other. Each is finished when the page it acts on
// has given way to what follows.
bool Script::login_(Step const& step, long frame) {
    Modules::Login::Frame* const login = loginFrame();
    // The login screen has gone: the game is loading or playing.
    if (login == nullptr) return lastTap_ >= 0 || guiState() > 2;
    if (busy(*login)) return false;
    auto const top = login->getTopPage();
    if (!top || !shown(top.get())) return false;
    auto const users = std::dynamic_pointer_cast<Modules::Login::Page::Users::Frame>(top);
    auto const form = std::dynamic_pointer_cast<Modules::Login::Page::Authentication::Frame>(top);
    // A tap that did not take is tried again a little later, a few times.
    bool const mayTap = mayTap_(frame);
    if (step.kind == Step::Login) {
        // The stored account signed in already, or this step's tap did.
        if (users) return true;
        // All the parts are checked before typing, so the form is filled only at a frame where the
        // tap may follow. A retry writes both fields again.
        if (!form || !mayTap || !form->getEmailTextEdit() || !form->getPasswordTextEdit())
            return false;
        Button* const signIn = signInButton(*form);
        if (signIn == nullptr) return false;
        form->getEmailTextEdit()->setString(email_);
        form->getPasswordTextEdit()->setString(password_);
        tap(*signIn);
        tapped_(frame, "signs in");
        return false;
    }
    // Before the tap a missing users page means it is not up yet. After it, any other page counts
    // as having entered, except the sign-in form.
    if (!users) return lastTap_ >= 0 && !form;
    if (!users->getEnterButton() || !mayTap) return false;
    // The enter button stays hidden until a character is picked. Neither tap below goes through
    // tapped_(), so picking one leaves the enter button its whole budget.
    if (!shown(users->getEnterButton().get())) {
        // The first character; its shard's group opens first when it is closed.
        if (Row* const row = findShown<Row>(users.get(), any)) {
            tap(*row);
        } else if (ShardGroup* const group = findShown<ShardGroup>(users.get(), any)) {
            // A group's header and its character rows are both found as RowButton; the one that is
            // not a Row is the header. Its taps are spaced by lastOpen_, since a second tap too
            // soon could fold the group again.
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
    tapped_(frame, "enters the game");
    return false;
}

// No value means the form is not there, while an empty string means its field is empty. Unlike
// signInForm(), this also answers while the login frame is busy.
std::optional<std::string> signInEmailText() {
    Modules::Login::Frame* const login = loginFrame();
    if (login == nullptr) return std::nullopt;
    auto const top = login->getTopPage();
    auto const form = std::dynamic_pointer_cast<Modules::Login::Page::Authentication::Frame>(top);
    if (!form || !form->getEmailTextEdit()) return std::nullopt;
    return form->getEmailTextEdit()->getString();
}

bool Script::bag_(long frame) {
    // Open, and drawn for a moment: a player looks into it.
    if (moduleOpen("bag")) {
        // Marks the first frame the bag is seen open, whoever opened it. A bag that was open
        // already is looked at for the same time and needs no tap.
        if (lastOpen_ < 0) lastOpen_ = frame;
        return frame - lastOpen_ >= kLookFrames;
    }
    if (guiState() != 4 || !mayTap_(frame)) return false;
    auto* const avatar = findOnScreen<GUIWidget>(
        [](GUIWidget const& widget) { return widget.getModuleName() == "button_bag"; });
    if (avatar == nullptr) return false;
    tap(*avatar);
    tapped_(frame, "opens the bag");
    return false;
}

bool Script::close_(long frame) {
    // The module to close is chosen once, before the first tap. Asking topModule() again at each
    // frame would turn to the window underneath as soon as the first had gone, and close that too.
    if (lastTap_ < 0 && closing_.empty()) {
        closing_ = topModule();
        // Only the chat panel is up: no window to close.
        if (closing_.empty() || closing_ == "chat") return true;
    }
    // It does not matter what closed the window; the step is done when the module is no longer
    // open.
    if (!moduleOpen(closing_)) return true;
    if (!mayTap_(frame)) return false;
    auto* const window = findOnScreen<GUIWindow2>(
        [&](GUIWindow2 const& shownWindow) { return shownWindow.getModuleName() == closing_; });
    if (window == nullptr || !window->getCloseButton() || !shown(window->getCloseButton().get()))
        return false;
    tap(*window->getCloseButton());
    tapped_(frame, "closes the window on top");
    return false;
}

// Goes through up to three stages over several frames: open the chat, send the line, close the
// chat. The closing stage is told by closing_ being set.
bool Script::chat_(Step const& step, long frame) {
    auto* const panel = findOnScreen<GUIChatPanel>(any);
    auto* const bottom = findOnScreen<GUIBottomPanel>(any);
    bool const open = panel != nullptr && panel->isOpen() && panel->getChatEdit() &&
                      shown(panel->getChatEdit().get());
    // The bottom panel's chat button opens the chat, and closes it again
    // once the line is sent when this step opened it.
    auto pushChatButton = [&](char const* what) {
        if (guiState() != 4 || !mayTap_(frame) || bottom == nullptr || !bottom->getChatButton() ||
            !shown(bottom->getChatButton().get()))
            return;
        tap(*bottom->getChatButton());
        tapped_(frame, what);
    };
    // A name in closing_ means the line has been sent. This test must stay ahead of the sending
    // code, or the same line would go out at each frame until the panel closed.
    if (!closing_.empty()) {
        if (!open) return true;
        pushChatButton("closes the chat");
        return false;
    }
    if (!open) {
        pushChatButton("opens the chat");
        return false;
    }
    // The text is typed into the field and the keyboard's enter sends it.
    GUITextEdit& edit = *panel->getChatEdit();
    edit.setString(step.text);
    // The field's enter handler is called directly, with the text already in place, so no key
    // event is needed.
    panel->onTextEditKeyboardEnter(&edit);
    std::printf("morvik-host: frame %ld, the script sends a chat line, at %.0f ms\n", frame,
                now_());
    // No tap so far means the chat was open before this step, so it is left open.
    if (lastTap_ < 0) return true;
    closing_ = "chat";
    // Sets the last tap back so that the closing tap comes 45 frames from now instead of 60: sent
    // at frame 200, the mark is 185 and 185 + 60 is 245. The budget starts over for the closing
    // taps.
    lastTap_ = frame - kTapInterval + kAttackInterval;
    taps_ = 0;
    return false;
}

bool Script::monster_(long frame) {
    // A fight counts only after this step has tapped something; one already on screen at the start
    // does not end it.
    if (guiState() == 5) return lastTap_ >= 0;
    if (lastTap_ >= 0 && frame - lastTap_ < kTapInterval) return false;
    // The monster's panel is up: attack.
    if (auto* panel =
            findOnScreen<GUIBotPanel>([](GUIBotPanel const& bot) { return openAndShown(bot); });
        panel && panel->getAttackButton() && shown(panel->getAttackButton().get())) {
        tap(*panel->getAttackButton());
        tapped_(frame, "attacks the monster");
        return false;
    }
    // The cap stands after the panel check, so a panel that opens on the sixth tap can still be
    // used to attack.
    if (taps_ >= 2 * kMostTaps) return false;
    // A monster on the map: a tap where its figure is.
    std::shared_ptr<MainGUI> const gui = mainGui();
    auto const area = gui ? std::dynamic_pointer_cast<GUIArea>(gui->getMainArea()) : nullptr;
    AreaMap* const map = area ? area->getAreaMapPtr().get() : nullptr;
    if (map == nullptr) return false;
    Monster* monster = nullptr;
    // The loop has no early exit, so the last fitting bot in the map's list is the one tapped. It
    // needs a non-zero id and a visible body, and must not be marked as removed.
    for (auto const& object : map->getBots()) {
        auto* const bot = dynamic_cast<Monster*>(object.get());
        if (bot && bot->getBotId() != 0 && bot->getBodyPlayer() &&
            bot->getBodyPlayer()->getIsVisible() && !object->getIsRemoved())
            monster = bot;
    }
    if (monster == nullptr) return false;
    // When tapOnMap() returns false no tap is counted, and the search is made anew at the next
    // frame.
    if (tapOnMap(*map, *monster)) tapped_(frame, "taps a monster");
    return false;
}

bool Script::fight_(long frame) {
    if (findOnScreen<GUIFightResults>(
            [](GUIFightResults const& results) { return openAndShown(results); }))
        return true;
    // Only the time between strikes is limited, not their number, since a fight may take more
    // rounds than the tap budget allows.
    if (guiState() != 5 || (lastTap_ >= 0 && frame - lastTap_ < kAttackInterval)) return false;
    auto* const attack = findOnScreen<GUIFightAttackButton>(
        [](GUIFightAttackButton const& button) { return button.getIsEnabled(); });
    if (attack == nullptr) return false;
    tap(*attack);
    // Set directly instead of through tapped_(), which leaves taps_ out of it.
    lastTap_ = frame;
    std::printf("morvik-host: frame %ld, the script strikes, at %.0f ms\n", frame, now_());
    std::fflush(stdout);
    return false;
}

bool Script::results_(long frame) {
    auto* const results = findOnScreen<GUIFightResults>(
        [](GUIFightResults const& window) { return openAndShown(window); });
    // Missing results can mean "not shown yet" or "closed already"; the tap made by this step
    // tells the two apart.
    if (results == nullptr) return lastTap_ >= 0 && guiState() == 4;
    // They are read a moment before they are closed.
    if (lastOpen_ < 0) lastOpen_ = frame;
    if (frame - lastOpen_ < kLookFrames || !mayTap_(frame) || !results->getCloseButton() ||
        !shown(results->getCloseButton().get()))
        return false;
    tap(*results->getCloseButton());
    tapped_(frame, "closes the fight results");
    return false;
}

// A target the scene shows and takes a tap on, tapped where it is drawn.
bool Script::tapSeaTarget_(long frame) {
    // Returns true only when a tap was made, which sea_() keeps in aimed_ so that it aims once.
    // The first target that is visible, enabled and selectable is taken; pieces of other kinds are
    // passed over.
    std::shared_ptr<MainGUI> const gui = mainGui();
    auto* const area = dynamic_cast<GUIMainArea*>(gui ? gui->getMainArea().get() : nullptr);
    auto const sea = area ? area->getSeaFight() : nullptr;
    if (!sea || !sea->getIsActive()) return false;
    for (auto const& [index, piece] : sea->getTargets()) {
        auto const target = std::dynamic_pointer_cast<ButtonSeaFightObject>(piece);
        if (!target || !target->getIsVisible() || !target->getEnabled() || !target->getSelectable())
            continue;
        // The selector's centre is in the scene's own coordinates and has to be turned into world
        // ones before the tap.
        tapAt(sea->convertToWorldSpace(target->getSelectable()->getSelectorCenter()));
        tapped_(frame, "aims at a target of the enemy's ship");
        return true;
    }
    return false;
}

// seaArea_ splits the step in two: at 0 it is still getting out to sea, afterwards it fights and
// waits for the return. The battle's own started and finished values decide which way each half
// goes.
bool Script::sea_(long frame) {
    auto const& sea = SeaFightModel::shared();
    World& world = World::sharedInstance();
    bool const atSea = sea->getStarted() != 0 && sea->getFinished() == 0;
    if (seaArea_ != 0) {
        // Out at sea: the gunner fires when the ammunition panel is offered,
        // with its first ammunition.
        if (atSea) {
            auto* panel =
                findOnScreen<GUIAmmoPanel>([](GUIAmmoPanel const& p) { return openAndShown(p); });
            // No panel yet: the gunner picks a target on the scene once,
            // which offers it.
            if (panel == nullptr && !aimed_ && (lastTap_ < 0 || frame - lastTap_ >= kTapInterval))
                aimed_ = tapSeaTarget_(frame);
            if (panel == nullptr || !panel->getActionButton() ||
                (lastTap_ >= 0 && frame - lastTap_ < kTapInterval))
                return false;
            // The first ammunition is picked only when none is selected, and the shot follows at
            // the same frame. Shots are spaced by the tap interval but not capped, as a battle may
            // need many.
            auto const ammo = sea->getAvailableAmmo(false);
            if (!ammo.empty() && panel->getSelectedAmmoId() == 0)
                if (auto const cell = panel->getPad()->getCell(ammo.front().get<"id">()))
                    tap(*cell);
            tap(*panel->getActionButton());
            tapped_(frame, "fires from the ammunition panel");
            return false;
        }
        // Over: done once the location the ship came back to is up.
        if (guiState() != 4 || world.user().getAreaId() == 0) return false;
        // The user's record may name the new location before the screen has followed, so the area
        // on display must have the same id before the step ends.
        std::shared_ptr<MainGUI> const gui = mainGui();
        if (!gui || gui->getMainAreaId() != world.user().getAreaId()) return false;
        std::printf("morvik-host: frame %ld, the sea battle ends after round %d, the ships at %d "
                    "and %d hp, back on location %d, at %.0f ms\n",
                    frame, sea->getRound(), sea->getMyShipHp(), sea->getOppShipHp(),
                    world.user().getAreaId(), now_());
        std::fflush(stdout);
        return true;
    }
    if (atSea) {
        // Reached also when the battle was under way before this step tapped anything; it is then
        // joined without sailing.
        seaArea_ = world.user().getAreaId();
        std::printf("morvik-host: frame %ld, the sea battle is entered on location %d, round %d, "
                    "the player's ship at %d hp, the enemy's at %d, at %.0f ms\n",
                    frame, seaArea_, sea->getRound(), sea->getMyShipHp(), sea->getOppShipHp(),
                    now_());
        std::fflush(stdout);
        return false;
    }
    if (guiState() != 4 || !mayTap_(frame)) return false;
    // The row of the link out to sea when the links are listed, else the
    // button that lists the location's links.
    std::string const title = Morvik::translate("В море");
    // The button carries only the link's id, so the title is looked up in the world and compared
    // with the translated one.
    auto* const row = findOnScreen<GUILinkButton>([&](GUILinkButton const& button) {
        AreaLink const* link = World::sharedInstance().getAreaLinkById(button.getId());
        return link && link->getTitle() == title;
    });
    if (row != nullptr) {
        tap(*row);
        tapped_(frame, "sails out to sea");
        return false;
    }
    std::shared_ptr<MainGUI> const gui = mainGui();
    auto* const links =
        gui ? dynamic_cast<GUIAreaLinks*>(gui->getSlots().areaLinks.get()) : nullptr;
    if (links == nullptr || !links->getLocationButton() ||
        !shown(links->getLocationButton().get()) ||
        (lastOpen_ >= 0 && frame - lastOpen_ < kTapInterval))
        return false;
    // Noted in lastOpen_ and not in taps_, so opening the list does not use up the taps meant for
    // the link itself.
    tap(*links->getLocationButton());
    lastOpen_ = frame;
    std::printf("morvik-host: frame %ld, the script opens the location's links, at %.0f ms\n",
                frame, now_());
    std::fflush(stdout);
    return false;
}

// The same test fight_() makes before it strikes, so a true here means its next strike has a
// button to tap.
bool Script::attackOffered() {
    return findOnScreen<GUIFightAttackButton>(
               [](GUIFightAttackButton const& button) { return button.getIsEnabled(); }) != nullptr;
}

// The last entry of the open modules is taken as the one on top. The emptiness check matters,
// since back() on an empty list is undefined.
std::string Script::topModule() {
    std::shared_ptr<MainGUI> const gui = mainGui();
    if (!gui || gui->getOpenModules().empty()) return {};
    return gui->getOpenModules().back();
}

// The set weeds out repeats across the tabs while the vector keeps the order. Equality is by
// sender and text, so the same words sent twice by one person also appear once.
std::vector<std::string> Script::chatLines() {
    std::vector<std::string> lines;
    std::shared_ptr<MainGUI> const gui = mainGui();
    if (!gui) return lines;
    std::vector<GUIChatChannelTab*> tabs;
    findAll(gui.get(), tabs);
    std::set<std::string> seen;
    for (GUIChatChannelTab* tab : tabs)
        for (auto const& message : tab->getMessages()) {
            if (!message) continue;
            std::string line = message->getFrom() + ": " + message->getMsg();
            if (seen.insert(line).second) lines.push_back(std::move(line));
        }
    return lines;
}

} // namespace host
