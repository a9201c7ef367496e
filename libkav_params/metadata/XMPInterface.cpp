#include "metadata/XMPInterface.h"

#include <exempi/xmpconsts.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <set>
#include <utility>

#include "Exception.h"
#include "metadata/MetaData.h"
#include "metadata/TagTables.h"
#include "metadata/Types.h"
#include "metadata/XmpHandles.h"

namespace kav::metadata {

namespace {

constexpr int kUnresolvedPrefix = 16;
constexpr const char* kLightroomNamespace = "http://ns.adobe.com/lightroom/1.0/";
constexpr auto kReadOptions =
    static_cast<XmpOpenFileOptions>(XMP_OPEN_READ | XMP_OPEN_STRICTLY | XMP_OPEN_USESMARTHANDLER);
constexpr auto kUpdateOptions = static_cast<XmpOpenFileOptions>(
    XMP_OPEN_FORUPDATE | XMP_OPEN_STRICTLY | XMP_OPEN_USESMARTHANDLER | XMP_OPEN_REPAIR_FILE);

using xmp_handles::newString;
using XmpFile = xmp_handles::File;
using XmpMeta = xmp_handles::Meta;
using XmpString = xmp_handles::String;

// Written as one localized text, whatever the tables say.
const std::set<std::string> kLocalizedTextKeys = {"dc:rights", "dc:description",
                                                  "xmpRights:UsageTerms"};
// Keys the tables do not hold, written as unordered arrays.
const std::set<std::string> kBagKeys = {
    "photoshop:DocumentAncestors", "photoshop:SupplementalCategories", "lr:hierarchicalSubject"};
// ... and as ordered arrays.
const std::set<std::string> kSeqKeys = {"Iptc4xmpCore:SubjectCode", "Iptc4xmpCore:Scene",
                                        "xmpTPg:PlateNames", "crs:ToneCurve"};
// Arrays of structures. A flat map cannot hold them (the parser leaves them out),
// and written as texts they would be invalid: a file's own stay as they are.
const std::set<std::string> kStructureArrayKeys = {
    "xmpMM:History",  "xmpMM:Ingredients",    "xmpMM:Pantry",
    "xmpMM:Versions", "xmpBJ:JobRef",         "xmpDM:contributedMedia",
    "xmpDM:markers",  "photoshop:TextLayers", "xmpTPg:Colorants"};
// Owned by the file's native tags, not written into its XMP.
const std::set<std::string> kSkippedKeys = {
    "exif:ThumbnailLength", "exif:ThumbnailOffset", "tiff:ImageDescription", "tiff:Copyright",
    "tiff:Artist",          "tiff:ImageWidth",      "tiff:ImageLength"};
// Version texts that the metadata map joins into one text: XMP has them as simple
// text, and the toolkit turns only that form into the file's EXIF tags.
const std::set<std::string> kVersionKeys = {"exif:ExifVersion", "exif:FlashpixVersion"};

// The XMP name of a table key: two table keys misspell their XMP properties.
std::string xmpName(const std::string& key) {
    if (key == "tiff:PrimaryCromaticities") return "tiff:PrimaryChromaticities";
    if (key == "tiff:YcbCrPositioning") return "tiff:YCbCrPositioning";
    return key;
}

// The namespace URI registered for a prefix; empty when there is none.
std::string namespaceOf(const std::string& prefix) {
    XmpString uri = newString();
    if (!xmp_prefix_namespace_uri(prefix.c_str(), uri.get())) return std::string();
    return xmp_handles::text(uri);
}

// The prefix (with its colon) registered for a namespace URI; empty when there is none.
std::string prefixOf(const char* uri) {
    XmpString prefix = newString();
    if (!xmp_namespace_prefix(uri, prefix.get())) return std::string();
    return xmp_handles::text(prefix);
}

std::string keyPrefix(const std::string& key) { return key.substr(0, key.find(':')); }

bool serialize(XmpPtr meta, std::string& out) {
    XmpString buffer = newString();
    if (!xmp_serialize_and_format(meta, buffer.get(), 0, 0, "", "", 0)) return false;
    out = xmp_handles::text(buffer);
    return true;
}

bool hasProperties(XmpPtr meta) {
    const xmp_handles::Iterator iterator(
        xmp_iterator_new(meta, nullptr, nullptr, XmpIterOptions(0)));
    if (iterator == nullptr) return false;
    XmpString schema = newString();
    XmpString path = newString();
    XmpString value = newString();
    uint32_t options = 0;
    return xmp_iterator_next(iterator.get(), schema.get(), path.get(), value.get(), &options);
}

}  // namespace

int XMPInterface::XMPinit() { return xmp_init() ? 0 : -1; }

void XMPInterface::XMPdeinit() { xmp_terminate(); }

XMPInterface::XMPInterface() : _meta(xmp_new_empty()) {
    if (_meta == nullptr) throw Exception("the XMP toolkit cannot create an XMP object");
    if (namespaceOf("lr").empty()) {
        XmpString registered = newString();
        xmp_register_namespace(kLightroomNamespace, "lr", registered.get());
    }
}

XMPInterface::~XMPInterface() = default;

int XMPInterface::init(const char* packet) {
    _packet = packet != nullptr ? packet : "";
    return reset();
}

int XMPInterface::reset() {
    // A fresh object per parse: after a failed parse the toolkit's object reports
    // success for every later parse without reading it.
    XmpMeta parsed(xmp_new_empty());
    if (parsed == nullptr || !xmp_parse(parsed.get(), _packet.data(), _packet.size())) {
        return kErrorXmp;
    }
    _meta = std::move(parsed);
    return kErrorNone;
}

bool XMPInterface::loadXMP(const std::string& path) {
    try {
        XmpFile file(xmp_files_open_new(path.c_str(), kReadOptions));
        if (file == nullptr) return false;
        // The toolkit answers true for every file its handler reads, so the answer
        // is whether it found anything: a packet, or native metadata it imports.
        XmpMeta loaded(xmp_new_empty());
        const bool read = loaded != nullptr && xmp_files_get_xmp(file.get(), loaded.get());
        xmp_files_close(file.get(), XMP_CLOSE_NOOPTION);
        if (!read || !hasProperties(loaded.get())) return false;
        _meta = std::move(loaded);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool XMPInterface::saveXMP(const std::string& path, bool) {
    // Serialised first: an object the toolkit cannot write is not put into the file.
    std::string packet;
    if (!serialize(_meta.get(), packet)) return false;
    try {
        XmpFile file(xmp_files_open_new(path.c_str(), kUpdateOptions));
        if (file == nullptr) return false;
        if (!xmp_files_can_put_xmp(file.get(), _meta.get())) {
            xmp_files_close(file.get(), XMP_CLOSE_NOOPTION);
            return false;
        }
        const bool put = xmp_files_put_xmp(file.get(), _meta.get());
        const bool closed = xmp_files_close(file.get(), XMP_CLOSE_NOOPTION);
        return put && closed;
    } catch (const std::exception&) {
        return false;
    }
}

int XMPInterface::getXMP(std::string& out) const {
    return serialize(_meta.get(), out) ? kErrorNone : kErrorXmp;
}

XmpPtr XMPInterface::getXMPMeta() { return _meta.get(); }

bool XMPInterface::setMetadata(const std::map<std::string, std::string>* map) {
    bool complete = true;
    for (const auto& [key, value] : *map) {
        if (kSkippedKeys.count(key) != 0 || kStructureArrayKeys.count(key) != 0) continue;
        try {
            writeEntry(key, value);
        } catch (const std::exception&) {
            complete = false;
        }
    }
    return complete;
}

void XMPInterface::writeEntry(const std::string& key, const std::string& value) {
    std::vector<std::string> items;
    MetaData::vectorizeString(value, &items, kArrayDelimiter);
    const std::string name = xmpName(key);
    const XMPTypes form = xmpTypeOfKey(key);
    if (kLocalizedTextKeys.count(key) != 0 || form == kXmpLangAlt) {
        setLocalizedText(name, value);
    } else if (kBagKeys.count(key) != 0 || (form == kXmpBag && kVersionKeys.count(key) == 0)) {
        setArrayProperty(name, items, XMP_PROP_VALUE_IS_ARRAY);
    } else if (kSeqKeys.count(key) != 0 || form == kXmpSeq || items.size() >= 2) {
        setArrayProperty(name, items, XMP_PROP_ARRAY_IS_ORDERED);
    } else {
        setSimpleProperty(name, items.empty() ? "" : items[0].c_str(), 0);
    }
}

bool XMPInterface::getProperty(const std::string& key, std::string* value) const {
    const std::string uri = namespaceOf(keyPrefix(key));
    XmpString text = newString();
    uint32_t options = 0;
    if (uri.empty() ||
        !xmp_get_property(_meta.get(), uri.c_str(), key.c_str(), text.get(), &options)) {
        return false;
    }
    *value = xmp_handles::text(text);
    return true;
}

int XMPInterface::setLocalizedText(const std::string& key, const std::string& value) {
    const std::string uri = namespaceOf(keyPrefix(key));
    if (uri.empty()) return kUnresolvedPrefix;
    return setLocalizedText(uri.c_str(), key.c_str(), value);
}

int XMPInterface::setArrayProperty(const std::string& key, const std::vector<std::string>& items,
                                   int form) {
    const std::string uri = namespaceOf(keyPrefix(key));
    if (uri.empty()) return kUnresolvedPrefix;
    return setArrayProperty(uri.c_str(), key.c_str(), items, form);
}

int XMPInterface::setSimpleProperty(const std::string& key, const char* value, int options) {
    const std::string uri = namespaceOf(keyPrefix(key));
    if (uri.empty()) return kUnresolvedPrefix;
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos)
        return setSimpleProperty(uri.c_str(), key.c_str(), value, options);
    // "exif:Flash/exif:Fired": structure Flash, field Fired of the exif namespace.
    const std::size_t colon = key.find(':');
    const std::size_t fieldColon = key.rfind(':');
    if (colon > slash || fieldColon < slash) return kUnresolvedPrefix;
    const std::string structName = key.substr(colon + 1, slash - colon - 1);
    const std::string fieldUri = namespaceOf(key.substr(slash + 1, fieldColon - slash - 1));
    if (fieldUri.empty()) return kUnresolvedPrefix;
    return setStructField(uri.c_str(), structName.c_str(), fieldUri.c_str(),
                          key.substr(fieldColon + 1).c_str(), value);
}

int XMPInterface::setLocalizedText(const char* ns, const char* name, const std::string& value) {
    xmp_delete_property(_meta.get(), ns, name);
    xmp_set_localized_text(_meta.get(), ns, name, "", "x-default", value.c_str(), 0);
    return kErrorNone;
}

int XMPInterface::setArrayProperty(const char* ns, const char* name,
                                   const std::vector<std::string>& items, int form) {
    xmp_delete_property(_meta.get(), ns, name);
    for (const std::string& item : items) {
        if (item.empty()) continue;
        if (!xmp_append_array_item(_meta.get(), ns, name, static_cast<uint32_t>(form), item.c_str(),
                                   0)) {
            break;
        }
    }
    return kErrorNone;
}

int XMPInterface::setSimpleProperty(const char* ns, const char* name, const char* value,
                                    int options) {
    if (value == nullptr) value = "";  // the toolkit takes no null text
    XmpString existing = newString();
    uint32_t existingOptions = 0;
    if (xmp_get_property(_meta.get(), ns, name, existing.get(), &existingOptions) &&
        (existingOptions & XMP_PROP_ARRAY_IS_ALTTEXT) != 0) {
        xmp_set_array_item(_meta.get(), ns, name, 1, value, 0);
    } else {
        xmp_set_property(_meta.get(), ns, name, value, static_cast<uint32_t>(options));
    }
    return kErrorNone;
}

int XMPInterface::setStructField(const char* structNs, const char* structName, const char* fieldNs,
                                 const char* fieldName, const char* value) {
    if (value == nullptr) value = "";  // the toolkit takes no null text
    XmpString existing = newString();
    uint32_t existingOptions = 0;
    if (!xmp_get_property(_meta.get(), structNs, structName, existing.get(), &existingOptions)) {
        xmp_set_property(_meta.get(), structNs, structName, "", XMP_PROP_VALUE_IS_STRUCT);
    }
    // The toolkit addresses a field as "Structure/prefix:Field".
    const std::string fieldPrefix = prefixOf(fieldNs);
    if (fieldPrefix.empty()) return kErrorNone;
    const std::string path = std::string(structName) + "/" + fieldPrefix + fieldName;
    xmp_set_property(_meta.get(), structNs, path.c_str(), value, 0);
    return kErrorNone;
}

}  // namespace kav::metadata
