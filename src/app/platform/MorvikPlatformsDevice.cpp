// The device facts and view scale half of the platform class: values that
// need no Java call, kept for the process. Main (GL) thread.

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/PlatformMailSender.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"

#include "platform/engine/Director.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

float MorvikPlatforms::masterScale_ = 1.0f;

namespace {

constexpr float kReferenceWidth = 2272;
constexpr float kReferenceHeight = 1408;
// Below this width-to-height ratio the battle screen has room for a chat.
constexpr float kFightChatMaxAspect = 1.4628571f;

struct ViewScale {
    float value = 0;
    bool computed = false;
};

ViewScale& viewScale() {
    static ViewScale scale;
    return scale;
}

int& splashId() {
    static int id = 0;
    return id;
}

struct LoginData {
    std::string url;
    std::string account;
    std::string user;
};

LoginData& loginData() {
    static LoginData data;
    return data;
}

} // namespace

float XY(float length) {
    if (!viewScale().computed) MorvikPlatforms::initViewScale();
    return length * viewScale().value;
}

// --- Start-up and view scale -------------------------------------------------

void MorvikPlatforms::init() {
    int const percent = std::clamp(getScreenScale(), 50, 100);
    masterScale_ = static_cast<float>(percent) / 100.0f;
    // Also makes sure the settings file exists after the first launch.
    setScreenScale(percent);
}

void MorvikPlatforms::initViewScale() {
    engine::Director const& director = engine::Director::shared();
    std::array<float, 4> const borders{director.getSafeZoneLeft(), director.getSafeZoneTop(),
                                       director.getSafeZoneRight(), director.getSafeZoneBottom()};
    viewScale().value = Detail::computeViewScale(director.getWinSize(), borders, masterScale_);
    viewScale().computed = true;
}

float MorvikPlatforms::Detail::computeViewScale(engine::Size const& window,
                                                std::array<float, 4> const& borders,
                                                float masterScale) {
    float const horizontal =
        (window.width - (borders[0] + borders[2])) * masterScale / kReferenceWidth;
    float const vertical =
        (window.height - (borders[1] + borders[3])) * masterScale / kReferenceHeight;
    return vertical < horizontal ? vertical : horizontal;
}

float MorvikPlatforms::getMasterScale() {
    if (!viewScale().computed) initViewScale();
    return viewScale().value;
}

void MorvikPlatforms::setMasterScale(float scale) {
    masterScale_ = scale;
}

// --- Window shape ------------------------------------------------------------

int MorvikPlatforms::getChatHeight() {
    return static_cast<int>(engine::Director::shared().getWinSize().height * 0.5f);
}

int MorvikPlatforms::getFightChatHeight() {
    engine::Size const window = engine::Director::shared().getWinSize();
    // No window yet: no shape to judge, and no room either.
    if (window.height <= 0) return 0;
    if (window.width / window.height < kFightChatMaxAspect)
        return static_cast<int>(window.height / 3);
    return 0;
}

// --- Splash picture ----------------------------------------------------------

void MorvikPlatforms::setSplashId(int id) {
    splashId() = id < 0 ? 0 : id;
}

int MorvikPlatforms::getSplashIndex() {
    // Which of the three pictures shows is no secret; the C generator, seeded
    // at start-up, is enough.
    if (splashId() == 0) splashId() = std::rand() % 3 + 1;
    return splashId() - 1;
}

// --- Login data handed over by the platform ----------------------------------

void MorvikPlatforms::setLoginData(std::string const& url, std::string const& account,
                                   std::string const& user) {
    loginData() = {url, account, user};
}

std::string MorvikPlatforms::getLoginUrl() {
    return loginData().url;
}

std::string MorvikPlatforms::getLoginAccount() {
    return loginData().account;
}

std::string MorvikPlatforms::getLoginUser() {
    return loginData().user;
}

bool MorvikPlatforms::isHaveLoginData() {
    return !loginData().url.empty() && !loginData().user.empty();
}

// --- Support identifier ------------------------------------------------------

namespace {

MorvikPlatforms::SupportIdSource& supportIdSource() {
    static MorvikPlatforms::SupportIdSource source = nullptr;
    return source;
}

} // namespace

void MorvikPlatforms::setSupportIdSource(SupportIdSource source) {
    supportIdSource() = source;
}

std::string MorvikPlatforms::getSupportId() {
    SupportIdSource const source = supportIdSource();
    std::string const shard = source ? source(true) : std::string();
    std::string const cid = source ? source(false) : std::string();
    return Morvik::format("%1%.%2%", shard, cid);
}

// --- Intro music and mail ----------------------------------------------------

bool MorvikPlatforms::getIntroMusicDisabled() {
    return true;
}

void MorvikPlatforms::setIntroMusicDisabled(bool) {}

namespace {
PlatformMailSender::Composer& mailComposer() {
    static PlatformMailSender::Composer composer;
    return composer;
}
} // namespace

void PlatformMailSender::sendMail(std::string const& recipient, std::string const& subject,
                                  std::string const& body, std::string const& attachmentName,
                                  std::string const& attachment) {
    if (mailComposer()) mailComposer()(recipient, subject, body, attachmentName, attachment);
}

PlatformMailSender::Composer PlatformMailSender::setComposer(Composer composer) {
    return std::exchange(mailComposer(), std::move(composer));
}
