/*
 * Turns atlas and particle files into textures, sprite frames and emitters, and gets the intro
 * video into the file cache. Atlas and particle items register files in initLoad and sort the
 * arriving buffers by extension in onFileReceived. Images become textures at once, while frame
 * descriptions and emitter data wait for finishLoad, which must run after the last file so that
 * the textures exist whatever the order of arrival. The video item only needs its file cached and
 * handles no data.
 */
#include "world/loading/Preloaders.h"

#include "app/text/Translate.h"
#include "platform/particles/ParticleKit.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"
#include "templates/Settings.h"
#include "world/World.h"

namespace {

std::shared_ptr<engine::Data> bufferOf(LoadItemInterface::FileData const& data) {
    // Null when the data holds another kind of value; callers then skip the processing but still
    // pass the file on to the base.
    auto const* buffer = std::get_if<std::shared_ptr<engine::Data>>(&data);
    return buffer ? *buffer : nullptr;
}

bool containsFromEnd(std::string const& text, char const* part) {
    // rfind only starts at the end: the part counts wherever it stands, so "a.png.tmp" contains
    // ".png".
    return text.rfind(part) != std::string::npos;
}

} // namespace

// ---- atlases ----

AtlasPreloaderBase::AtlasPreloaderBase(std::string loadText)
    : LoadItemInterface(std::move(loadText), false) {}

void AtlasPreloaderBase::addFiles_(std::string const& stem) {
    // The stem "static/data/atlas_gui" gives "static/data/atlas_gui.plist" and
    // "static/data/atlas_gui.png". Both are read with their data, since onFileReceived works on
    // the bytes.
    for (char const* extension : {".plist", ".png"})
        addFileInfo(LoadFileInfo(stem + extension, ResourcesNeedData::Yes{}), false,
                    CalculateTotalCount::Update);
}

void AtlasPreloaderBase::onFileReceived(std::string const& fileName, FileData const& data,
                                        std::optional<std::uint64_t> size) {
    if (std::shared_ptr<engine::Data> buffer = bufferOf(data)) {
        if (containsFromEnd(fileName, ".plist"))
            plists_[fileName] = Utils::dictionaryWithData(buffer);
        else
            Image::createTexture(fileName, buffer, true);
    }
    LoadItemInterface::onFileReceived(fileName, data, size);
}

void AtlasPreloaderBase::finishLoad() {
    for (auto const& [fileName, dictionary] : plists_) {
        if (!dictionary) continue;
        auto const metadata = dictionary->find("metadata");
        // A description without readable metadata is passed over, and its frames are not added.
        if (metadata == dictionary->end()) continue;
        auto const* meta = boost::any_cast<Utils::DictionaryPtr>(&metadata->second);
        if (meta == nullptr || !*meta) continue;
        std::string textureName = fileName;
        // The name in the metadata is relative to the folder of the description: "atlas_gui.png"
        // in "static/data/atlas_gui.plist" becomes "static/data/atlas_gui.png", the name
        // onFileReceived made the texture under.
        auto const texture = (*meta)->find("textureFileName");
        if (texture != (*meta)->end())
            if (auto const* text = boost::any_cast<std::string>(&texture->second);
                text != nullptr && !text->empty())
                textureName = Utils::getFolderName(fileName) + "/" + *text;
        engine::SpriteFrameCache::shared().addSpriteFramesWithDictionary(
            Utils::propertyDictOf(dictionary), Image::getTexture(textureName));
    }
    plists_.clear();
}

GuiAtlasPreloader::GuiAtlasPreloader() : AtlasPreloaderBase("GUI Atlases") {}

void GuiAtlasPreloader::initLoad() {
    addFiles_("static/data/atlas_gui");
}

LocaleAtlasPreloader::LocaleAtlasPreloader(std::string language)
    : AtlasPreloaderBase(Morvik::translate("Зарождается жизнь")), language_(std::move(language)) {}

void LocaleAtlasPreloader::initLoad() {
    addFiles_("static/data/atlas_locale_" + language_);
}

// ---- particles ----

ParticlesPreloaderBase::ParticlesPreloaderBase()
    : LoadItemInterface(Morvik::translate("Отступает Изначальный Хаос"), false) {}

void ParticlesPreloaderBase::onFileReceived(std::string const& fileName, FileData const& data,
                                            std::optional<std::uint64_t> size) {
    if (std::shared_ptr<engine::Data> buffer = bufferOf(data)) {
        if (containsFromEnd(fileName, ".ptc"))
            onParticlesDataLoad(std::move(buffer));
        else if (containsFromEnd(fileName, ".png"))
            onParticlesImageLoad(fileName, std::move(buffer));
    }
    LoadItemInterface::onFileReceived(fileName, data, size);
}

void ParticlesPreloaderBase::onParticlesDataLoad(std::shared_ptr<engine::Data> buffer) {
    // Held until finishLoad, so that the image has its texture before the emitters are loaded.
    particleFiles_.push_back(std::move(buffer));
}

void ParticlesPreloaderBase::onParticlesImageLoad(std::string const& fileName,
                                                  std::shared_ptr<engine::Data> buffer) {
    auto image = std::make_shared<engine::RasterImage>();
    // An image that cannot be decoded leaves no texture and raises no error here; the base is
    // still told the file was received.
    if (!image->initWithImageData(buffer->bytes(), buffer->size(), engine::RasterImage::Format::PNG,
                                  0, 0, 8))
        return;
    if (std::shared_ptr<engine::Texture> texture = Image::createTextureFromImage(image, fileName))
        textures_.push_back(std::move(texture));
}

void ParticlesPreloaderBase::finishLoad() {
    engine::ParticleKit& kit = engine::ParticleKit::shared();
    for (auto const& file : particleFiles_) kit.loadEmittersFromMemory(*file);
    // closeFiles follows the last load, and the buffers and textures are released only after it.
    kit.closeFiles();
    kit.stop();
    particleFiles_.clear();
    textures_.clear();
}

void GuiParticlesPreloader::initLoad() {
    for (char const* name :
         {"static/data/particles/emb_fx.ptc", "static/data/particles/emb_fx.png"})
        addFileInfo(LoadFileInfo(name, ResourcesNeedData::Yes{}), false,
                    CalculateTotalCount::Update);
}

// ---- the intro video ----

ForegroundFilesLoader::ForegroundFilesLoader()
    : LoadItemInterface(
          Morvik::translate("Мир наполняется светом"), true,
          Morvik::translate("Пожалуйста, дождитесь загрузки потрясающего видеоролика, "
                            "рассказывающего о великой угрозе миру Эмберхольта."),
          Morvik::translate("Загрузить видео позже"), true) {}

void ForegroundFilesLoader::initLoad() {
    // Read when the item starts, so SettingsLoader must have stored the settings by then; the
    // login queue puts it earlier.
    std::string const video = World::sharedInstance().getSettings().get<"promoVideo">();
    if (!video.empty()) {
        // A cached video adds no file, yet the totals are still updated, and the base initLoad
        // runs in every case.
        if (!ResourceManager::sharedInstance().getIsFileExistInFileCache(video, true))
            addFileInfoWithoutUpdateTotal(LoadFileInfo(video, ResourcesNeedData::No{}), true);
        updateTotalValues();
    }
    LoadItemInterface::initLoad();
}
