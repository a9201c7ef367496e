#pragma once

#include <memory>
#include <string>

#include "qelframework/Dictionary.h"

namespace Qel::Engine {

// What the program hands to the engine at start. Only version 2 is understood; the options
// and the GPU paths are kept but the engine renders on the processor only.
struct Configuration {
    int version = 0;
    Dictionary options;
    std::string gpuProgramPath;
    std::string texturesFolder;
    std::string shadersFolder;
    bool gpuDisabled = false;
};

// Starts the engine: its worker threads and its colour-management context. Returns false for
// a missing configuration or a version other than 2. Calling it again while the engine runs
// keeps the running engine and returns true; each successful call needs its own Finalize.
bool Initialize(const std::shared_ptr<Configuration>& configuration);

// Matches one successful Initialize; the last one stops the engine and joins its threads.
// Throws std::logic_error when no successful Initialize is left to match.
void Finalize();

// Answers from the file's header whether the engine can process it.
enum ImageSupport {
    kImageSupported = 0,
    kImageUnreadable = 1,   // missing, not a regular file, or no permission to read it
    kImageUnsupported = 2,  // not an RGB or grey JPEG, TIFF or PNG the loader decodes, damaged,
                            // or beyond 65535 pixels a side or 500 megapixels
    kEngineNotInitialized = 4,
};
int IsImageSupported(const std::string& path);

}  // namespace Qel::Engine
