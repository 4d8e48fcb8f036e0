// The SWF animation classes the location, the battle and the windows play
// their movies through: the definition manager (TAnimationsManager), a
// movie's definition (TSWFDefinition), a player node showing one object of a
// clip at a frame label (TSWFPlayer, TSWFButtonPlayer) and the state of what
// it plays (TSWFAnimation).
//
// These are stand-ins until the players run over the SWF kit: a definition
// is held in memory (clips, their objects with a size, an origin, a flat
// colour and frame labels) and a player draws its object as one flat quad of
// its size, from its position to the right and down (a movie's y grows
// downwards), tinted by its multiply colour. A definition made
// from file bytes holds the bytes and no objects. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"
#include "platform/gl/DrawPrimitives.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One object of a clip: what a player of it shows. Labels are in timeline
// order, each with its length in frames.
struct TSWFObjectDesc {
    engine::Size size;
    engine::Point origin; // top left of the bounds from the registration point, y down
    engine::Color4F color;
    std::vector<std::pair<std::string, int>> labels;
};

class TSWFDefinition {
public:
    explicit TSWFDefinition(std::string file, std::vector<char> bytes = {})
        : file_(std::move(file)), bytes_(std::move(bytes)) {}

    void addObject(std::string const& clip, std::string const& object, TSWFObjectDesc desc);
    TSWFObjectDesc const* findObject(std::string const& clip, std::string const& object) const;
    bool hasClip(std::string const& clip) const;

    std::string const& getFile() const { return file_; }
    std::vector<char> const& getBytes() const { return bytes_; }

    bool IsLoaded() const { return loaded_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }
    // Whether the definition's textures are ready to draw.
    bool IsPrepared() const { return prepared_; }
    void PrepareTextures() { prepared_ = loaded_; }

private:
    std::string file_;
    std::vector<char> bytes_;
    std::map<std::string, std::map<std::string, TSWFObjectDesc>> clips_;
    bool loaded_ = true;
    bool prepared_ = false;
};

// What a player plays: the object's timeline, the label range it runs in,
// its current frame and whether it runs.
class TSWFAnimation {
public:
    static constexpr float kFrameRate = 31;

    explicit TSWFAnimation(TSWFObjectDesc const& desc) : desc_(desc) {}

    engine::Size GetSize() const { return desc_.size; }
    engine::Point GetOrigin() const { return desc_.origin; }
    engine::Point GetAbsoluteOrigin() const { return desc_.origin; }
    engine::Color4F const& getColor() const { return desc_.color; }
    void GetLabelsVector(std::vector<std::string>& labels) const;
    // Restarts the playing state from the first frame of the current label.
    void SetPlayState();

    // The label's frame range; an empty label is the whole timeline. False
    // when the label is missing.
    bool setLabel(std::string const& label, bool loop, bool randomStart);
    void stop() { playing_ = false; }
    void advance(float dt);

    int getFrame() const { return frame_; }
    int getFirstFrame() const { return first_; }
    int getFrameCount() const { return count_; }
    bool isPlaying() const { return playing_; }
    bool isLooped() const { return loop_; }

private:
    TSWFObjectDesc desc_;
    int first_ = 0;
    int count_ = 1;
    int frame_ = 0;
    float time_ = 0;
    bool playing_ = false;
    bool loop_ = false;
};

class TSWFPlayer : public engine::Node {
public:
    // Null when the definition, the clip, the object or a non-empty label is
    // missing.
    static std::shared_ptr<TSWFPlayer> swfPlayer(std::shared_ptr<TSWFDefinition> definition,
                                                 std::string const& clip, std::string const& object,
                                                 std::string const& label);

    // False when the label is missing; the player then keeps what it played.
    bool Play(std::string const& label, bool loop, bool randomStart);
    void Stop();
    bool SetObject(std::string const& name);
    bool SetSubObject(std::string const& name);
    TSWFAnimation* GetAnimation() { return animation_.get(); }
    engine::Size GetSize() const { return animation_->GetSize(); }
    void SetBlendParams(int source, int destination);
    void SetColorForMultiplication(float red, float green, float blue, float alpha);
    engine::Color4F getColorForMultiplication() const { return multiply_; }
    void setSimpleRectTextureMode(bool on) { simpleRect_ = on; }

    void clientUpdate(float dt) override;
    void draw() override;

    std::string const& getObjectName() const { return object_; }

protected:
    bool setup_(std::shared_ptr<TSWFDefinition> definition, std::string const& clip,
                std::string const& object, std::string const& label);

    std::shared_ptr<TSWFDefinition> definition_;
    std::string clip_;
    std::string object_;
    std::string label_;
    std::unique_ptr<TSWFAnimation> animation_;
    engine::Color4F multiply_;
    int blendSource_ = 0x0302, blendDestination_ = 0x0303;
    bool simpleRect_ = false;
};

class TSWFButtonPlayer : public TSWFPlayer {
public:
    static std::shared_ptr<TSWFButtonPlayer>
    swfButtonPlayer(std::shared_ptr<TSWFDefinition> definition, std::string const& clip,
                    std::string const& object, std::string const& label);
    // Mouse state: 0 up, 1 over or down.
    void SetButtonState(int state) { state_ = state; }
    int getButtonState() const { return state_; }

private:
    int state_ = 0;
};

class TAnimationsManager {
public:
    static TAnimationsManager& GetSharedInstance();

    std::shared_ptr<TSWFDefinition> getDefinitionByName(std::string const& file) const;
    // Makes a definition of the file's bytes, stores it under the file's name
    // (replacing one there) and returns it.
    std::shared_ptr<TSWFDefinition> addDefinition(std::vector<char> bytes, std::string const& file);
    // Registers an in-memory definition under its file name.
    void putDefinition(std::shared_ptr<TSWFDefinition> definition);
    void removeDefinition(std::string const& file) { definitions_.erase(file); }
    void clear() { definitions_.clear(); }

private:
    std::map<std::string, std::shared_ptr<TSWFDefinition>> definitions_;
};
