// Gui::Clan::StandInPage: the common body of the clan window's pages whose
// features are not built yet (the ledger). A placeholder:
// it keeps the calls made of it (Gui::Windows::CallRecord), shows its title in the page and, as
// every clan page does, puts the title into the sheet's caption strip and its key into the clan
// window's help button when it loads. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/windows/Placeholder.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>

class GUIPropertySheet;

namespace Gui::Clan {

class StandInPage : public GUIPropertyPage, public Gui::Windows::CallRecord {
public:
    StandInPage(std::string const& icon, std::string const& title, engine::Size size,
                std::shared_ptr<GUIPropertySheet> const& sheet, std::string pageTitle,
                std::string helpKey);
    ~StandInPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;

protected:
    // What goes into the caption strip after the title; nothing by default.
    virtual std::shared_ptr<GUIWidget> captionExtra_() const { return nullptr; }

private:
    engine::Size size_;
    std::weak_ptr<GUIPropertySheet> sheet_;
    std::string pageTitle_;
    std::string helpKey_;
};

} // namespace Gui::Clan
