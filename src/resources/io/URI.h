// The address of every file the game reads: a file name, a version and a
// domain. "ld" is the application package, "lw" the writable folder, and any
// other domain is the base address of one of the game's web servers. Game data
// and the server hand addresses over as text ("name?version"); the resource
// manager, the file cache and the downloader parse that text into a URI and
// key their tables by it.
//
// Also here: ResourcesNeedData, what a read is to hand back.
//
// A URI is a plain value, usable on any thread; parsing URI text reads the
// domains of the game-server session (MorvikServer) and so happens on the
// main thread.
#pragma once

#include <boost/any.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace core {
class Amf;
}

namespace Detail {

struct UriSettings {
    // "?" before the version of a local URI, and of a network URI.
    static std::string const& separator();
    static std::string const& networkSeparator();
};

} // namespace Detail

class URI {
public:
    static std::string const& localDomainDefault();  // "ld"
    static std::string const& localDomainWritable(); // "lw"

    URI() = default;
    URI(std::string filename, std::string version, std::string domain);
    // Parses "name?version": the domain first, then name and version by its rule.
    explicit URI(std::string const& text);

    static std::string extractDomain(std::string const& text);
    // The text before the last separator; all of it when there is none.
    static std::string extractFilename(std::string const& text, bool isLocal);
    // The text after the last separator; empty when there is none.
    static std::string extractVersion(std::string const& text, bool isLocal);

    bool isLocal() const;
    bool isEmpty() const;
    std::string const& getSeparator() const;

    // name?version, or the name alone without a version: what results report as "url".
    std::string url() const;
    // url() for a local URI, domain + url() for a server file: what a download asks for.
    std::string fullUrl() const;
    // The file-system path of a local file; empty for a server file.
    std::string fullPath() const;
    URI withoutVersion() const;

    std::string filename;
    std::string version;
    std::string domain;
};

bool operator==(URI const& a, URI const& b);
std::size_t hash_value(URI const& uri);

template <> struct std::hash<URI> {
    std::size_t operator()(URI const& uri) const { return hash_value(uri); }
};

// What a read hands back: only whether the file is there (and its path), its
// raw bytes as a shared engine::Data, or its AMF3 content passed through
// `convert`. `convert` may run on a worker thread and must not touch game state.
namespace Detail {
struct NeedDataNo {};
struct NeedDataYes {};
struct NeedDataAmf {
    using Convert = std::function<boost::any(core::Amf const&)>;
    using FromBytes = std::function<boost::any(char const* data, std::size_t size, bool whole)>;
    NeedDataAmf() = default;
    NeedDataAmf(Convert convert, FromBytes fromBytes = {})
        : convert(std::move(convert)), fromBytes(std::move(fromBytes)) {}

    Convert convert;
    // When set, used in place of decoding the bytes and converting: what
    // `convert` gives for the decoded bytes, made from the bytes themselves
    // (a table built record by record, without the decoded tree); empty when
    // they do not decode, or with `whole` not to their last byte.
    FromBytes fromBytes;
};
} // namespace Detail

class ResourcesNeedData
    : public std::variant<Detail::NeedDataNo, Detail::NeedDataYes, Detail::NeedDataAmf> {
public:
    using No = Detail::NeedDataNo;
    using Yes = Detail::NeedDataYes;
    using Amf = Detail::NeedDataAmf;

    using variant::variant;

    bool isNo() const { return index() == 0; }
    bool isYes() const { return index() == 1; }
    bool isAmf() const { return index() == 2; }
    // The converter of an AMF choice; null for the other two.
    Amf const* amf() const { return std::get_if<Amf>(this); }
};
