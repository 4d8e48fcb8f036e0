// One file read or write of the resource layer. The resource manager makes it
// on the main thread and hands it to the Executor; the IO thread runs
// execute(); a later frame gives it back to the main thread, where notify()
// hands it to its delegate. Between those steps exactly one thread touches it,
// and shared pointers carry it across.
#pragma once

#include "resources/io/URI.h"

#include "platform/base/FileUtils.h"

#include <boost/any.hpp>

#include <memory>

class ReadOperation;
class WriteOperation;

class ReadOperationDelegate {
public:
    virtual ~ReadOperationDelegate() = default;
    virtual void onReadOperationFinished(ReadOperation& operation) = 0;
};

class WriteOperationDelegate {
public:
    virtual ~WriteOperationDelegate() = default;
    virtual void onWriteOperationFinished(WriteOperation& operation) = 0;
};

class Operation {
public:
    virtual ~Operation() = default;
    // IO thread. Failure shows only in the result flag; nothing is thrown.
    virtual void execute() = 0;
    // Main thread: hands the operation to its delegate, when it has one.
    virtual void notify() = 0;
};

// Reads a local file ("ld" or "lw"): its presence, its bytes or its AMF content.
class ReadOperation : public Operation {
public:
    // `reportUri` is what listeners are told: the URI itself for a plain local
    // read, the requested server URI when a cached copy is read.
    ReadOperation(URI uri, URI reportUri, ReadOperationDelegate* delegate,
                  ResourcesNeedData needData);

    void execute() override;
    void notify() override;

    URI const& uri() const { return uri_; }
    URI const& reportURI() const { return reportUri_; }
    ResourcesNeedData const& getNeedData() const { return needData_; }
    bool getIsSuccess() const { return isSuccess_; }
    // No: empty; Yes: std::shared_ptr<engine::Data>; Amf: what convert returned.
    boost::any const& getAnyData() const { return anyData_; }

private:
    URI uri_;
    URI reportUri_;
    ReadOperationDelegate* delegate_;
    ResourcesNeedData needData_;
    bool isSuccess_ = false;
    boost::any anyData_;
};

// Writes a downloaded file into the writable folder: `uri` is an "lw" URI whose
// url() is the path relative to that folder.
class WriteOperation : public Operation {
public:
    WriteOperation(URI uri, URI reportUri, std::shared_ptr<engine::Data> data,
                   WriteOperationDelegate* delegate, ResourcesNeedData needData);

    void execute() override;
    void notify() override;

    URI const& uri() const { return uri_; }
    URI const& getReportUri() const { return reportUri_; }
    ResourcesNeedData const& getNeedData() const { return needData_; }
    bool isSuccess() const { return success_; }

private:
    URI uri_;
    URI reportUri_;
    std::shared_ptr<engine::Data> data_;
    WriteOperationDelegate* delegate_;
    ResourcesNeedData needData_;
    bool success_ = false;
};
