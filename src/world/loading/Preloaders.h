// Load items that prepare graphics and media before the screens need them:
// the texture atlases (a property list and its image: the texture, then the
// sprite frames in the engine's frame cache), the interface particles (the
// emitters into the particle kit, the image as a texture) and the
// promotional intro video, fetched into the file cache with a button to
// postpone it. The world runs them in its start-up and login sequences.
// GL thread only.
#pragma once

#include "app/files/FileUtils.h"
#include "resources/loading/LoadItemInterface.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
} // namespace engine

class AtlasPreloaderBase : public LoadItemInterface {
public:
    explicit AtlasPreloaderBase(std::string loadText);
    void onFileReceived(std::string const& fileName, FileData const& data,
                        std::optional<std::uint64_t> size) override;
    // Adds the frames of every property list on its texture.
    void finishLoad() override;

protected:
    void addFiles_(std::string const& stem);

private:
    std::map<std::string, Utils::DictionaryPtr> plists_;
};

class GuiAtlasPreloader : public AtlasPreloaderBase {
public:
    GuiAtlasPreloader(); // "GUI Atlases", untranslated
    void initLoad() override;
};

class LocaleAtlasPreloader : public AtlasPreloaderBase {
public:
    explicit LocaleAtlasPreloader(std::string language);
    void initLoad() override;
    std::string const& getLanguage() const { return language_; }

private:
    std::string language_;
};

class ParticlesPreloaderBase : public LoadItemInterface {
public:
    ParticlesPreloaderBase();
    void initLoad() override {}
    void onFileReceived(std::string const& fileName, FileData const& data,
                        std::optional<std::uint64_t> size) override;
    // Loads the kept particle files into the kit, then closes and stops it.
    void finishLoad() override;
    void onParticlesDataLoad(std::shared_ptr<engine::Data> buffer);
    void onParticlesImageLoad(std::string const& fileName, std::shared_ptr<engine::Data> buffer);

private:
    std::vector<std::shared_ptr<engine::Data>> particleFiles_;
    std::vector<std::shared_ptr<engine::Texture>> textures_;
};

class GuiParticlesPreloader : public ParticlesPreloaderBase {
public:
    void initLoad() override;
};

class ForegroundFilesLoader : public LoadItemInterface {
public:
    ForegroundFilesLoader();
    // The settings' "promoVideo" unless it is cached already.
    void initLoad() override;
};
