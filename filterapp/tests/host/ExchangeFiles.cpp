/*
 * Prepares test input files with outside tools: a photo becomes bare RGB samples through
 * ImageMagick, and an sRGB profile is written by Little CMS. A tool that fails raises
 * std::runtime_error, so no caller goes on with a missing file.
 */
#include "ExchangeFiles.h"

#include <lcms2.h>

#include <bit>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "ProgramRun.h"

namespace kavtest {

namespace {

constexpr const char* imageMagick = "/usr/bin/convert";

std::string runImageMagick(const std::vector<std::string>& arguments) {
    const ProgramResult result = runProgram(imageMagick, arguments);
    if (result.status != 0)
        throw std::runtime_error("ImageMagick failed (" + std::to_string(result.status) +
                                 "): " + result.output);
    return result.output;
}

}  // namespace

RawImage writeRawImage(const std::filesystem::path& photo, int depth,
                       const std::filesystem::path& file) {
    if (depth != 8 && depth != 16)
        throw std::invalid_argument("a raw pixel file holds 8 or 16 bits a sample");
    RawImage image{file, 0, 0, depth};
    // Raw pixels carry no header, so the size is asked for separately. Both calls use
    // -auto-orient: a 40 x 30 photo marked as turned by 90 degrees gives 30 x 40 here and in the
    // samples.
    std::istringstream size(
        runImageMagick({photo.string(), "-auto-orient", "-format", "%w %h", "info:"}));
    if (!(size >> image.width >> image.height))
        throw std::runtime_error("ImageMagick reported no size for " + photo.string());
    // Samples take the byte order of this machine, so 16-bit ones can be read straight into
    // integers.
    runImageMagick({photo.string(), "-auto-orient", "-depth", std::to_string(depth), "-endian",
                    std::endian::native == std::endian::little ? "LSB" : "MSB",
                    "rgb:" + file.string()});
    return image;
}

void writeSrgbProfile(const std::filesystem::path& file) {
    const std::unique_ptr<void, decltype(&cmsCloseProfile)> profile(cmsCreate_sRGBProfile(),
                                                                    &cmsCloseProfile);
    if (!profile || !cmsSaveProfileToFile(profile.get(), file.c_str()))
        throw std::runtime_error("Little CMS could not write an sRGB profile to " + file.string());
}

}  // namespace kavtest
