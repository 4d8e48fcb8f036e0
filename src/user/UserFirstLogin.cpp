// The very first login: whether the player enters the game for the first
// time, decided from the stored "veryFirstLogin" value and his progress when
// the full user information arrives, and the settings' forced items put on
// the first shortcut bar at that login. The stored value is server data: it
// must be strict Base64 of one AMF3 value the bounded decoder accepts, else
// nothing changes. GL thread only.
#include "user/UserVO.h"

#include "app/bus/Model.h"
#include "app/text/Base64.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/UserVOImpl.h"

#include <optional>

namespace {

constexpr char const* kKey = "veryFirstLogin";

// The stored value, or nothing when its text does not decode whole.
std::optional<core::Amf> decodeStored(std::string const& text) {
    std::optional<std::string> const bytes = Base64::decode(text);
    if (!bytes) return std::nullopt;
    core::Amf value;
    if (bytes->empty() || !value.decodeWhole(bytes->data(), bytes->size())) return std::nullopt;
    return value;
}

} // namespace

bool UserVO::getVeryFirstLogin() const {
    return impl_->veryFirstLogin;
}

void UserVO::checkVeryFirstLogin(AmfMap<std::string> const& customData) {
    Detail::UserVOImpl& s = *impl_;
    s.veryFirstLogin = false;
    auto const stored = customData.find(kKey);
    // Only a stored true (or no value at all) asks again; a stored false
    // or another value does not.
    bool ask = stored == customData.end();
    if (!ask) {
        std::optional<core::Amf> const value = decodeStored(stored->second);
        if (!value) return;
        ask = value->type() == core::Amf::TypeTrue;
    }
    if (ask) {
        saveCustomData(core::Amf(false), kKey);
        s.veryFirstLogin = s.level == 1 && s.exp == 0 && s.honor == 0 && s.honor2 == 0;
    }
    if (!s.veryFirstLogin || s.forcedLinkedPlaced) return;
    s.forcedLinkedPlaced = true;

    std::vector<int>& bar = getLinkedArticles("linked");
    Settings const& settings = Morvik::Templates::getLoadedSettings();
    for (auto const& [key, tplId] : settings.get<"forceLinkedItemTpls">()) {
        if (getShortcutIndex(tplId, "linked") >= 0) continue;
        if (s.bag.getItemByArticleId(tplId, "") == nullptr) continue;
        bar.push_back(tplId);
    }
    if (bar.empty()) return;
    saveBeltsCells("linked");
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(113), {});
}
