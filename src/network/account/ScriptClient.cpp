#include "network/account/ScriptClient.h"

#include "app/bus/Model.h"
#include "app/digest/Algorithm.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/thread/Dispatcher.h"
#include "network/NetworkManager.h"
#include "network/core/NetworkErrors.h"
#include "network/game/MorvikServer.h"
#include "network/shards/ShardDomains.h"
#include "network/shards/Shards.h"
#include "network/store/MorvikStore.h"
#include "platform/base/AndroidLog.h"

#include <atomic>
#include <utility>

namespace Morvik::Network::Logic {

using Morvik::Network::Http::Cookie;
using Morvik::Network::Http::CookieSet;

namespace {

std::atomic<std::uint64_t> nextGeneration{1};

void insertIfAbsent(Parameters& parameters, std::string const& key, std::string const& value) {
    parameters.emplace(key, value);
}

void insertMacAddressParameterPair(Parameters& parameters) {
    std::string const mac = MorvikPlatforms::getMacAddress();
    if (!mac.empty())
        insertIfAbsent(parameters, "MAC", Morvik::Network::Detail::encodeUriComponent(mac));
}

void insertIdfvParameterPair(Parameters& parameters) {
    std::string const idfv = MorvikPlatforms::getIdfv();
    if (!idfv.empty())
        insertIfAbsent(parameters, "IDFV", Morvik::Network::Detail::encodeUriComponent(idfv));
}

EventData eventPayload(boost::any record, std::shared_ptr<core::Amf> const& reply,
                       std::error_condition const& condition) {
    EventData payload{{"event", std::move(record)}};
    if (!reply) payload.emplace("error_condition", condition);
    return payload;
}

} // namespace

std::string Detail::getUrlPrefix(std::string const& domain) {
    return "https://" + domain + "/auth.php?action=";
}

ScriptClient::ScriptClient() : generation_(nextGeneration.fetch_add(1)) {}

ScriptClient::~ScriptClient() {
    for (auto const& weak : sessions_)
        if (auto session = weak.lock()) session->close();
}

CompletionFunction ScriptClient::bind_(Handler handler) {
    std::uint64_t const generation = generation_;
    return [generation, handler](std::shared_ptr<core::Amf> const& reply, CookieSet const& cookies,
                                 std::error_condition const& condition) {
        auto& kept = Default::Detail::s_scriptClient;
        if (!kept || kept->generation_ != generation) return;
        ((*kept).*handler)(reply, cookies, condition);
    };
}

// ---- account actions ----

void ScriptClient::loginAuthAction(std::string const& email, std::string const& password) {
    email_ = email;
    authAction_("login", {{"email", email}, {"password", password}}, CookieSet{},
                Morvik::Shard::Default::getDescriptions().getPrimaryShardCode(),
                bind_(&ScriptClient::loginReguestCallback));
}

void ScriptClient::enterAuthAction(CookieSet const& cookies, boost::optional<std::int64_t> uid,
                                   std::string const& shardCode) {
    currentShardCode_ = shardCode;
    currentUidOptional_ = uid;
    Parameters parameters;
    if (uid) parameters.emplace("uid", std::to_string(*uid));
    authAction_("enter", std::move(parameters), cookies, shardCode,
                bind_(&ScriptClient::enterReguestCallback));
}

void ScriptClient::enterAuthAction(CookieSet const& cookies, std::string const& shardCode) {
    enterAuthAction(cookies, boost::none, shardCode);
}

void ScriptClient::adminEnterAuthAction(std::string const& nick, std::string const& login,
                                        std::string const& password, std::string const& shardCode) {
    currentShardCode_ = shardCode;
    std::string const digest =
        Morvik::Algorithm::getMd5(password + Morvik::Algorithm::getMd5(password));
    authAction_("adminEnter", {{"nick", nick}, {"login", login}, {"password", digest}}, CookieSet{},
                shardCode, bind_(&ScriptClient::enterReguestCallback));
}

void ScriptClient::createUserAuthAction(CookieSet const& cookies, std::string const& nick, int kind,
                                        int gender, std::string const& shardCode) {
    currentShardCode_ = shardCode;
    authAction_(
        "createUser",
        {{"nick", nick}, {"kind", std::to_string(kind)}, {"gender", std::to_string(gender)}},
        cookies, shardCode, bind_(&ScriptClient::enterReguestCallback));
}

void ScriptClient::createAccountAuthAction(std::string const& email, std::string const& password,
                                           std::string const& shardCode) {
    email_ = email;
    authAction_("createAccount", {{"email", email}, {"password", password}}, CookieSet{}, shardCode,
                bind_(&ScriptClient::loginReguestCallback));
}

void ScriptClient::createGuestAuthAction(int kind, int gender, std::string const& shardCode) {
    currentShardCode_ = shardCode;
    authAction_("createGuest", {{"kind", std::to_string(kind)}, {"gender", std::to_string(gender)}},
                CookieSet{}, shardCode, bind_(&ScriptClient::enterReguestCallback));
}

void ScriptClient::guestPostRegisterAuthAction(CookieSet const& cookies, std::string const& nick,
                                               std::string const& email,
                                               std::string const& password,
                                               std::string const& shardCode) {
    currentShardCode_ = shardCode;
    authAction_("guestPostRegister", {{"nick", nick}, {"email", email}, {"password", password}},
                cookies, shardCode, bind_(&ScriptClient::enterReguestCallback));
}

void ScriptClient::getUsersAuthAction(std::string const& email, std::string const& password,
                                      std::string const& shardCode) {
    authAction_("getUsers", {{"email", email}, {"password", password}}, CookieSet{}, shardCode,
                bind_(&ScriptClient::loginReguestCallback));
}

void ScriptClient::getUsersAuthAction(CookieSet const& cookies, std::string const& shardCode) {
    authAction_("getUsers", {}, cookies, shardCode, bind_(&ScriptClient::loginReguestCallback));
}

void ScriptClient::changePasswordAuthAction(std::string const& oldPassword,
                                            std::string const& newPassword,
                                            std::string const& shardCode) {
    authAction_("changePassword", {{"oldPassword", oldPassword}, {"newPassword", newPassword}},
                boost::none, shardCode, bind_(&ScriptClient::noAdditionalDataReguestCallback));
}

void ScriptClient::getResetPasswordCodeAuthAction(std::string const& email,
                                                  std::string const& shardCode) {
    authAction_("getResetPasswordCode", {{"email", email}}, CookieSet{}, shardCode,
                bind_(&ScriptClient::noAdditionalDataReguestCallback));
}

void ScriptClient::confirmResetPasswordCodeAuthAction(std::string const& resetCode,
                                                      std::string const& newPassword,
                                                      std::string const& shardCode) {
    authAction_("confirmResetPasswordCode",
                {{"resetCode", resetCode}, {"newPassword", newPassword}}, CookieSet{}, shardCode,
                bind_(&ScriptClient::noAdditionalDataReguestCallback));
}

void ScriptClient::mergeAccountAuthAction(std::string const& email, std::string const& password,
                                          std::string const& shardCode) {
    authAction_("mergeAccount", {{"email", email}, {"password", password}}, boost::none, shardCode,
                bind_(&ScriptClient::loginReguestCallback));
}

void ScriptClient::loginTokenAction(std::string const& token) {
    authAction_("checkCrossProjectToken", {{"token", token}}, CookieSet{},
                Morvik::Shard::Default::getDescriptions().getPrimaryShardCode(),
                bind_(&ScriptClient::loginReguestCallback));
}

void ScriptClient::reconnect() {
    CookieSet const stored = cookieSet_;
    enterAuthAction(stored, currentUidOptional_, currentShardCode_);
}

// ---- the shared path ----

void ScriptClient::authAction_(std::string const& action, Parameters parameters,
                               boost::optional<CookieSet> const& cookies,
                               boost::optional<std::string> const& shardCode,
                               CompletionFunction const& completion) {
    Detail::insertMobileParametersPair(parameters);
    insertMacAddressParameterPair(parameters);
    insertIdfvParameterPair(parameters);
    std::string const domain =
        Morvik::Shard::getGameDomainForShard(shardCode ? *shardCode : currentShardCode_);
    rawAuthAction_(completion, domain, action, parameters, cookies ? *cookies : cookieSet_);
}

void ScriptClient::rawAuthAction_(CompletionFunction const& completion, std::string const& domain,
                                  std::string const& action, Parameters const& parameters,
                                  CookieSet const& cookies) {
    if (domain.empty()) {
        // No game host for that shard: nothing is sent, and the caller hears
        // of it as of a request that could not connect.
        std::error_condition const condition = Error::make_error_condition(CURLE_URL_MALFORMAT);
        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(
            [completion, condition] { completion(nullptr, CookieSet{}, condition); });
        return;
    }
    std::string const url = Detail::getUrlPrefix(domain) +
                            Morvik::Network::Detail::encodeUriComponent(action) + "&output=amf";
    requestAmf_(completion, url, parameters, cookies);
}

void ScriptClient::requestAmf_(CompletionFunction const& completion, std::string const& url,
                               Parameters const& parameters, CookieSet const& cookies) {
    std::vector<std::string> cookieTexts;
    for (Cookie const& cookie : cookies) cookieTexts.push_back(cookie.name + "=" + cookie.value);
    auto factory = [completion](AmfSessionHandler& handler, SessionManager& manager,
                                CurlClient& client, std::int64_t id, ConnectionInfo const& info,
                                std::vector<std::string> const& texts, bool binaryBody) {
        return std::static_pointer_cast<AmfCurlSession>(std::make_shared<Detail::ScriptSession>(
            completion, handler, manager, client, id, info, texts, binaryBody));
    };
    sessions_.remove_if([](std::weak_ptr<Session> const& weak) { return weak.expired(); });
    std::shared_ptr<AmfCurlSession> session =
        NetworkManager::getInstance().createCurlSessionWithFactory(factory, url, *this, cookieTexts,
                                                                   false);
    if (!session) return;
    sessions_.push_back(session);
    session->postParameters(parameters);
}

void ScriptClient::validatePurchase(std::string const& transactionId, std::string const&,
                                    std::string const& receipt, std::string const& signature) {
    using Morvik::Network::Detail::encodeUriComponent;
    std::string const uid = currentUidOptional_ ? std::to_string(*currentUidOptional_) : "";
    std::string const mac = MorvikPlatforms::getMacAddress();
    std::string const domain = getGameDomainForCurrentShard();
    CompletionFunction completion = [transactionId](std::shared_ptr<core::Amf> const& reply,
                                                    CookieSet const&,
                                                    std::error_condition const& condition) {
        // A transport failure brings the store no result: the purchase stays
        // under validation until the platform reports it again.
        if (!reply) return;
        if (condition || reply->isUndef()) {
            MorvikStore::sharedInstance().onValidateResult(
                core::Amf(core::Amf::Map{{"status", core::Amf("NetworkFail")},
                                         {"transactionId", core::Amf(transactionId)}}));
            return;
        }
        MorvikStore::sharedInstance().onValidateResult(*reply);
    };
    // The receipt and the signature are secrets of the player: only whether
    // they are there goes to the log.
    android::logPrint(
        android::LogInfo, "Morvik", "validatePurchase %s: receipt %s, signature %s, shard %s",
        encodeUriComponent(transactionId).c_str(), receipt.empty() ? "absent" : "present",
        signature.empty() ? "absent" : "present", domain.empty() ? "unknown" : "known");
    if (domain.empty()) return;
    std::string url = "https://" + domain + "/paymentandroid.php?uid=" + encodeUriComponent(uid);
    if (!mac.empty()) url += "&MAC=" + encodeUriComponent(mac);
    requestAmf_(completion, url, {{"receipt", receipt}, {"signature", signature}}, CookieSet{});
}

// ---- cookies and the current login ----

void ScriptClient::setCookieSet(CookieSet const& cookies) {
    Morvik::Network::Http::updateCookies(cookieSet_, cookies);
    Morvik::Network::Http::updateCookies(
        cookieSet_, CookieSet{Cookie("Morvik-Platform", MorvikPlatforms::getPlatformName())});
    std::string const code = currentShardCode_.empty()
                                 ? Morvik::Shard::Default::getDescriptions().getPrimaryShardCode()
                                 : currentShardCode_;
    std::string const infoDomain = Morvik::Shard::getInfoDomainForShard(code);
    // Cookies go only to the game's own hosts.
    if (infoDomain.empty()) return;
    for (Cookie const& cookie : cookieSet_)
        MorvikPlatforms::setAndroidInGameWebViewCookie("." + infoDomain, cookie.name, cookie.value);
}

std::string ScriptClient::getGameDomainForCurrentShard() const {
    return Morvik::Shard::getGameDomainForShard(currentShardCode_);
}

std::string ScriptClient::getCurrentShardNickInLowerCase() const {
    return Morvik::Shard::getShardNickInLowerCase(currentShardCode_);
}

std::string ScriptClient::getDomainForCurrentShard() const {
    std::string const code = currentShardCode_.empty()
                                 ? Morvik::Shard::Default::getDescriptions().getPrimaryShardCode()
                                 : currentShardCode_;
    return "." + Morvik::Shard::getInfoDomainForShard(code);
}

// ---- reply handlers ----

void ScriptClient::loginReguestCallback(std::shared_ptr<core::Amf> const& reply,
                                        CookieSet const& cookies,
                                        std::error_condition const& condition) {
    core::Amf const value = reply ? *reply : core::Amf();
    auto record = std::make_shared<Morvik::Login::Event::ActionLogin>(value);
    core::Amf const* email = Morvik::MakeAmf::Detail::findKey(value, "email");
    record->email = email ? static_cast<std::string>(*email) : email_;
    record->cookieSet = cookies;
    Model::sharedInstance()->scheduleEvent(EvtActionLogin, eventPayload(record, reply, condition));
}

void ScriptClient::enterReguestCallback(std::shared_ptr<core::Amf> const& reply,
                                        CookieSet const& cookies,
                                        std::error_condition const& condition) {
    core::Amf const value = reply ? *reply : core::Amf();
    auto record = std::make_shared<Morvik::Login::Event::ActionEnter>(value);
    record->cookieSet = cookies;
    if (record->get<0>()) {
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(value));
        setCookieSet(cookies);
    }
    Model::sharedInstance()->scheduleEvent(EvtActionEnter, eventPayload(record, reply, condition));
}

