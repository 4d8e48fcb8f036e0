#include "resources/io/Operation.h"

#include "amf/Amf.h"
#include "app/files/FileUtils.h"

namespace {

// A local name comes from game data or from the cache index; it may not lead
// out of the folder it belongs to. A plain relative path (no "..", no leading
// "/", no backslash or NUL) joined to the package or the writable folder
// cannot; links inside those folders are the device's own, not data's.
bool isContainedLocalPath(URI const& uri, std::string const& path) {
    return Utils::isSafeRelativePath(uri.fullUrl()) && !path.empty();
}

} // namespace

ReadOperation::ReadOperation(URI uri, URI reportUri, ReadOperationDelegate* delegate,
                             ResourcesNeedData needData)
    : uri_(std::move(uri)), reportUri_(std::move(reportUri)), delegate_(delegate),
      needData_(std::move(needData)) {}

void ReadOperation::execute() {
    std::string const path = uri_.fullPath();
    if (!isContainedLocalPath(uri_, path)) return;
    if (needData_.isNo()) {
        isSuccess_ = Utils::isFileExists(path);
        return;
    }
    if (auto const* amf = needData_.amf()) {
        if (amf->fromBytes) {
            // As Amf::load: an empty file or one with bytes left over fails.
            engine::Data data = engine::FileUtils::shared().getFileData(path, "rb");
            if (!data.empty()) anyData_ = amf->fromBytes(data.bytes(), data.size(), true);
        } else {
            core::Amf value;
            if (value.load(path) && amf->convert) anyData_ = amf->convert(value);
        }
        isSuccess_ = !anyData_.empty();
        return;
    }
    engine::Data data = engine::FileUtils::shared().getFileData(path, "rb");
    // The engine gives no bytes both for a file it cannot read and for an
    // empty file; only the second is a successful read.
    if (!data.empty() || Utils::isFileExists(path))
        anyData_ = std::make_shared<engine::Data>(std::move(data));
    isSuccess_ = !anyData_.empty();
}

void ReadOperation::notify() {
    if (delegate_) delegate_->onReadOperationFinished(*this);
}

WriteOperation::WriteOperation(URI uri, URI reportUri, std::shared_ptr<engine::Data> data,
                               WriteOperationDelegate* delegate, ResourcesNeedData needData)
    : uri_(std::move(uri)), reportUri_(std::move(reportUri)), data_(std::move(data)),
      delegate_(delegate), needData_(std::move(needData)) {}

void WriteOperation::execute() {
    success_ = !Utils::saveData(uri_.url(), data_).empty();
}

void WriteOperation::notify() {
    if (delegate_) delegate_->onWriteOperationFinished(*this);
}
