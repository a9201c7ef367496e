.pragma library

// The folder that holds the file at `url`, as a URL text.
function folderOf(url) {
    const text = url.toString()
    return text.substring(0, text.lastIndexOf("/"))
}
