// The player's extended public data of another player as the profile windows
// ask for it, and the enter reply's flags. Called by the profile windows and
// by UserVO::onMessage; GL thread.
#include "user/UserVO.h"

#include "messages/records/OtherReplies.h"
#include "network/commands/GameCommands.h"
#include "user/ReloginAlerts.h"
#include "user/UserVOImpl.h"

void UserVO::getUserFullPubData(std::string const& nick, bool compare) {
    impl_->pubDataCompare = compare;
    impl_->pubDataNick = nick;
    Morvik::Network::Default::Request::getUserFullPubData(nick);
}

UserFullPubData const& UserVO::getExtUser() const {
    return impl_->extUser;
}

void UserVO::onServerMessageEventEnterReply(std::shared_ptr<EnterReply> const& reply) {
    if (!reply) return;
    if (reply->get<"guestExceeded">()) Detail::showGuestRegistrationAlert();
    if (reply->get<"reset">()) Detail::showResetAlert(true);
}
