// FlightSymbols: the short-lived sign that rises over a fighter who is hit,
// healed, stunned or dodges: a row of number and icon pictures that drifts
// sideways, climbs along a fixed curve and fades out, one step per battle
// frame for 42 steps. The fighter's character makes one per hit record and
// drops it once it is done. FlightSymbolSmall is the plain-text kind the
// battle screen floats over its rage and stand counters. GL thread.
#pragma once

#include "amf/Amf.h"
#include "gui/core/GUIFrame.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GUILabel;
class GUISprite;

class FlightSymbols : public GUIFrame {
public:
    static constexpr int kSteps = 42;
    using Curve = std::array<float, kSteps>;
    // Pixels above the base line, and the opacity factor, per step.
    static Curve const& riseCurve();
    static Curve const& alphaCurve();

    // `side` is the sign of the owner's horizontal scale; baseY the line the
    // sign rises from.
    static std::shared_ptr<FlightSymbols> flightSymbols(core::Amf const& data, int side,
                                                        float baseY);
    FlightSymbols(core::Amf data, int side, float baseY);
    ~FlightSymbols() override;
    void init_construct() override;

    void clientUpdate(float dt) override;
    bool isDone() const { return done_; }
    void reposition();

    // The pictures of the row, in the order they were added.
    std::vector<std::string> const& getImageNames() const { return imageNames_; }
    float getTargetX() const { return targetX_; }
    float getIntensity() const { return intensity_; }
    int getStep() const { return step_; }

    // Signs alive per target fighter: a crowd of them spreads out.
    static std::map<int, int> const& getCntByTargetId() { return cntByTargetId_; }
    // A new fight screen starts with no signs counted.
    static void resetCounts() { cntByTargetId_.clear(); }

private:
    void addSprite(std::string const& file, bool flip);
    void releaseCount();

    core::Amf data_;
    std::shared_ptr<GUIFrame> row_;
    std::shared_ptr<GUISprite> dmgTypeIcon_;
    std::vector<std::string> imageNames_;
    int step_ = 0;
    float intensity_ = 1;
    float easing_ = 0.25f;
    float targetX_ = 0;
    float healX_ = 0;
    float baseY_ = 0;
    float stepTimer_ = 0;
    bool done_ = false;
    bool counted_ = false;
    int targetId_ = 0;
    int side_ = 1;

    static std::map<int, int> cntByTargetId_;
};

class FlightSymbolSmall : public GUIFrame {
public:
    static std::shared_ptr<FlightSymbolSmall> flightSymbolSmall(int value, bool rage);
    FlightSymbolSmall(int value, bool rage);
    void init_construct() override;

    void clientUpdate(float dt) override;
    void reposition();
    bool isDone() const { return done_; }
    bool isRage() const { return rage_; }
    virtual bool getInited() const { return inited_; }
    virtual void setInited(bool inited) { inited_ = inited; }
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    int value_;
    std::shared_ptr<GUILabel> label_;
    int step_ = 0;
    float stepTimer_ = 0;
    bool done_ = false;
    bool rage_;
    bool inited_ = false;
};
