// CrossShard: downloads the cross-shard list ("crossshard.amf", normal and
// test) through the resource manager and keeps the last copy of each; a
// failed download empties that copy and offers a retry alert. With a login
// URL from the platform the list is one shard made from it and nothing is
// downloaded. Main thread only: the answers come as event 293 on Model.
#pragma once

#include "amf/Amf.h"
#include "app/bus/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

class CrossShard : public EventListener {
public:
    // Made on first use; registers for event 293 on Model.
    static CrossShard& sharedInstance();
    ~CrossShard() override;

    // Fetch the normal or the test list; the callback, replacing any earlier,
    // runs when it arrives. A fetch under way only takes the new callback.
    void reload(std::function<void()> callback);
    void reloadTest(std::function<void()> callback);

    // Empty until a list arrives and after a failed fetch.
    std::shared_ptr<core::Amf> const& getAmf() const { return amf_; }
    std::shared_ptr<core::Amf> const& getTestAmf() const { return testAmf_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // Whether the login screen has asked for the list once (false at start);
    // the main GUI reads and sets it.
    bool getLoginTried() const { return loginTried_; }
    void setLoginTried(bool tried) { loginTried_ = tried; }

    // The list {"deploy_url": login URL}, announced as a downloaded one.
    void buildCrossshard(bool isTest);

    // The web hosts that serve "/shared/data/crossshard.amf" over HTTPS.
    static void setWebHosts(std::string const& normalHost, std::string const& testHost);
    static std::string getNormalAddress();
    static std::string getTestAddress();

private:
    CrossShard();
    void startReload_(bool isTest);
    void onFailure_(bool isTest);

    std::function<void()> reloadCallback_;
    std::function<void()> reloadTestCallback_;
    std::shared_ptr<core::Amf> amf_;
    std::shared_ptr<core::Amf> testAmf_;
    bool isReloading_ = false;
    bool isReloadingTest_ = false;
    bool loginTried_ = false;
};
