// Utils, files and archives: the small file tools the resource layer, the
// battle and animation loaders and the log share: cutting paths apart, testing
// whether a file exists (also inside the application package), listing and
// emptying folders, writing a buffer with its folders created, reading XML
// attributes, turning a property list into a dictionary, and handing property
// lists and ccz containers to the background worker. The text functions of
// Utils are in app/text/Utils.h.
//
// Names that reach saveData, deleteFile and recursiveDelete come from resource
// names and server data, so each is checked to stay inside the writable folder
// before anything is touched.
//
// The functions hold no lock and run on the caller's thread; saveData and
// isFileExists are also called from the resource layer's operation thread.
// The async calls are made on the main thread; their events arrive there.
#pragma once

#include "platform/base/FileUtils.h"
#include "platform/base/PropertyDict.h"

#include <boost/any.hpp>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

// Creates every missing folder along `path` with `mode`; 0, or -1 with errno
// (ENOTDIR when a part exists and is not a folder).
int mkpath(char const* path, int mode);

namespace Utils {

// Path text. Separators are "/" and, for the three marked, "\\" as well; the
// extension starts at the first "." of the whole path.
unsigned long lastSlashPos(std::string const& path); // "/" or "\\"; all bits set when none
std::string getFileName(std::string const& path);    // "/" or "\\"
std::string getFolderName(std::string const& path);  // "/" or "\\"
std::string getFileExtension(std::string const& path);
// Between the last "/" and the first "."; empty when that dot comes first.
std::string getFileNameWithoutExtension(std::string const& path);
std::string getFullPathWithoutExtension(std::string const& path);

// Path safety.
// A relative path of plain names: not empty, not absolute, no ".." part, no
// backslash, no NUL.
bool isSafeRelativePath(std::string const& path);
// True when `path`, with its symbolic links resolved, is `root` or lies below it.
bool isInsideFolder(std::string const& path, std::string const& root);

// Files and folders.
// "static/..." is looked up in the package only; anything else is opened.
bool isFileExists(std::string const& path);
// The files (not folders) directly in dir, as dir joined with their names;
// those whose name contains a non-empty `exclude` are left out. Empty on error.
std::vector<std::string> getFilesInDir(std::string const& dir, std::string const& exclude);
// Empties dir (inside the writable folder), leaving it as an empty folder.
void recursiveDelete(std::string const& dir);
// Removes one file inside the writable folder.
void deleteFile(std::string const& path);
// Writes the bytes to the writable folder followed by relativePath, creating
// its folders; the full path, or "" when nothing complete was written.
std::string saveData(std::string const& relativePath, void const* bytes, unsigned long length);
std::string saveData(std::string const& relativePath, std::shared_ptr<engine::Data> const& data);

// XML attributes; the default when the node lacks the attribute.
using XMLNode = pugi::xml_node;
int readInt(XMLNode const& node, char const* name, int defaultValue);
float readFloat(XMLNode const& node, char const* name, float defaultValue);
std::string readString(XMLNode const& node, char const* name, std::string const& defaultValue);

// Property lists. Values are std::string, or DictionaryPtr for a nested dict.
using Dictionary = std::unordered_map<std::string, boost::any>;
using DictionaryPtr = std::shared_ptr<Dictionary>;

// Empty pointer for no data; an empty dictionary for data that is no plist.
DictionaryPtr dictionaryWithData(std::shared_ptr<engine::Data> const& data);
// Fills `dictionary` from the children of a "dict" element; the first value
// of a key stays.
void parseDict(DictionaryPtr const& dictionary, XMLNode const& node);
// The texts and nested dictionaries of a dictionary in the engine's plain
// form (the sprite-frame cache takes frame lists so); an empty one for null.
engine::PropertyDict propertyDictOf(DictionaryPtr const& dictionary);
// Parses on the background worker; Evt 289 {"url", "dict"} follows.
void dictionaryWithDataAsync(std::string const& url, std::shared_ptr<engine::Data> const& data);
// Inflates a ccz container on the background worker; Evt 290 {"url", "data"}
// follows, "data" empty when it failed.
void unzipDataAsync(std::string const& url, std::shared_ptr<engine::Data> const& data);

} // namespace Utils