void ScriptClient::noAdditionalDataReguestCallback(std::shared_ptr<core::Amf> const& reply,
                                                   CookieSet const&,
                                                   std::error_condition const& condition) {
    auto record = std::make_shared<Morvik::Login::Event::ActionNoAdditionalData>(
        reply ? *reply : core::Amf());
    Model::sharedInstance()->scheduleEvent(EvtActionNoData, eventPayload(record, reply, condition));
}

// ---- network worker ----

void ScriptClient::onAmfReceived(std::shared_ptr<core::Amf> const& value,
                                 std::shared_ptr<Session> const& session,
                                 std::error_condition const& condition) {
    auto* script = dynamic_cast<Detail::ScriptSession*>(session.get());
    if (script == nullptr) return;
    CookieSet cookies;
    for (auto const& [name, text] : script->getCookies()) cookies.insert(Cookie(name, text));
    CompletionFunction completion = script->getCompletion();
    std::shared_ptr<core::Amf> reply = value ? value : std::make_shared<core::Amf>();
    Morvik::Thread::Dispatcher::getInstance().postTask(
        [completion, reply, cookies, condition] { completion(reply, cookies, condition); });
    session->close();
}

void ScriptClient::onSessionError(std::shared_ptr<Session> const& session,
                                  std::error_condition const& condition) {
    auto* script = dynamic_cast<Detail::ScriptSession*>(session.get());
    if (script == nullptr || !condition) return;
    CompletionFunction completion = script->getCompletion();
    Morvik::Thread::Dispatcher::getInstance().postTask(
        [completion, condition] { completion(nullptr, CookieSet{}, condition); });
}

} // namespace Morvik::Network::Logic

namespace Morvik::Network::Default {

std::unique_ptr<Logic::ScriptClient> Detail::s_scriptClient;

Logic::ScriptClient* getScriptClient() {
    if (!Detail::s_scriptClient) Detail::s_scriptClient = std::make_unique<Logic::ScriptClient>();
    return Detail::s_scriptClient.get();
}

void resetScriptClient() {
    Detail::s_scriptClient.reset();
}

} // namespace Morvik::Network::Default
