#pragma once

// A doubly-linked list of entries from the oldest to the newest. Positions stay
// valid until their node is removed.

#include <cstddef>
#include <iterator>
#include <utility>

#include "Assert.h"

namespace kav::container {

template <typename E>
class LRUTable {
    struct Node {
        Node* newer;
        Node* older;
        E entry;
    };

public:
    // A node in the table.
    class Position {
    public:
        Position() = default;
        E& operator*() const { return _node->entry; }
        E* operator->() const { return &_node->entry; }
        bool operator==(const Position&) const = default;

    private:
        friend class LRUTable;
        explicit Position(Node* node) : _node(node) {}
        Node* _node = nullptr;
    };

    // Iteration from the oldest to the newest entry.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        using pointer = E*;
        using reference = E&;

        iterator() = default;
        E& operator*() const { return _node->entry; }
        E* operator->() const { return &_node->entry; }
        iterator& operator++() {
            _node = _node->newer;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            _node = _node->newer;
            return before;
        }
        bool operator==(const iterator&) const = default;
        Position position() const { return Position(_node); }

    private:
        friend class LRUTable;
        explicit iterator(Node* node) : _node(node) {}
        Node* _node = nullptr;
    };

    LRUTable() = default;
    LRUTable(const LRUTable&) = delete;
    LRUTable& operator=(const LRUTable&) = delete;
    ~LRUTable() { clear(); }

    // Appends the entry as the newest.
    Position add(const E& entry) {
        Node* node = new Node{nullptr, _newest, entry};
        if (_newest != nullptr) _newest->newer = node;
        _newest = node;
        if (_oldest == nullptr) _oldest = node;
        ++_length;
        return Position(node);
    }

    // Takes the entry out and frees its node.
    E remove(Position position) {
        Node* node = position._node;
        unlink(node);
        E entry(std::move(node->entry));
        delete node;
        return entry;
    }

    // Takes the oldest entry out; on an empty table the misuse is reported and a
    // default-constructed entry is returned.
    E removeOldest() {
        const LRUTable& _list = *this;
        if (!KAV_ASSERT(_list.size())) return E();
        return remove(Position(_oldest));
    }

    // Moves the node to the newest end.
    void touch(Position position) {
        Node* node = position._node;
        if (node == _newest) return;
        unlink(node);
        node->newer = nullptr;
        node->older = _newest;
        _newest->newer = node;
        _newest = node;
        if (_oldest == nullptr) _oldest = node;
        ++_length;
    }

    void clear() noexcept {
        while (_oldest != nullptr) {
            Node* node = _oldest;
            _oldest = node->newer;
            delete node;
        }
        _newest = nullptr;
        _length = 0;
    }

    unsigned size() const noexcept { return _length; }
    bool empty() const noexcept { return _length == 0; }

    iterator begin() const { return iterator(_oldest); }
    iterator end() const { return iterator(nullptr); }

private:
    void unlink(Node* node) noexcept {
        if (node->newer != nullptr)
            node->newer->older = node->older;
        else
            _newest = node->older;
        if (node->older != nullptr)
            node->older->newer = node->newer;
        else
            _oldest = node->newer;
        --_length;
    }

    unsigned _length = 0;
    Node* _newest = nullptr;
    Node* _oldest = nullptr;
};

}  // namespace kav::container
