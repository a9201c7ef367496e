/*
 * Keeps a file's metadata as a sorted map of text pairs plus a shared colour profile, and moves it
 * between files, memory and XMP packets. Both load paths run a parser and end in adopt, which
 * alone decides whether the result replaces the stored pairs and profile. Saving goes the other
 * way: the pairs are copied into a map of standard strings for the parser or the XMP interface.
 * Functions that are given no parser create a local one, whose constructor starts the XMP toolkit
 * if needed and shares one process-wide token.
 */
#include "imgio/metadata.h"

#include <exception>
#include <map>
#include <string>

#include "Assert.h"
#include "debug/Log.h"
#include "imgio/get_profile_from_metadata.h"
#include "metadata/FilePagedByteArray.h"
#include "metadata/MetaDataParser.h"
#include "metadata/XMPInterface.h"
#include "text/Convert.h"
#include "thread/Mutex.h"

namespace kav::imgio {

using kav::binary_parse::RangeCheckedBytePtr;
using kav::metadata::Error;
using kav::metadata::kErrorNone;

namespace {

// While one exists, the XMP toolkit is started. The unit keeps the first one for
// the rest of the process: starting and stopping the toolkit around every load
// would cost more than the load.
struct XMPInit {};

// The mutex guards the token, both when it is first created and when a parser takes or drops its
// reference.
struct ToolkitToken {
    kav::thread::Mutex mutex;
    kav::util::SharedPtr<XMPInit> token;
};

ToolkitToken& toolkitToken() {
    // A function-local static is built on first use, and the language makes concurrent first
    // callers wait for it.
    static ToolkitToken state;
    return state;
}

// Runs as the token's deleter, once the last reference is gone; the static state holds one itself,
// so parsers coming and going do not trigger it.
void terminateToolkit(XMPInit* token) {
    kav::metadata::MetaDataParser::deinitXMP();
    delete token;
}

// A parser that keeps the XMP toolkit started while it lives.
class MetaDataParser : public kav::metadata::MetaDataParser {
public:
    MetaDataParser() {
        ToolkitToken& state = toolkitToken();
        // The lock spans the check and the start, so a second thread waits and then finds the
        // token set instead of starting the toolkit twice.
        kav::thread::ScopedLock<kav::thread::Mutex> lock(state.mutex);
        if (state.token == nullptr) {
            kav::metadata::MetaDataParser::initXMP();
            auto* token = new XMPInit;
            state.token = kav::util::SharedPtr<XMPInit>(
                token, kav::util::Function0<void>(kav::util::bind(&terminateToolkit, token)));
        }
        _init = state.token;
    }
    ~MetaDataParser() override {
        ToolkitToken& state = toolkitToken();
        kav::thread::ScopedLock<kav::thread::Mutex> lock(state.mutex);
        // Cleared here because the member's own destruction would come after the lock has been
        // released.
        _init = nullptr;
    }

private:
    kav::util::SharedPtr<XMPInit> _init;
};

// Passes the length explicitly, so a NUL inside the text does not cut it short; fast does the same
// the other way.
std::string standard(const Metadata::Text& text) {
    return std::string(text.data(), static_cast<std::size_t>(text.length()));
}

Metadata::Text fast(const std::string& text) {
    return Metadata::Text::copyOf(text.data(), text.size());
}

}  // namespace

struct Metadata::Store {
    std::map<Text, Text> pairs;
    kav::util::SharedPtr<const kav::icc::ColorProfile> profile;
};

Metadata::Metadata() : _store(std::make_unique<Store>()) {}

// Copies the map but only the pointer to the profile, which is const and can be shared.
Metadata::Metadata(const Metadata& other) : _store(std::make_unique<Store>(*other._store)) {}

Metadata& Metadata::operator=(const Metadata& other) {
    if (this != &other) *_store = *other._store;
    return *this;
}

Metadata::~Metadata() = default;

bool Metadata::get(const Text& key, Text* value) const {
    const auto it = _store->pairs.find(key);
    if (it == _store->pairs.end()) return false;
    *value = it->second;
    return true;
}

void Metadata::set(const Text& key, const Text& value) { _store->pairs[key] = value; }

void Metadata::remove(const Text& key) { _store->pairs.erase(key); }

std::vector<Metadata::Text> Metadata::GetKeys() const {
    std::vector<Text> keys;
    keys.reserve(_store->pairs.size());
    for (const auto& pair : _store->pairs) keys.push_back(pair.first);
    return keys;
}

bool Metadata::LoadFromFile(kav::filesystem::RandomAccessFile* file) {
    MetaDataParser parser;
    return LoadFromFile(file, &parser);
}

bool Metadata::LoadFromFile(kav::filesystem::RandomAccessFile* file,
                            kav::metadata::MetaDataParser* parser) {
    std::int64_t size = 0;
    if (!file->Size(&size)) return false;
    // An empty file counts as loaded, yet earlier pairs and profile stay because adopt is not
    // reached.
    if (size <= 0) return true;
    if (!file->Seek(0, kav::filesystem::RandomAccessFile::Begin)) return false;
    Error parsed = kErrorNone;
    try {
        // The parse reads the pages it addresses instead of the whole file.
        kav::binary_parse::FilePagedByteArray bytes(file, static_cast<std::size_t>(size));
        parsed = parser->parseHeader(RangeCheckedBytePtr(&bytes));
        // Checked before adopt: after a failed read the parser has seen incomplete data, and its
        // partial result must not replace the stored pairs.
        if (bytes.readFailed()) return false;
    } catch (const std::bad_alloc&) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                         "Out of memory in metadata loading");
        return false;
    }
    // No separate XMP text is involved here, so the second code is always success.
    return adopt(parsed, kErrorNone, parser);
}

