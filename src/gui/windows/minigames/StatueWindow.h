// Modules::Statue::Window ("statueWindow"): one statue of the location from
// its history records: the statue's picture and description with the date of
// the current record (the lowest key), the current holder's line (a tap asks
// for that player's profile), and the earlier holders with their dates. The
// statue on the location hands its records to the main GUI, which opens this
// window. The widgets are built once; each opening refills them.
// GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/StatueRecords.h"

#include <memory>
#include <string>

class GUIChatUser;
class GUICustomRichTextView;
class GUIFrame;
class GUILazySprite;

namespace Gui::Button::ActionAdapter {
template <class B> class Widget;
}

namespace Modules::Statue {

namespace Detail {
// The local date of the time as "%d.%m.%y"; empty when it cannot be written.
std::string getDate(double seconds);
} // namespace Detail

class Window : public GUIWindow2 {
public:
    using HolderFrame = Gui::Button::ActionAdapter::Widget<GUIFrame>;

    Window();
    ~Window() override;
    void init_construct() override;

    void openWithStatueDatas(AmfLongMap<StatueData> const& records);
    // Nothing for no record, or when the first record's look or statue is unknown.
    void setStatueDatas(AmfLongMap<StatueData> const& records);

    std::shared_ptr<GUICustomRichTextView> const& getDescriptionView() const {
        return descriptionView_;
    }
    std::shared_ptr<HolderFrame> const& getHolderFrame() const { return holderFrame_; }
    std::shared_ptr<GUIChatUser> const& getHolderName() const { return holderName_; }
    std::shared_ptr<GUIFrame> const& getHistoryFrame() const { return historyFrame_; }
    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }

private:
    void setupWidgets();

    std::shared_ptr<GUICustomRichTextView> descriptionView_;
    std::shared_ptr<HolderFrame> holderFrame_;
    std::shared_ptr<GUIChatUser> holderName_;
    std::shared_ptr<GUIFrame> historyFrame_;
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUIFrame> pictureFrame_;
};

} // namespace Modules::Statue
