// The login controller: the busy gate, the account actions, the page stack,
// the automatic login, the test shard list, leaving the account and the
// replies. The layout is in LoginFrameLayout.cpp, the stored account in
// AuthenticationFile.cpp.
#include "modules/login/LoginFrame.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIWebWindow.h"
#include "modules/login/DelayAction.h"
#include "modules/login/AuthenticationPage.h"
#include "modules/login/CreateAccountPage.h"
#include "modules/login/CreateUserPage.h"
#include "modules/login/GuestPage.h"
#include "modules/login/GuestRegistrationPage.h"
#include "modules/login/KindSelectPage.h"
#include "modules/login/LoadingPage.h"
#include "modules/login/UsersPage.h"
#include "modules/login/Pages.h"
#include "modules/login/ShardsPage.h"
#include "network/account/ScriptClient.h"
#include "network/shards/CrossShard.h"
#include "network/shards/Shards.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "resources/io/ResourceManager.h"
#include "user/UserVO.h"
#include "world/Locale.h"
#include "world/World.h"

#include <algorithm>
#include <system_error>

namespace Modules::Login {

namespace {

using Morvik::Login::Event::ActionEnter;
using Morvik::Login::Event::ActionLogin;
using Morvik::Login::Event::ActionNoAdditionalData;

Morvik::Network::Logic::ScriptClient& client() {
    return *Morvik::Network::Default::getScriptClient();
}

std::string primaryShardCode() {
    return Morvik::Shard::Default::getDescriptions().getPrimaryShardCode();
}

void showAlert(std::string const& title, std::string const& text,
               std::list<GUIAlertButtonWithTag> const& buttons, bool priority) {
    if (auto gui = World::sharedInstance().gui())
        gui->showAlert(title, text, buttons, priority, true, {});
}

// "Описание ошибки: …\nКод ошибки: (category, value)"; the message comes
// from outside, so it is escaped before it enters the alert's mark-up.
std::string errorText(std::error_condition const& condition) {
    return Morvik::translate("Описание ошибки") + ": " + Utils::escapeMarkup(condition.message()) +
           "\n" + Morvik::translate("Код ошибки") + ": (" + condition.category().name() + ", " +
           std::to_string(condition.value()) + ")";
}

std::string shortenedUrl(std::string const& url) {
    // The tail is kept because the end of a URL is what tells files apart. The dots come on top of
    // the limit: with a limit of 40, a URL of 50 characters loses its first 10 and comes out 43
    // long.
    std::size_t const most = Frame::maxErrorUrlStringSize();
    if (url.size() <= most) return url;
    return "..." + url.substr(url.size() - most);
}

} // namespace

// Registers for exactly the events that onEvent() handles itself; a new reply needs both an entry
// here and a case there. Registration starts with the primary shard as its target.
Frame::Frame(bool guestNeedRegistration) : guestNeedRegistration_(guestNeedRegistration) {
    regShardCode_ = primaryShardCode();
    Model& model = *Model::sharedInstance();
    for (Evt evt : {EvtActionLogin, EvtActionEnter, EvtActionNoData, EvtNetworkError,
                    EvtLoadFileFailed})
        model.addEventListener(evt, this);
}

Frame::~Frame() = default;

// ---- Busy gate ----

void Frame::showGearAndCallIfNotShown(std::function<void()> const& fn) {
    // The gate in front of the account requests. A visible gear means one is under way, and a
    // further call is dropped, not queued; nothing is sent either while gear_ is null. fn runs
    // before this returns, so callers may capture their arguments by reference. onEvent() opens
    // the gate again through hideGear().
    setIsEnabled(false);
    if (!gear_ || gear_->getIsVisible()) return;
    gear_->setIsVisible(true);
    fn();
}

void Frame::hideGear() {
    setIsEnabled(true);
    if (gear_) gear_->setIsVisible(false);
}

// ---- Account actions ----

void Frame::actionLogin(std::string const& email, std::string const& password) {
    showGearAndCallIfNotShown([&] { client().loginAuthAction(email, password); });
}

void Frame::actionEnter(int uid, std::string const& shardCode) {
    showGearAndCallIfNotShown([&] {
        client().enterAuthAction(account_.getCookieSet(), boost::optional<std::int64_t>(uid),
                                 shardCode);
    });
}

void Frame::actionEnter(std::string const& shardCode) {
    showGearAndCallIfNotShown([&] {
        auto const& users = account_.getUserAmfLongMap();
        // No uid is sent on this path, so the kind of the first listed user is set on the world's
        // user before the request goes out.
        if (!users.empty())
            World::sharedInstance().user().setKind(users.begin()->second.get<4>());
        client().enterAuthAction(account_.getCookieSet(), shardCode);
    });
}

void Frame::actionAdminEnter(std::string const& nick, std::string const& login,
                             std::string const& password, std::string const& shardCode) {
    showGearAndCallIfNotShown(
        [&] { client().adminEnterAuthAction(nick, login, password, shardCode); });
}

void Frame::actionCreateUser(std::string const& nick, Kind kind, Gender gender,
                             std::string const& shardCode) {
    showGearAndCallIfNotShown([&] {
        client().createUserAuthAction(account_.getCookieSet(), nick, static_cast<int>(kind),
                                      static_cast<int>(gender), shardCode);
    });
}

void Frame::actionCreateAccount(std::string const& email, std::string const& password,
                                std::string const& shardCode) {
    showGearAndCallIfNotShown(
        [&] { client().createAccountAuthAction(email, password, shardCode); });
}

void Frame::actionCreateGuest(Kind kind, Gender gender, std::string const& shardCode) {
    showGearAndCallIfNotShown([&] {
        // Pins the guest's shard before the request: a code already set is kept, otherwise the
        // primary one is taken. From then on getValidPrimaryShardCode() returns it;
        // showAlertWhenStatusFalse() clears it if the server refuses.
        account_.setGuestShardCodeOptional(getValidPrimaryShardCode());
        client().createGuestAuthAction(static_cast<int>(kind), static_cast<int>(gender),
                                       shardCode);
    });
}

void Frame::actionGuestPostRegister(std::string const& nick, std::string const& email,
                                    std::string const& password, std::string const& shardCode) {
    showGearAndCallIfNotShown([&] {
        account_.setGuestShardCodeOptional(getValidPrimaryShardCode());
        client().guestPostRegisterAuthAction(account_.getCookieSet(), nick, email, password,
                                             shardCode);
    });
}

void Frame::actionMergeAccount(std::string const& email, std::string const& password,
                               std::string const& shardCode) {
    showGearAndCallIfNotShown([&] { client().mergeAccountAuthAction(email, password, shardCode); });
}

void Frame::actionGetUsers(std::string const& email, std::string const& password,
                           std::string const& shardCode) {
    showGearAndCallIfNotShown([&] { client().getUsersAuthAction(email, password, shardCode); });
}

void Frame::actionChangePassword(std::string const& oldPassword, std::string const& newPassword,
                                 std::string const& shardCode) {
    showGearAndCallIfNotShown(
        [&] { client().changePasswordAuthAction(oldPassword, newPassword, shardCode); });
}

void Frame::actionGetResetPasswordCode(std::string const& email, std::string const& shardCode) {
    showGearAndCallIfNotShown([&] { client().getResetPasswordCodeAuthAction(email, shardCode); });
}

void Frame::actionConfirmResetPasswordCode(std::string const& resetCode,
                                           std::string const& newPassword,
                                           std::string const& shardCode) {
    showGearAndCallIfNotShown(
        [&] { client().confirmResetPasswordCodeAuthAction(resetCode, newPassword, shardCode); });
}

// ---- Pages ----

std::shared_ptr<Page::PageBase> Frame::getTopPage() const {
    return pages_.empty() ? nullptr : pages_.back();
}

void Frame::pushWindow(std::shared_ptr<Page::PageBase> const& page) {
    // Pushing the page already on top changes nothing, so a repeated request cannot make the user
    // step back twice. A page deeper in the stack is not looked for and may be pushed again.
    if (!page || (!pages_.empty() && pages_.back() == page)) return;
    if (!pages_.empty()) pages_.back()->setIsVisible(false);
    page->setIsVisible(true);
    page->setIsEnabled(true);
    pages_.push_back(page);
    updateNavigationFrame();
}

void Frame::updateNavigationFrame() {
    if (!titleLabel_ || pages_.empty()) return;
    titleLabel_->setString(pages_.back()->getTitleText());
    // Closes the on-screen keyboard, since the field it served may be on the page just left.
    if (engine::GLView* view = engine::Director::shared().getOpenGLView())
        view->setIMEKeyboardState(false, "");
}

// The result tells the caller whether the step back was dealt with. False means there is nowhere
// to go back to.
bool Frame::setToPreviousPage() {
    if (pages_.empty()) return false;
    Page::PageBase* top = pages_.back().get();
    // These three are starting points: what lies beneath them, such as the login form under the
    // user list, must not return by a step back.
    if (top == authentication_.get() || top == users_.get() || top == guest_.get()) return false;
    // The loading page claims the step but stays, so the user cannot leave it while the data
    // loads.
    if (top == loading_.get()) return true;
    if (pages_.size() < 2) return false;
    top->setIsVisible(false);
    pages_.pop_back();
    pages_.back()->setIsVisible(true);
    updateNavigationFrame();
    return true;
}

void Frame::showLoadingFrame() {
    pushWindow(loading_);
}

void Frame::setToAuthenticationPage(bool isAutoLogin) {
    if (!authentication_) return;
    authentication_->setIsAutoLogin(isAutoLogin);
    pushWindow(authentication_);
}

void Frame::setToUsersPage() {
    if (!users_) return;
    users_->updateUsers();
    pushWindow(users_);
}

void Frame::setToKindAndGenderPage() {
    pushWindow(kindSelect_);
}

void Frame::setToCreateUserPage() {
    // A guest needs no name, so the request goes out at once with the kind and gender stored
    // earlier, and the current page stays up until the reply.
    if (regIsGuest_) {
        actionCreateGuest(regKind_, regGender_, getValidPrimaryShardCode());
        return;
    }
    if (!createUser_) return;
    createUser_->updateWidgets();
    pushWindow(createUser_);
}

void Frame::setToCreateAccountPage() {
    // Clears the mark a broken-off guest creation may have left; otherwise setToCreateUserPage()
    // would create a guest.
    setRegistrationIsGuest(false);
    pushWindow(createAccount_);
}

void Frame::setToGuestCreationPage() {
    setRegistrationIsGuest(true);
    setToKindAndGenderPage();
}

void Frame::setToGuestPage() {
    if (!guest_) return;
    guest_->updateWidgets();
    pushWindow(guest_);
    // The guest page is pushed first so that it lies under the form and a step back from there
    // returns to it.
    if (guestNeedRegistration_) setToGuestRegistrationPage();
}

void Frame::setToGuestRegistrationPage() {
    if (!guestRegistration_) return;
    guestRegistration_->updateWidgets("", "", "", "");
    pushWindow(guestRegistration_);
}

void Frame::setToShardsPage() {
    if (!shards_) return;
    shards_->updateWidgets();
    pushWindow(shards_);
}

void Frame::setToGetResetPage() {
    pushWindow(getReset_);
}

void Frame::setToConfirmResetPage() {
    pushWindow(confirmReset_);
}

void Frame::setToManagePage() {
    pushWindow(manage_);
}

void Frame::setToGameSettingsPage() {
    pushWindow(gameSettings_);
}

void Frame::setToMergePage() {
    pushWindow(merge_);
}

std::shared_ptr<LoadViewInterface> Frame::getProgressDisplayer() {
    return loading_;
}

// ---- Automatic login ----

void Frame::tryAutoLogin(bool isFirstTry) {
    // Data handed over by the platform comes first and bypasses the stored file: it enters
    // directly on the primary shard. The stored file is tried next, and the form is what remains.
    if (MorvikPlatforms::isHaveLoginData()) {
        Morvik::Network::Http::CookieSet cookies{{"user", MorvikPlatforms::getLoginUser()}};
        std::string const loginAccount = MorvikPlatforms::getLoginAccount();
        if (!loginAccount.empty()) cookies.insert({"account", loginAccount});
        account_.updateCookieSet(cookies);
        showGearAndCallIfNotShown(
            [&] { client().enterAuthAction(account_.getCookieSet(), primaryShardCode()); });
        return;
    }
    if (loadAuthenticationFile()) {
        std::string const code = getValidPrimaryShardCode();
        auto const& known = Morvik::Shard::Default::getDescriptions().getDescriptions();
        if (known.count(code)) {
            showGearAndCallIfNotShown(
                [&] { client().getUsersAuthAction(account_.getCookieSet(), code); });
            if (authentication_) authentication_->setIsFirstLoginTry(isFirstTry);
            setToAuthenticationPage(true);
        } else {
            // A stored shard that the list no longer has: the form, rather
            // than a screen without any page.
            setToAuthenticationPage(false);
        }
        // Keeps doSetIsShardTestRoutine() from starting a second automatic login when the test
        // list arrives later.
        isAutoLoginPending_ = false;
        return;
    }
    setToAuthenticationPage(false);
}

std::string Frame::getValidPrimaryShardCode() const {
    // A pinned guest code wins over the primary one, which can change with the shard list.
    if (auto const& guest = account_.getGuestShardCodeOptional()) return *guest;
    return primaryShardCode();
}

void Frame::setRegistrationShardCodeToDefault() {
    setRegistrationShardCode(primaryShardCode());
}

// ---- Shard lists ----

bool Frame::getIsShardTest() const {
    return Morvik::Shard::Default::getIsDescriptionsTest();
}

bool Frame::setIsShardTest(bool test) {
    // The test list has to be loaded before it can be used. False therefore means not switched
    // yet: doSetIsShardTestRoutine() finishes the change when the list arrives. The other cases,
    // including test asked for when it is already on, switch at once and return true. The weak
    // pointer lets the frame go away in the meantime.
    if (test && !getIsShardTest()) {
        std::weak_ptr<GUIWidget> self = this_widget();
        CrossShard::sharedInstance().reloadTest([self] {
            if (auto frame = std::dynamic_pointer_cast<Frame>(self.lock()))
                frame->doSetIsShardTestRoutine();
        });
        return false;
    }
    Morvik::Shard::Default::setIsDescriptionsTest(test);
    // The old code may be absent from the list now in use, so it is replaced.
    setRegistrationShardCodeToDefault();
    if (authentication_) authentication_->updateAdminFrame();
    return true;
}

void Frame::doSetIsShardTestRoutine() {
    Morvik::Shard::Default::setIsDescriptionsTest(true);
    setRegistrationShardCodeToDefault();
    if (authentication_) authentication_->updateAdminFrame();
    // Has to follow the switch, as the login looks its shard up in the current list.
    if (isAutoLoginPending_) tryAutoLogin(true);
}

// ---- Leaving the account ----

void Frame::exitAccount() {
    // The shard list in use is reloaded first, and the account is left only when that is done. The
    // frame may be gone by then, so the callback holds it weakly.
    std::weak_ptr<GUIWidget> self = this_widget();
    auto done = [self] {
        if (auto frame = std::dynamic_pointer_cast<Frame>(self.lock())) frame->doExitAccount();
    };
    if (getIsShardTest())
        CrossShard::sharedInstance().reloadTest(done);
    else
        CrossShard::sharedInstance().reload(done);
}

void Frame::doExitAccount() {
    // Forgetting the account in memory is not enough: without removing the file the next
    // tryAutoLogin() could sign the same account in again.
    account_ = Morvik::Login::Account();
    removeAuthenticationFile();
    setToAuthenticationPage(false);
}

void Frame::setLoginAccount(Morvik::Login::Account const& account) {
    // Only these four parts are taken over; anything else the given account holds is left behind.
    account_ = Morvik::Login::Account(account.getEmail(), account.getCookieSet(),
                                      account.getUserAmfLongMap(),
                                      account.getGuestShardCodeOptional());
}

bool Frame::getIsNeedVkontakteAuth() const {
    return Morvik::Locale::getLanguage() == "ru";
}

// ---- Replies ----

void Frame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // A handler runs while the gate is still shut, so an account action started from one would be
    // dropped by showGearAndCallIfNotShown(). The gear goes only afterwards, whichever way the
    // handler returned. Events of other kinds leave before that and do not touch the gate.
    switch (evt) {
    case EvtActionLogin: onLoginReply_(data); break;
    case EvtActionEnter: onEnterReply_(data); break;
    case EvtActionNoData: onNoDataReply_(data); break;
    case EvtNetworkError: onNetworkError_(data); break;
    case EvtLoadFileFailed: onFileFailure_(data); break;
    default: GUIFrame::onEvent(evt, sender, data); return;
    }
    hideGear();
    GUIFrame::onEvent(evt, sender, data);
}

