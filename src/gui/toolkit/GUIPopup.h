// Popups with arrows: a small panel opened next to the widget the player
// touched, on the side of it that fits (tried in the caller's order, then
// centre, begin, end over left, right, bottom, top), with an arrow pointing
// at it; centred without arrow when nothing fits. GUIPopupManager holds the
// open popups of the main GUI: the same owner and kind again closes the open
// one (a toggle), a popup opened from inside a popup keeps that one, any
// other replaces what is open. Every popup closes on Evt 373 {"type"} (0:
// every kind) or {"types": [...]}; onClosed runs once per opening. GL thread
// only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Gui {

using PopupType = int;
// The close event of popups.
inline constexpr int kEvtClosePopups = 373;
// The smiles panel of the chat: aligned begin when it falls back to the right.
inline constexpr PopupType kPopupSmiles = 13;

enum PopupArrowSide { SideNone = 0, SideLeft = 1, SideRight = 2, SideBottom = 3, SideTop = 4 };
enum PopupArrowAllign { AllignCenter = 0, AllignBegin = 1, AllignEnd = 2 };
std::string getSideStr(int side);
std::string getAllignStr(int align);

struct PopupParams {
    PopupParams(PopupType type, std::shared_ptr<GUIWidget> content,
                std::shared_ptr<GUIWidget> owner)
        : type(type), content(std::move(content)), owner(std::move(owner)) {}
    PopupType type;
    std::shared_ptr<GUIWidget> content;
    std::shared_ptr<GUIWidget> owner;
    std::shared_ptr<GUIWidget> bounds;
    bool pointAtOwnerCenter = false;
    std::shared_ptr<GUIWidget> alignTarget;
    std::list<PopupArrowSide> sides;
    std::function<void()> onClosed;
    std::list<std::shared_ptr<GUIWidget>> touchWidgets;
    bool showLoader = false;
    bool detachKeyboard = false;
};

class Popup : public GUIFrame {
public:
    static std::shared_ptr<Popup> create() { return Morvik::create<Popup>(); }
    Popup();
    ~Popup() override;
    void init_construct() override;

    using GUIFrame::open;
    bool open(PopupParams const& params);
    void clear();
    void calcArrowPosition();
    void constructPopup();
    bool checkDirection(int side, int align);
    bool checkSideDirection(bool vertical, int align);
    int getSideShift(bool vertical) const;
    bool getAllignShift(engine::Point const& p, int& shift) const;
    int getSideAnchor(bool vertical) const;
    void hideLoader();
    bool isTouchWithChilds(engine::Point const& point);

    PopupType getType() const { return type_; }
    GUIWidget* getOwner() const { return owner_.get(); }
    int getSide() const { return side_; }
    int getAllign() const { return align_; }
    std::shared_ptr<Popup> const& getChildPopup() const { return childPopup_; }
    void setChildPopup(std::shared_ptr<Popup> const& child) { childPopup_ = child; }
    std::shared_ptr<engine::Sprite> const& getHorizontalArrow() const { return arrowH_; }
    std::shared_ptr<engine::Sprite> const& getVerticalArrow() const { return arrowV_; }

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    GUIWidget* boundsWidget_() const;
    engine::Point toBounds_(GUIWidget const& widget, engine::Point const& local) const;
    float arrowWidth_(std::shared_ptr<engine::Sprite> const& arrow) const;
    float arrowHeight_(std::shared_ptr<engine::Sprite> const& arrow) const;

    PopupType type_ = 0;
    std::shared_ptr<GUIWidget> owner_, content_, bounds_, alignTarget_;
    std::shared_ptr<Popup> childPopup_;
    std::shared_ptr<engine::Sprite> arrowH_, arrowV_;
    engine::Point ownerMin_, ownerMax_, ownerCenter_;
    int side_ = SideNone;
    int align_ = AllignCenter;
    std::list<PopupArrowSide> sides_;
    bool pointAtOwnerCenter_ = false;
    std::list<std::shared_ptr<GUIWidget>> touchWidgets_;
    std::function<void()> onClosed_;
    std::shared_ptr<GUIFrame> loader_;
};

} // namespace Gui

class GUIPopupManager : public GUIFrame {
public:
    static std::shared_ptr<GUIPopupManager> popupManager() {
        return Morvik::create<GUIPopupManager>();
    }
    void init_construct() override;
    bool openPopup(Gui::PopupParams const& params);
    static Gui::Popup* getOwnerPopup(GUIWidget* widget);
    // Whether any open popup claims a touch at the point.
    bool isTouchInPopups(engine::Point const& point);
    bool hasOpenPopups() const;
};
