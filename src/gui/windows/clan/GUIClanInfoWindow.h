// GUIClanInfoWindow: the clan window, module "clans": a big window titled
// "Клан" holding one property sheet of clan pages. Outside a clan it shows
// the clan list and the registration page; in a clan the clan list, the join
// requests, the information, the members, the diplomacy, the ranks and the
// ledger pages. It only decides which pages exist: the player's full
// information with a clan (Evt 180 with "userInfo" true) adds the six member
// pages once, the clan's end (Evt 188, or Evt 102 while the clan id is 0)
// removes them, last to first, and brings the registration page back; every
// page builds its content, listens and checks the player's rights on its
// own. The main GUI makes it once, closed (only while the settings want it
// instead of the clan's web page); it never opens itself and shows, when
// opened, the page shown when it was closed. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <vector>

class GUIClanChestPage;
class GUIClanExactionsPage;
class GUIClanListPage;
class GUIClanRegistrationPage;
class GUIClanRolesSetupPage;
class GUIDiplomacyPage;
class GUIInfoPage;
class GUIMembersPage;
class GUIPropertyPage;
class GUIPropertySheet;

class GUIClanInfoWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIClanInfoWindow> createClanInfoWindow() {
        return Morvik::create<GUIClanInfoWindow>();
    }
    GUIClanInfoWindow();
    ~GUIClanInfoWindow() override;
    void init_construct() override;

    // The ledger page's holder of its filter gear; null without the page.
    std::shared_ptr<GUIFrame> getActFiltersBtnPtr() const;

    // 180, 188 and 102 change the page set; every event then goes on.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;

    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return sheet_; }
    float getPageWidth() const { return pageWidth_; }
    float getPageHeight() const { return pageHeight_; }
    std::shared_ptr<GUIClanListPage> const& getClanListPage() const { return listPage_; }
    std::shared_ptr<GUIClanRegistrationPage> const& getRegistrationPage() const {
        return registrationPage_;
    }
    std::shared_ptr<GUIClanExactionsPage> const& getExactionsPage() const { return exactionsPage_; }
    std::shared_ptr<GUIInfoPage> const& getInfoPage() const { return infoPage_; }
    std::shared_ptr<GUIMembersPage> const& getMembersPage() const { return membersPage_; }
    std::shared_ptr<GUIDiplomacyPage> const& getDiplomacyPage() const { return diplomacyPage_; }
    std::shared_ptr<GUIClanRolesSetupPage> const& getRolesPage() const { return rolesPage_; }
    std::shared_ptr<GUIClanChestPage> const& getChestPage() const { return chestPage_; }
    std::vector<std::shared_ptr<GUIPropertyPage>> const& getMemberPages() const {
        return memberPages_;
    }

private:
    void addPage_(std::shared_ptr<GUIPropertyPage> const& page);
    void addRegistrationPage_();
    void enterClan_();
    void leaveClan_();
    // The pages the window loads and unloads itself, in that order.
    std::vector<GUIPropertyPage*> hostedPages_() const;

    std::shared_ptr<GUIFrame> innerFrame_;
    std::shared_ptr<GUIPropertySheet> sheet_;
    float pageWidth_ = 0;
    float pageHeight_ = 0;
    std::shared_ptr<GUIClanRegistrationPage> registrationPage_;
    std::shared_ptr<GUIClanListPage> listPage_;
    std::shared_ptr<GUIInfoPage> infoPage_;
    std::shared_ptr<GUIMembersPage> membersPage_;
    std::shared_ptr<GUIDiplomacyPage> diplomacyPage_;
    std::shared_ptr<GUIClanRolesSetupPage> rolesPage_;
    std::shared_ptr<GUIClanChestPage> chestPage_;
    std::shared_ptr<GUIClanExactionsPage> exactionsPage_;
    std::vector<std::shared_ptr<GUIPropertyPage>> memberPages_;
};
