#pragma once

#include <cstddef>
#include <memory>

namespace kav::binary_parse {

// A byte array addressed in pages of equal size (the last one may be shorter).
// Readers reach its bytes only through RangeCheckedBytePtr, which asks for a page
// when an access leaves the page it holds.
class PagedByteArray {
public:
    // Keeps the memory of a page valid for as long as a handle to it lives. An
    // array whose pages live anyway hands out empty handles.
    class Page {
    public:
        virtual ~Page() = default;
    };

    virtual ~PagedByteArray() = default;

    virtual std::size_t length() const = 0;
    // Bytes per page; greater than 0 whenever length() is.
    virtual std::size_t pageSize() const = 0;
    // Stores the first and one-past-last byte of page `pageIndex` and a handle
    // that keeps them valid.
    virtual void getPage(std::size_t pageIndex, const unsigned char** begin,
                         const unsigned char** end, std::shared_ptr<Page>* page) const = 0;
};

}  // namespace kav::binary_parse
