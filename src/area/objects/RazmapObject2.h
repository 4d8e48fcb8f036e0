// RazmapObject2: a touchable part of the location's own background movie
// (clip "Loc", object "objects", part "object" + the entry's "src:"). It
// loads no movie of its own: the map hands it the location movie once that
// is loaded (applyData). Touches test the part's opaque pixels. The miner's
// farm object builds on it. GL thread only.
//
// GUIAreaButton: a plain text button standing on the map at the entry's
// place, labelled with its area link's title (or the link's area object
// button title with "title:1"), in the entry's colour ("buttonType:").
#pragma once

#include "area/map/MapObject.h"

#include <memory>
#include <string>

class AlphaTestNode;
class GUIFrameButton;
class TSWFButtonPlayer;
class TSWFDefinition;

class RazmapObject2 : public MapObject {
public:
    static constexpr char kClip[] = "Loc";
    static constexpr char kObject[] = "objects";

    static std::shared_ptr<RazmapObject2> razmapObject2(AreaMap* map);
    explicit RazmapObject2(AreaMap* map);
    ~RazmapObject2() override;

    // True once the part plays; false without a prepared movie, a part
    // number or the part.
    virtual bool applyData(std::shared_ptr<TSWFDefinition> definition);

    void clientUpdate(float dt) override;
    void initWithAreaString(std::string const& text) override;
    void setIsSelected(bool selected) override { selected_ = selected; }
    void setFollow(bool follow) override;
    void refreshFogState() override;
    bool isIntersect(engine::Point const& point) override;

    int getObjectNumber() const { return number_; }
    std::shared_ptr<TSWFButtonPlayer> const& getButtonPlayer() const { return player_; }
    std::shared_ptr<TSWFDefinition> const& getDefinition() const { return definition_; }

protected:
    std::shared_ptr<TSWFButtonPlayer> player_;
    std::shared_ptr<TSWFDefinition> definition_;
    int number_ = 0;
    std::shared_ptr<AlphaTestNode> holder_;
};

class GUIAreaButton : public MapObject {
public:
    static std::shared_ptr<GUIAreaButton> areaButton(AreaMap* map);
    explicit GUIAreaButton(AreaMap* map);
    ~GUIAreaButton() override;

    // False without the link.
    bool initWithAreaLink(int linkId, std::string const& text) override;
    void setIsSelected(bool selected) override;
    void setIsMouseOver(bool over) override;
    bool isIntersect(engine::Point const& point) override;

    // "GreenHuge" and "GreenMini" are "Green", "RedHuge" and "RedMini"
    // "Red", empty "Green"; any other name stays.
    static std::string colourName(std::string const& buttonType);
    std::shared_ptr<GUIFrameButton> const& getButton() const { return button_; }
    std::string const& getTitle() const { return title_; }
    std::string const& getColour() const { return colour_; }

private:
    std::shared_ptr<GUIFrameButton> button_;
    std::string title_, colour_;
};