bool Metadata::LoadFromMemory(const RangeCheckedBytePtr& bytes, const Text& xmp) {
    MetaDataParser parser;
    return LoadFromMemory(bytes, xmp, &parser);
}

bool Metadata::LoadFromMemory(const RangeCheckedBytePtr& bytes, const Text& xmp,
                              kav::metadata::MetaDataParser* parser) {
    const Error parsed = parser->parseHeader(bytes);
    // Loaded into the same parser after the file, so adopt sees the keys of both together; without
    // text this step counts as successful.
    const Error packet = xmp.empty() ? kErrorNone : parser->loadXMPData(standard(xmp));
    return adopt(parsed, packet, parser);
}

// An error code alone does not refuse the result. A failed parse that still yielded three keys, or
// just an ICC profile, is adopted with a warning; one that yielded neither returns false before
// the store is touched. A parse without errors that found no keys is adopted too and empties the
// pairs.
bool Metadata::adopt(int parsed, int packet, kav::metadata::MetaDataParser* parser) {
    kav::metadata::MetaDataParser::Map* map = nullptr;
    parser->getMetadata(&map);
    if ((parsed != kErrorNone || packet != kErrorNone) && map->empty() &&
        parser->getIccProfileLength() == 0) {
        // Nothing could be read: the object stays as it was.
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                         "Error while parsing metadata. Errorcode: '%*'") %
            (parsed != kErrorNone ? parsed : packet);
        KAV_ASSERT(false);
        return false;
    }
    if (parsed != kErrorNone) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Warning,
                         "Error while parsing metadata. Errorcode: '%*'") %
            parsed;
    }
    if (packet != kErrorNone) {
        kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Warning,
                         "loadXMPData returned error: '%*'") %
            packet;
    }
    // Cleared first so that keys from an earlier load do not survive among the new ones.
    _store->pairs.clear();
    for (const auto& [key, value] : *map) _store->pairs[fast(key)] = fast(value);
    // Replaces the profile in every adopted load, including one given earlier through
    // SetColorProfile.
    _store->profile = detail::GetProfileFromMetadata(parser);
    return true;
}

bool Metadata::SaveToFile(const Text& path) const {
    MetaDataParser parser;
    return SaveToFile(path, &parser);
}

bool Metadata::SaveToFile(const Text& path, kav::metadata::MetaDataParser* parser) const {
    // The parser takes a mutable map of standard strings, so it gets a temporary copy and this
    // object stays unchanged.
    std::map<std::string, std::string> map;
    for (const auto& [key, value] : _store->pairs) map[standard(key)] = standard(value);
    return parser->setMetadata(&map, std::string(path.c_str()), false);
}

bool Metadata::SerializeXmp(std::string* packet) const {
    const MetaDataParser parser;  // keeps the toolkit started
    std::map<std::string, std::string> map;
    for (const auto& [key, value] : _store->pairs) map[standard(key)] = standard(value);
    kav::metadata::XMPInterface xmp;
    if (xmp.init("") != kErrorNone) return false;
    xmp.setMetadata(&map);
    return xmp.getXMP(*packet) == kErrorNone;
}

kav::util::SharedPtr<const kav::icc::ColorProfile> Metadata::GetColorProfile() const {
    const auto it = _store->pairs.find(Text("tiff:SamplesPerPixel"));
    // The key is looked up at each call, so setting it later changes the answer while the stored
    // profile stays. Without the key the profile is returned.
    if (it != _store->pairs.end() && kav::text::strtoi(it->second) == 1) return {};
    return _store->profile;
}

void Metadata::SetColorProfile(const kav::util::SharedPtr<const kav::icc::ColorProfile>& profile) {
    _store->profile = profile;
}

namespace detail {

// Works on a parsed copy of the packet and assigns the result only as the last step, so each early
// return leaves the caller's text alone.
bool UpdateXmpProperties(std::string* packet,
                         const std::vector<std::pair<std::string, std::string>>& values) {
    const MetaDataParser toolkit;  // keeps the toolkit started
    kav::metadata::XMPInterface xmp;
    if (xmp.init(packet->c_str()) != kErrorNone) return false;
    bool changed = false;
    for (const auto& [key, value] : values) {
        std::string present;
        // A property the packet lacks is skipped, not added. With "tiff:Orientation" present as
        // "6" and "1" wanted, it is set; if it is already "1", nothing changes.
        if (!xmp.getProperty(key, &present) || present == value) continue;
        xmp.setSimpleProperty(key, value.c_str(), 0);
        changed = true;
    }
    // Returns before serialising, which could lay out the packet differently even with equal
    // values.
    if (!changed) return true;
    // Serialised into a local string so that a failure cannot leave the packet half written.
    std::string updated;
    if (xmp.getXMP(updated) != kErrorNone) return false;
    *packet = std::move(updated);
    return true;
}

}  // namespace detail

}  // namespace kav::imgio
