// GUIFarmSeedWindow: the seeding window of a farm point ("farmSeedWindow"):
// a sheet of up to two pages, the seeds that can be sown there and, for a
// farm that allows it, the improvements that can be applied, each one row
// of offer cells; under the sheet, for clan points, the resource left on the
// point; at the bottom, while the player's own record of the point has a
// net, the net strip. Four cells wide at least; every opening builds the
// sheet anew, closing removes it. Evt 317 {"module": "farmSeedWindow"}
// closes it (a seed's use raises it).
//
// GUISeedPage and GUIImprovePage: the two pages. Both write their farm's
// description into the header label the sheet's caption holds, and only
// while loaded; the improvements page shows the running improvement there
// instead, with its countdown, and follows the player's record of the point
// (Evt 141). GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class FarmPoint;
class GUICurrentNetFrame;
class GUIImproveAssortmentLine;
class GUILabel;
class GUIPropertySheet;
class GUISeedsAssortmentLine;
class UserFarmPointVO;

class GUISeedPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUISeedPage> seedPage(FarmPoint const* point, std::string const& caption,
                                                 std::string const& icon,
                                                 std::shared_ptr<GUILabel> header, int width) {
        return Morvik::create<GUISeedPage>(point, caption, icon, std::move(header), width);
    }
    GUISeedPage(FarmPoint const* point, std::string const& caption, std::string const& icon,
                std::shared_ptr<GUILabel> header, int width);
    ~GUISeedPage() override;
    void init_construct() override;
    void onLoad() override;
    void onUnload() override;

    std::shared_ptr<GUISeedsAssortmentLine> const& getLine() const { return line_; }

private:
    FarmPoint const* point_;
    int width_;
    std::string description_;
    std::shared_ptr<GUILabel> header_;
    std::shared_ptr<GUISeedsAssortmentLine> line_;
};

class GUIImprovePage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIImprovePage>
    improvePage(FarmPoint const* point, std::string const& caption, std::string const& icon,
                std::shared_ptr<GUILabel> header, int width) {
        return Morvik::create<GUIImprovePage>(point, caption, icon, std::move(header), width);
    }
    GUIImprovePage(FarmPoint const* point, std::string const& caption, std::string const& icon,
                   std::shared_ptr<GUILabel> header, int width);
    ~GUIImprovePage() override;
    void init_construct() override;
    void onLoad() override;
    void onUnload() override;

    // Looks the player's record of the point up again; shows the running
    // improvement, or (when asked) the description.
    void onFarmPointUpdated(bool showDescription);
    // The running improvement with its time left; the description when it
    // has run out and `force`.
    void refreshTimer(bool force);

    std::shared_ptr<GUIImproveAssortmentLine> const& getLine() const { return line_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    void showHeader_(std::string const& text);

    FarmPoint const* point_;
    int width_;
    bool loaded_ = false;
    std::string description_;
    std::string improveTitle_;
    std::shared_ptr<GUILabel> header_;
    std::shared_ptr<GUIImproveAssortmentLine> line_;
    // Shared with the player's table, so a removal there leaves it valid.
    std::shared_ptr<UserFarmPointVO> record_;
};

class GUIFarmSeedWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIFarmSeedWindow> farmSeedWindow() {
        return Morvik::create<GUIFarmSeedWindow>();
    }
    GUIFarmSeedWindow();
    ~GUIFarmSeedWindow() override;
    void init_construct() override;

    // Fills the window for the point and opens it; without a point it only
    // opens.
    void openFarmSeedWindow(FarmPoint const* point);
    // The farm point shown (0 for none); closing forgets it.
    int getFarmPointId() const { return farmPointId_; }
    // At least four cells wide.
    void updateWidthAndHeight(int cells);

    std::shared_ptr<GUICurrentNetFrame> const& getNetFrame() const { return netFrame_; }
    std::shared_ptr<GUIFrame> const& getInnerFrame() const { return innerFrame_; }
    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return sheet_; }
    std::shared_ptr<GUILabel> const& getHeaderLabel() const { return header_; }
    std::shared_ptr<GUILabel> const& getResourceLabel() const { return resourceLabel_; }

    void onClose() override;

private:
    std::shared_ptr<GUICurrentNetFrame> netFrame_;
    std::shared_ptr<GUIFrame> innerFrame_;
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUILabel> header_;
    std::shared_ptr<GUILabel> resourceLabel_;
    int farmPointId_ = 0;
};