void Frame::showAlertWhenStatusFalse(boost::optional<std::string> const& error) {
    if (webWindow_) {
        webWindow_->close();
        webWindow_->setLoadRequestCallBackFunction({});
    }
    // Undoes the pinning done before a guest request, so that later requests go to the primary
    // shard again.
    account_.setGuestShardCodeOptional(boost::none);
    std::string const title = Morvik::translate("Ошибка сервера");
    // The server's words are escaped for the alert's mark-up; without any, the title serves as the
    // text too.
    showAlert(title, error ? Utils::escapeMarkup(*error) : title, {}, false);
}

void Frame::onLoginReply_(EventData const& data) {
    if (authentication_) authentication_->setIsFirstLoginTry(false);
    auto reply = getEventData<std::shared_ptr<ActionLogin>>(data, "event", nullptr);
    // Field 0 is the success flag and field 1 the error text. A missing reply takes the same path
    // with no text.
    if (!reply || !reply->get<0>()) {
        showAlertWhenStatusFalse(reply ? reply->get<1>() : boost::none);
        return;
    }
    auto const& users = reply->get<2>();
    // The page on top tells what the user list was asked for. This branch returns before account_
    // or the stored file is touched.
    if (!pages_.empty() && pages_.back() == manage_) {
        // A merge in progress: the other account is shown, not kept.
        if (merge_)
            merge_->updateWidgets(account_.getEmail(), reply->email, mergePassword_,
                                  users ? *users : AmfLongMap<Morvik::Login::User>());
        setToMergePage();
        return;
    }
    if (authentication_) authentication_->setAutoLoginStatus(true);
    if (!users) {
        // The user list goes beneath the kind page, so a step back from creating a character lands
        // on it.
        setToUsersPage();
        setToKindAndGenderPage();
    } else {
        account_.setEmail(reply->email);
        account_.updateCookieSet(reply->cookieSet);
        account_.setUserAmfLongMap(*users);
        if (users->empty()) {
            setToUsersPage();
            setToKindAndGenderPage();
        } else {
            bool guest = false;
            // Bit 0x80 of field 11 marks a guest: 0x81 has it, 0x7f has not. One such user is
            // enough to treat the account as a guest's.
            for (auto const& [uid, user] : *users)
                if (user.get<11>() & 0x80) {
                    guest = true;
                    break;
                }
            if (guest) {
                // Only a guest keeps a pinned shard; the other branch clears it, so a code from an
                // earlier guest cannot steer a full account's requests.
                account_.setGuestShardCodeOptional(getValidPrimaryShardCode());
                setToGuestPage();
            } else {
                account_.setGuestShardCodeOptional(boost::none);
                setToUsersPage();
            }
        }
    }
    saveAuthenticationFile();
}

