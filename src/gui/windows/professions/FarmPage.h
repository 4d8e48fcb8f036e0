// Gui::Professions::Farm::Page: the professions window's page of every
// gathering profession. Its least form: it keeps the farm professions the
// window gave it, refreshes when asked and sets the window's generic header
// ("Добывающие профессии" with the "profs" link); the reputation ladders and
// profession panels it will list are not built yet. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/windows/professions/ProfessionsWindowBase.h"

#include <vector>

class Prof;

namespace Gui::Professions::Farm {

class Page : public GUIPropertyPage, public PageBase {
public:
    Page(WindowBase* window, std::vector<Prof const*> farmProfs, int width, int height);
    ~Page() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override { setIsLoaded(false); }
    void onWindowBaseClose() override {}
    void onWindowBaseOpen() override {}

    void updateData() override { setIsNeedUpdate(false); }
    void updateHeader();
    std::vector<Prof const*> const& getFarmProfPtrs() const { return farmProfPtrs_; }

private:
    WindowBase* window_;
    std::vector<Prof const*> farmProfPtrs_;
    int width_, height_;
};

} // namespace Gui::Professions::Farm
