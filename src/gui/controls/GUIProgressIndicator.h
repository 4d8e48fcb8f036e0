// Circular progress: a fraction of a full turn drawn as a filled sector
// with the engine's primitives, between sprites.
//
// GUIProgressIndicator: the loading indicator of a spinning gear, an empty
// ring and a cover with a coloured sector between ring and cover (the login
// loader is its ready-made form). The sector starts at twelve o'clock and
// grows clockwise.
//
// GUICircleProgressBar: a circular gauge, a black disc with a coloured
// sector under a front image, an optional centre icon and an optional marker
// on the ring at the end of the sector (the ship health rings of sea
// battles).
//
// Windows make them; GL thread only.
#pragma once

#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIProgressInterface {
public:
    virtual void setProgress(float progress) = 0;
    virtual float getProgress() const = 0;
    virtual ~GUIProgressInterface() = default;
};

class GUIProgressIndicator : public GUIWidget, public GUIProgressInterface {
public:
    static std::shared_ptr<GUIProgressIndicator> create(std::string const& gearName,
                                                        std::string const& emptyName,
                                                        std::string const& topName,
                                                        engine::Color3B const& color);
    static std::shared_ptr<GUIProgressIndicator> loginIndicator();

    bool init(std::string const& gearName, std::string const& emptyName, std::string const& topName,
              engine::Color3B const& color);
    bool initLogin();

    void setProgress(float progress) override { progress_ = progress; }
    float getProgress() const override { return progress_; }
    float getSpeed() const { return speed_; }
    engine::Color3B const& getSectorColor() const { return sectorColor_; }
    std::shared_ptr<GUISprite> const& getGear() const { return gear_; }
    std::shared_ptr<GUISprite> const& getEmpty() const { return empty_; }
    std::shared_ptr<GUISprite> const& getTop() const { return top_; }

    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void clientUpdate(float dt) override;
    void setColor(engine::Color3B const& color) override;
    void setIsEnabled(bool enabled) override;

private:
    std::shared_ptr<GUISprite> gear_;
    std::shared_ptr<GUISprite> empty_;
    std::shared_ptr<GUISprite> top_;
    engine::Color3B sectorColor_{255, 0, 0};
    int segments_ = 20;
    float speed_ = 0;
    float progress_ = 0;
};

class GUICircleProgressBar : public GUIFrame {
public:
    static std::shared_ptr<GUICircleProgressBar>
    circleProgressBar(std::string const& backgroundName, std::string const& iconName,
                      std::string const& markerName, engine::Color3B const& color);

    GUICircleProgressBar(std::string const& backgroundName, std::string const& iconName,
                         std::string const& markerName, engine::Color3B const& color);

    // Moves the marker to the end of the sector.
    void setProgress(float progress, bool clockwise);
    float getProgress() const { return progress_; }
    std::shared_ptr<GUISprite> const& getMarker() const { return marker_; }
    // The end of the sector in radians, counter-clockwise from +x.
    float endAngle() const;

    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

private:
    float progress_ = 0;
    int segments_ = 20;
    engine::Color3B color_;
    std::shared_ptr<GUISprite> marker_;
    bool clockwise_ = false;
};