void Frame::onEnterReply_(EventData const& data) {
    if (authentication_) authentication_->setIsFirstLoginTry(false);
    auto reply = getEventData<std::shared_ptr<ActionEnter>>(data, "event", nullptr);
    if (!reply || !reply->get<0>()) {
        showAlertWhenStatusFalse(reply ? reply->get<1>() : boost::none);
        return;
    }
    account_.setEmail(reply->get<12>());
    account_.updateCookieSet(reply->cookieSet);
    ResourceManager::sharedInstance().init();
    saveAuthenticationFile();
    // The loading page, which getProgressDisplayer() hands out, is up before onLoginButton() is
    // called below.
    showLoadingFrame();
    client().setCookieSet(account_.getCookieSet());
    // A uid the client already holds is left alone; the reply's fills in only when there is none.
    if (!client().getCurrentUidOptional())
        client().setCurrentUidOptional(std::int64_t(reply->get<6>()));
    if (auto gui = World::sharedInstance().gui()) gui->setGuestNeedRegistration(false);
    World::sharedInstance().onLoginButton();
}

void Frame::onNoDataReply_(EventData const& data) {
    auto reply = getEventData<std::shared_ptr<ActionNoAdditionalData>>(data, "event", nullptr);
    if (!reply || !reply->get<0>()) {
        showAlertWhenStatusFalse(reply ? reply->get<1>() : boost::none);
        return;
    }
    if (pages_.empty()) return;
    // A copy, because the pushes below may move the elements of pages_ and leave a reference
    // dangling.
    auto const top = pages_.back();
    std::string const title = Morvik::translate("Информациия");
    std::string const changed = Morvik::translate("Вы успешно сменили пароль доступа в игру.");
    // The action is told from the page on top: code request, code confirmation or password change.
    // Success on some other page shows nothing.
    if (top == getReset_) {
        setToConfirmResetPage();
        showAlert(title,
                  Morvik::format(
                      Morvik::translate("На почтовый ящик %s выслано письмо с дальнейшими "
                                        "инструкциями"),
                      Utils::escapeMarkup(getReset_->getEmail())),
                  {GUIAlertButtonWithTag(Morvik::translate("Ввести код"), "Green")}, false);
    } else if (top == confirmReset_) {
        setToAuthenticationPage(false);
        showAlert(title, changed, {GUIAlertButtonWithTag(Morvik::translate("OK"), "Green")},
                  false);
    } else if (top == manage_) {
        // manage_ is popped, which brings back the page it was opened from.
        setToPreviousPage();
        showAlert(title, changed, {GUIAlertButtonWithTag(Morvik::translate("OK"), "Green")},
                  false);
    }
}

