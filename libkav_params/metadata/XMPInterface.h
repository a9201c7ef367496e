#pragma once

// The library's only contact with the XMP toolkit (exempi): starts and stops it
// for the process, holds one XMP object, parses XMP packets into it, loads the XMP
// of an image file into it, merges a flat metadata map into it and writes it back
// into the file.
//
// A metadata map holds XMP-style keys ("exif:FNumber", or a structure field such
// as "exif:Flash/exif:Fired") and text values; an array value joins its items with
// the array delimiter. The XMP shape of a key comes from the tag tables (language
// alternative, unordered or ordered array) and from fixed lists of keys that the
// tables do not hold.
//
// XMPinit runs once per process before any XMPInterface is made and XMPdeinit after
// the last is gone, never at the same time as other use of the toolkit. One
// XMPInterface (and its iterators) is used by one thread at a time.

#include <exempi/xmp.h>

#include <map>
#include <string>
#include <vector>

#include "metadata/XmpHandles.h"

namespace kav::metadata {

class XMPInterface {
public:
    // 0, or -1 when the toolkit cannot start.
    static int XMPinit();
    static void XMPdeinit();

    // An empty XMP object; registers the Lightroom namespace under "lr" when no
    // namespace has that prefix. Throws kav::Exception when the toolkit cannot
    // create the object (it has not been started).
    XMPInterface();
    virtual ~XMPInterface();
    XMPInterface(const XMPInterface&) = delete;
    XMPInterface& operator=(const XMPInterface&) = delete;

    // Keeps the text (up to its first zero byte; null is empty) as the packet and
    // parses it: see reset().
    int init(const char* packet);
    // Parses the packet into a new XMP object, which replaces the current one:
    // kErrorNone, or kErrorXmp (the current object kept) when the toolkit refuses
    // it. An empty packet gives an empty object. Iterators over the replaced object
    // must not be used any more; the same holds for a successful loadXMP.
    int reset();

    // Replaces the XMP object's content by the XMP of the image file; false (the
    // object unchanged) when the file cannot be opened or holds no XMP.
    bool loadXMP(const std::string& path);
    // Writes the XMP object into the image file (the toolkit reconciles native
    // tags); false, with the file unwritten, when the object cannot be serialised
    // or the file cannot be opened for update or take the packet. The flag has no
    // effect.
    bool saveXMP(const std::string& path, bool);
    // The serialised XMP object: kErrorNone, or kErrorXmp when it cannot be serialised.
    int getXMP(std::string& out) const;
    XmpPtr getXMPMeta();

    // Merges the map into the XMP object, key by key in ascending order. Keys the
    // file's native tags own (thumbnail position, description, copyright, artist,
    // image size) and arrays of structures (xmpMM:History, ...) are skipped; keys
    // whose prefix names no registered namespace are not written. False when some
    // key failed.
    bool setMetadata(const std::map<std::string, std::string>* map);

    // The value of a simple property (a key without a slash); false when the XMP object does not
    // hold it.
    bool getProperty(const std::string& key, std::string* value) const;

    // Setters by key: 0, or 16 (nothing written) when the key's prefix names no
    // registered namespace.
    int setLocalizedText(const std::string& key, const std::string& value);
    int setArrayProperty(const std::string& key, const std::vector<std::string>& items, int form);
    // A key with a slash sets a field of a structure ("exif:Flash/exif:Fired").
    int setSimpleProperty(const std::string& key, const char* value, int options);

    // Setters by namespace URI and property name; toolkit failures leave the object
    // as the toolkit left it and still give 0.
    // The value as the "x-default" item of a language alternative (replacing it).
    int setLocalizedText(const char* ns, const char* name, const std::string& value);
    // The non-empty items as a new array of form 0x200 (unordered) or 0x400 (ordered).
    int setArrayProperty(const char* ns, const char* name, const std::vector<std::string>& items,
                         int form);
    // A simple property; an existing language alternative gets the value as its
    // first item instead.
    int setSimpleProperty(const char* ns, const char* name, const char* value, int options);
    // A field of a structure, creating the structure when it does not exist.
    int setStructField(const char* structNs, const char* structName, const char* fieldNs,
                       const char* fieldName, const char* value);

private:
    void writeEntry(const std::string& key, const std::string& value);

    std::string _packet;
    xmp_handles::Meta _meta;
};

}  // namespace kav::metadata
