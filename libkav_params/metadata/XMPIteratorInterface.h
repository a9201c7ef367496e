#pragma once

#include <exempi/xmp.h>

#include <string>

namespace kav::metadata {

class XMPInterface;

// Walks every node of an XMPInterface's XMP object in document order: simple
// properties, the nodes of structures and arrays (with empty values) followed by
// their fields and items ("dc:subject[1]"), and qualifiers ("dc:title[1]/?xml:lang").
// The interface must outlive the iterator.
class XMPIteratorInterface {
public:
    // Throws kav::Exception when the toolkit cannot create the iterator.
    explicit XMPIteratorInterface(XMPInterface& xmp);
    ~XMPIteratorInterface();
    XMPIteratorInterface(const XMPIteratorInterface&) = delete;
    XMPIteratorInterface& operator=(const XMPIteratorInterface&) = delete;

    // The next node's namespace URI, path and value; false after the last one.
    // Schema nodes (which have no path) are passed over.
    bool Next(std::string* schemaNS, std::string* propPath, std::string* propValue);

private:
    XmpIteratorPtr _iterator;
};

}  // namespace kav::metadata
