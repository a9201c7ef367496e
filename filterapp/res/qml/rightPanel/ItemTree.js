.pragma library

// Whether `item` is `ancestor` or lies inside it in the visual tree.
function contains(ancestor, item) {
    for (var inside = item; inside; inside = inside.parent) {
        if (inside === ancestor)
            return true
    }
    return false
}