void Frame::onNetworkError_(EventData const& data) {
    auto const condition =
        getEventData<std::error_condition>(data, "error_condition", std::error_condition());
    showAlert(Morvik::translate("Ошибка соединения"), errorText(condition), {}, false);
    if (authentication_) {
        authentication_->setAutoLoginStatus(false);
        authentication_->setIsFirstLoginTry(false);
    }
}

void Frame::onFileFailure_(EventData const& data) {
    std::weak_ptr<GUIWidget> self = this_widget();
    auto restart = [self] {
        if (auto frame = std::dynamic_pointer_cast<Frame>(self.lock()))
            frame->restartAfterFailure_();
    };
    std::list<GUIAlertButtonWithTag> buttons;
    World& world = World::sharedInstance();
    // A load that can be paused may be retried or cancelled. Otherwise it is given up at once and
    // the single button can only restart.
    if (world.tryPauseLoading()) {
        buttons.emplace_back(Morvik::translate("Повторить"), "Green",
                             [] { World::sharedInstance().retryLoading(); });
        buttons.emplace_back(Morvik::translate("Отмена"), "Red", restart);
    } else {
        world.loadingFailed();
        buttons.emplace_back(Morvik::translate("OK"), "Green", restart);
    }
    std::string const url = getEventData<std::string>(data, "url", "");
    // At most five different URLs are remembered, newest first. With five stored, a sixth makes
    // the size 6 and resize(5) drops the last, which is the oldest. A repeat is not moved to the
    // front.
    if (std::find(errorUrls_.begin(), errorUrls_.end(), url) == errorUrls_.end()) {
        errorUrls_.push_front(url);
        if (errorUrls_.size() >= 6) errorUrls_.resize(5);
    }
    auto const condition =
        getEventData<std::error_condition>(data, "error_condition", std::error_condition());
    std::string text = "\n" + errorText(condition) + "\n" +
                       Morvik::translate("Не удалось загрузить файлы") + ":";
    // Walks backwards so that the newest failure ends the list.
    for (auto it = errorUrls_.rbegin(); it != errorUrls_.rend(); ++it)
        text += "\n" + Utils::escapeMarkup(shortenedUrl(*it));
    showAlert(Morvik::translate("Ошибка загрузки"), text, buttons, true);
}

void Frame::clientUpdate(float dt) {
    // Delayed actions run here, before the base update, so what they change is already in place
    // when the widgets update.
    Detail::Default::getDelayActionHolder().applyFunctions();
    GUIFrame::clientUpdate(dt);
}

} // namespace Modules::Login
