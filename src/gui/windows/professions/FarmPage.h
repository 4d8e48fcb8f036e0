// Gui::Professions::Farm::Page: the professions window's page of every
// gathering profession, shown as ladders of their reputations in a farm
// frame (made on first use): the active profession apart with its ranks
// and their items, any other with the panel that makes it active. It keeps
// the frame's selection while the window is closed, filters the rank items
// by the window's filter and keeps the window's header on the profession
// shown ("Добывающие профессии" with the "profs" link when none is).
// GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/windows/professions/ProfessionsWindowBase.h"
#include "gui/windows/professions/ReputationsFrame.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class Prof;

namespace Gui::Professions::Farm {

class Frame;

class Page : public GUIPropertyPage, public PageBase {
public:
    Page(WindowBase* window, std::vector<Prof const*> farmProfs, int width, int height);
    ~Page() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override { setIsLoaded(false); }
    void onWindowBaseClose() override { clearWidgets(); }
    void onWindowBaseOpen() override {}

    void updateData() override;
    void clearWidgets();
    void updateHeader();
    std::shared_ptr<Frame> const& getMutableFrame();
    std::shared_ptr<Frame> const& getFrame() const { return frame_; }
    std::vector<Prof const*> const& getFarmProfPtrs() const { return farmProfPtrs_; }
    // Whether a rank item is listed under the window's filter.
    bool checkItemFilter(int itemTplId) const;

private:
    Prof const* profOf_(int reputationId) const;

    WindowBase* window_;
    std::vector<Prof const*> farmProfPtrs_;
    int width_, height_;
    std::unordered_map<int, Prof const*> profByReputationId_;
    std::shared_ptr<Frame> frame_;
    std::optional<Gui::Reputations::Frame::SelectParameters> savedSelection_;
};

} // namespace Gui::Professions::Farm
