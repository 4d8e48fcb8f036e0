// ScriptClient: the client of the account web service of each shard. It logs
// a player in, lists an account's characters, creates accounts, characters
// and guests, lets a character enter the game (the reply installs the game
// SessionDescriptor in MorvikServer), changes and resets passwords, merges
// accounts, checks a cross-project token and validates store purchases. Each
// request is one form POST over HTTPS to the shard's game domain; its reply
// is raised on Model as event 276 (ActionLogin), 277 (ActionEnter) or 278
// (ActionNoAdditionalData) under "event", a purchase validation goes to
// MorvikStore instead.
//
// A request that fails in transport goes back to its own caller: the same
// reply event with a record that reads "status" false and the failure under
// "error_condition"; it is never reported as event 16, which belongs to the
// game channel.
//
// One client (Default::getScriptClient). The actions, the reply handlers and
// the accessors run on the main thread; onAmfReceived and onSessionError run
// on the network worker and only post to the main thread. A reply arriving
// after resetScriptClient reaches no client.
#pragma once

#include "network/account/AccountRecords.h"
#include "network/game/AmfCurlSession.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_map>

namespace Morvik::Network::Logic {

using Parameters = std::unordered_map<std::string, std::string>;
// The reply (null when the request failed in transport), the cookies of the
// exchange and its condition. Main thread.
using CompletionFunction = std::function<void(std::shared_ptr<core::Amf> const& reply,
                                              Morvik::Network::Http::CookieSet const& cookies,
                                              std::error_condition const& condition)>;

namespace Detail {

// "https://" + domain + "/auth.php?action="
std::string getUrlPrefix(std::string const& domain);

// An account request's session; owns its completion function.
class ScriptSession : public AmfCurlSession {
public:
    ScriptSession(CompletionFunction completion, AmfSessionHandler& handler,
                  SessionManager& manager, CurlClient& client, std::int64_t sessionId,
                  ConnectionInfo const& info, std::vector<std::string> const& cookies,
                  bool binaryBody)
        : AmfCurlSession(handler, manager, client, sessionId, info, cookies, binaryBody),
          completion_(std::move(completion)) {}

    CompletionFunction const& getCompletion() const { return completion_; }

private:
    CompletionFunction const completion_;
};

} // namespace Detail

class ScriptClient : public AmfSessionHandler {
public:
    ScriptClient();
    // Closes the requests still in flight: none of them calls back.
    ~ScriptClient() override;

    using CookieSet = Morvik::Network::Http::CookieSet;

    // ---- account actions ----
    void loginAuthAction(std::string const& email, std::string const& password);
    void enterAuthAction(CookieSet const& cookies, boost::optional<std::int64_t> uid,
                         std::string const& shardCode);
    void enterAuthAction(CookieSet const& cookies, std::string const& shardCode);
    void adminEnterAuthAction(std::string const& nick, std::string const& login,
                              std::string const& password, std::string const& shardCode);
    void createUserAuthAction(CookieSet const& cookies, std::string const& nick, int kind,
                              int gender, std::string const& shardCode);
    void createAccountAuthAction(std::string const& email, std::string const& password,
                                 std::string const& shardCode);
    void createGuestAuthAction(int kind, int gender, std::string const& shardCode);
    void guestPostRegisterAuthAction(CookieSet const& cookies, std::string const& nick,
                                     std::string const& email, std::string const& password,
                                     std::string const& shardCode);
    void getUsersAuthAction(std::string const& email, std::string const& password,
                            std::string const& shardCode);
    void getUsersAuthAction(CookieSet const& cookies, std::string const& shardCode);
    void changePasswordAuthAction(std::string const& oldPassword, std::string const& newPassword,
                                  std::string const& shardCode);
    void getResetPasswordCodeAuthAction(std::string const& email, std::string const& shardCode);
    void confirmResetPasswordCodeAuthAction(std::string const& resetCode,
                                            std::string const& newPassword,
                                            std::string const& shardCode);
    void mergeAccountAuthAction(std::string const& email, std::string const& password,
                                std::string const& shardCode);
    void loginTokenAction(std::string const& token);
    // "enter" again with the stored cookies, uid and shard.
    void reconnect();

    // Store purchase validation at "/paymentandroid.php" of the current shard;
    // the answer goes to MorvikStore::onValidateResult.
    void validatePurchase(std::string const& transactionId, std::string const& productId,
                          std::string const& receipt, std::string const& signature);

    // ---- cookies and the current login ----
    // Merges the cookies in (new values replace old ones), adds
    // "Morvik-Platform", and copies every stored cookie to the in-game web
    // view for the shard's info domain.
    void setCookieSet(CookieSet const& cookies);
    CookieSet getCookieSet() const { return cookieSet_; }

    boost::optional<std::int64_t> const& getCurrentUidOptional() const {
        return currentUidOptional_;
    }
    void setCurrentUidOptional(boost::optional<std::int64_t> const& uid) {
        currentUidOptional_ = uid;
    }
    std::string const& getCurrentShardCode() const { return currentShardCode_; }
    void setCurrentShardCode(std::string const& shardCode) { currentShardCode_ = shardCode; }
    std::string const& getEmail() const { return email_; }
    std::string getGameDomainForCurrentShard() const;
    std::string getCurrentShardNickInLowerCase() const;
    // "." + the info domain of the current (else the primary) shard.
    std::string getDomainForCurrentShard() const;

    // ---- reply handlers (main thread) ----
    void loginReguestCallback(std::shared_ptr<core::Amf> const& reply, CookieSet const& cookies,
                              std::error_condition const& condition);
    void enterReguestCallback(std::shared_ptr<core::Amf> const& reply, CookieSet const& cookies,
                              std::error_condition const& condition);
    void noAdditionalDataReguestCallback(std::shared_ptr<core::Amf> const& reply,
                                         CookieSet const& cookies,
                                         std::error_condition const& condition);

    // ---- network worker ----
    void onSessionError(std::shared_ptr<Session> const& session,
                        std::error_condition const& condition) override;
    void onAmfReceived(std::shared_ptr<core::Amf> const& value,
                       std::shared_ptr<Session> const& session,
                       std::error_condition const& condition) override;

private:
    using Handler = void (ScriptClient::*)(std::shared_ptr<core::Amf> const&, CookieSet const&,
                                           std::error_condition const&);

    // A completion that reaches this client only while it is the kept one.
    CompletionFunction bind_(Handler handler);
    void authAction_(std::string const& action, Parameters parameters,
                     boost::optional<CookieSet> const& cookies,
                     boost::optional<std::string> const& shardCode,
                     CompletionFunction const& completion);
    void rawAuthAction_(CompletionFunction const& completion, std::string const& domain,
                        std::string const& action, Parameters const& parameters,
                        CookieSet const& cookies);
    void requestAmf_(CompletionFunction const& completion, std::string const& url,
                     Parameters const& parameters, CookieSet const& cookies);

    std::string email_;
    std::string currentShardCode_;
    boost::optional<std::int64_t> currentUidOptional_;
    CookieSet cookieSet_;
    // Identifies this client in the tasks its requests post.
    std::uint64_t const generation_;
    std::list<std::weak_ptr<Session>> sessions_;
};

} // namespace Morvik::Network::Logic

namespace Morvik::Network::Default {

// The single client, made on first use; never null. Main thread.
Logic::ScriptClient* getScriptClient();
// Destroys it; the next getScriptClient makes a new one.
void resetScriptClient();

namespace Detail {
extern std::unique_ptr<Logic::ScriptClient> s_scriptClient;
} // namespace Detail

} // namespace Morvik::Network::Default
