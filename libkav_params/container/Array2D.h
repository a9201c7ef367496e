#pragma once

// A grid of columns x rows elements stored row after row: element (x, y) is at
// index y * columns + x.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "container/Vector.h"

namespace kav::container {

template <typename T>
class Array2D {
public:
    Array2D() = default;

    // Every element is a default-constructed T. Throws std::length_error when
    // columns * rows exceeds what a Vector can hold.
    Array2D(unsigned columns, unsigned rows) : _columns(columns), _rows(rows) {
        _elements.resize(elementCount(columns, rows), T());
    }

    // Gives the grid new dimensions over the same row-by-row element storage:
    // the first columns * rows elements stay where they are, elements beyond
    // them are destroyed and new ones are default-constructed. With an
    // unchanged column count every cell keeps its (x, y). Throws
    // std::length_error as the constructor does, leaving the grid unchanged.
    void resize(unsigned columns, unsigned rows) {
        _elements.resize(elementCount(columns, rows), T());
        _columns = columns;
        _rows = rows;
    }

    unsigned columns() const noexcept { return _columns; }
    unsigned rows() const noexcept { return _rows; }

    T& operator()(unsigned x, unsigned y) noexcept { return _elements[y * _columns + x]; }
    const T& operator()(unsigned x, unsigned y) const noexcept {
        return _elements[y * _columns + x];
    }

private:
    static unsigned elementCount(unsigned columns, unsigned rows) {
        const std::uint64_t count = std::uint64_t(columns) * rows;
        if (count > Vector<T>::maxCapacity()) {
            throw std::length_error("kav::container::Array2D: " + std::to_string(columns) + " x " +
                                    std::to_string(rows) + " elements are too many");
        }
        return static_cast<unsigned>(count);
    }

    unsigned _columns = 0;
    unsigned _rows = 0;
    Vector<T> _elements;
};

}  // namespace kav::container
