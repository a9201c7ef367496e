/*
 * Hides a C iterator of the XMP toolkit behind a class that owns it from construction to
 * destruction and hands out one node per call of Next.
 */
#include "metadata/XMPIteratorInterface.h"

#include "Exception.h"
#include "metadata/XMPInterface.h"
#include "metadata/XmpHandles.h"

namespace kav::metadata {

XMPIteratorInterface::XMPIteratorInterface(XMPInterface& xmp)
    : _iterator(xmp_iterator_new(xmp.getXMPMeta(), nullptr, nullptr, XmpIterOptions(0))) {
    // The destructor does not run for an object whose constructor throws, and with a null handle
    // there is nothing to free.
    if (_iterator == nullptr) throw Exception("the XMP toolkit cannot create an iterator");
}

XMPIteratorInterface::~XMPIteratorInterface() { xmp_iterator_free(_iterator); }

bool XMPIteratorInterface::Next(std::string* schemaNS, std::string* propPath,
                                std::string* propValue) {
    const xmp_handles::String schema = xmp_handles::newString();
    const xmp_handles::String path = xmp_handles::newString();
    const xmp_handles::String value = xmp_handles::newString();
    uint32_t options = 0;
    do {
        if (!xmp_iterator_next(_iterator, schema.get(), path.get(), value.get(), &options)) {
            // The caller's strings are written after the loop, so at the end they keep what they
            // held.
            return false;
        }
    } while ((options & xmp_handles::kSchemaNode) != 0);
    *schemaNS = xmp_handles::text(schema);
    *propPath = xmp_handles::text(path);
    *propValue = xmp_handles::text(value);
    return true;
}

}  // namespace kav::metadata
