// The clan list page of the clan window ("Список кланов"), in both page
// sets: it asks the server for the clans each time it is shown and lists
// one ClanInfoFrame per clan, in the server's order, under a header row.
// A player without a clan is told here when a clan declined his
// application. Two classes: GUIClanListPage (the page) and ClanListProvider
// (its list's rows: the header, then the clans; a refilled list takes back
// the rows it built for the clans listed again). GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/controls/ItemsProvider.h"
#include "gui/controls/KeptRows.h"
#include "messages/records/ClanRecords.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class GUIClanInfoWindow;
class GUIPropertySheet;
class GUIVirtualizedListPanel;

class ClanInfoFrame;

class ClanListProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    explicit ClanListProvider(int width) : width_(width) {}

    // The clans plus the header row.
    int getCount() const override { return int(clans_.size()) + 1; }
    // 0 the header, i the i-th clan added; empty outside. A clan's row of
    // the fill before is taken back when it can show the clan again.
    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const&) override {}
    void unsetSelected(std::shared_ptr<GUIWidget> const&) override {}
    void onClear() override;

    void addClan(ClanType const& clan);
    void addClanExaction(int clanId) { applied_.insert(clanId); }
    // Forgets the clans and tells the list; the rows wait for the next fill.
    void reset();
    // Drops the rows kept for a refill.
    void forgetRows() { rows_.clear(); }

    int getWidth() const { return width_; }
    std::vector<ClanType> const& getClans() const { return clans_; }
    std::set<int> const& getClanExactions() const { return applied_; }

private:
    int width_;
    std::vector<ClanType> clans_;
    std::set<int> applied_;
    // clanListWidths(width_) for the rows of this fill; empty until asked.
    mutable std::vector<int> columns_;
    mutable KeptRows<int, ClanInfoFrame> rows_;
};

class GUIClanListPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIClanListPage>
    clanListPage(std::string const& icon, std::string const& title, engine::Size size,
                 GUIClanInfoWindow* window, std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIClanListPage>(icon, title, size, window, sheet);
    }
    GUIClanListPage(std::string const& icon, std::string const& title, engine::Size size,
                    GUIClanInfoWindow* window, std::shared_ptr<GUIPropertySheet> const& sheet);
    ~GUIClanListPage() override;
    void init_construct() override;

    // The title and a new request for the list.
    void onLoad() override;
    void onUnload() override { clear(); }
    // Empties the list and drops its rows.
    void clear();

    // 173 (a declined application), 174 (an application's reply), 175 (the
    // list, taken only while shown), 180 and the war events (shown: asked
    // again).
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<ClanListProvider> const& getProvider() const { return provider_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getList() const { return list_; }
    int getCachedPages() const { return cachedPages_; }

private:
    bool isShown_() const;

    GUIClanInfoWindow* window_;
    std::weak_ptr<GUIPropertySheet> sheet_;
    engine::Size size_;
    std::shared_ptr<ClanListProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
    int cachedPages_ = 0;
};
