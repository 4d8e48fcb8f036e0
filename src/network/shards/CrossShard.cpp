#include "network/shards/CrossShard.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "network/ResourcesPort.h"
#include "network/shards/Shards.h"

#include <boost/any.hpp>

namespace {

std::string& normalHost() {
    static std::string host = "www.emberholt.net";
    return host;
}
std::string& testHost() {
    static std::string host = "test.emberholt.net";
    return host;
}

} // namespace

CrossShard& CrossShard::sharedInstance() {
    static CrossShard* instance = new CrossShard();
    return *instance;
}

CrossShard::CrossShard() {
    Model::sharedInstance()->addEventListener(EvtResourceAmf, this);
}

CrossShard::~CrossShard() = default;

void CrossShard::setWebHosts(std::string const& normal, std::string const& test) {
    normalHost() = normal;
    testHost() = test;
}

std::string CrossShard::getNormalAddress() {
    return "https://" + normalHost() + "/shared/data/crossshard.amf";
}

std::string CrossShard::getTestAddress() {
    return "https://" + testHost() + "/shared/data/crossshard.amf";
}

void CrossShard::reload(std::function<void()> callback) {
    reloadCallback_ = std::move(callback);
    if (isReloading_) return;
    isReloading_ = true;
    startReload_(false);
}

void CrossShard::reloadTest(std::function<void()> callback) {
    reloadTestCallback_ = std::move(callback);
    if (isReloadingTest_) return;
    isReloadingTest_ = true;
    startReload_(true);
}

void CrossShard::startReload_(bool isTest) {
    if (!MorvikPlatforms::getLoginUrl().empty()) {
        buildCrossshard(isTest);
        return;
    }
    Morvik::Network::Detail::readCrossShard(isTest ? getTestAddress() : getNormalAddress());
}

void CrossShard::buildCrossshard(bool isTest) {
    auto list = std::make_shared<core::Amf>(
        core::Amf::Map{{"deploy_url", core::Amf(MorvikPlatforms::getLoginUrl())}});
    Model::sharedInstance()->scheduleEvent(
        EvtResourceAmf, EventData{{"url", isTest ? getTestAddress() : getNormalAddress()},
                                  {"success", true},
                                  {"amfData", list}});
}

void CrossShard::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt != EvtResourceAmf) return;
    std::string const url = getEventData<std::string>(data, "url", "");
    bool const isNormal = url == getNormalAddress();
    bool const isTest = url == getTestAddress();
    if (!isNormal && !isTest) return;
    if (!getEventData<bool>(data, "success", false)) {
        onFailure_(isTest && !isNormal);
        return;
    }
    auto list = getEventData<std::shared_ptr<core::Amf>>(data, "amfData", nullptr);
    if (!list) list = std::make_shared<core::Amf>();
    if (isNormal) {
        amf_ = list;
        Morvik::Shard::Default::resetDescriptions();
        isReloading_ = false;
        if (reloadCallback_) {
            auto callback = reloadCallback_;
            callback();
        }
    } else {
        testAmf_ = list;
        Morvik::Shard::Default::resetDescriptions();
        isReloadingTest_ = false;
        if (reloadTestCallback_) {
            auto callback = reloadTestCallback_;
            callback();
        }
    }
}

void CrossShard::onFailure_(bool isTest) {
    if (isTest) {
        isReloadingTest_ = false;
        testAmf_.reset();
    } else {
        isReloading_ = false;
        amf_.reset();
    }
    Morvik::Shard::Default::resetDescriptions();
    std::function<void()> retry = [this, isTest] {
        if (isTest)
            reloadTest(reloadTestCallback_);
        else
            reload(reloadCallback_);
    };
    std::list<GUIAlertButtonWithTag> buttons{
        GUIAlertButtonWithTag(Morvik::translate("Повторить"), "Green", 0, boost::none, retry)};
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Ошибка"),
                          Morvik::translate("Не получен файл настроек авторизации\nПроверьте "
                                            "подключение к сети интернет и повторите попытку"),
                          buttons, true, true, nullptr);
}
