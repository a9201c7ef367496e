#pragma once
// The key-by-key comparison of a result's metadata with its source's (scripts/compare-metadata,
// exiftool's reading) on the camera-like fixtures (scripts/camera-fixtures), and the keys that
// must change between kinds of files, each with its reason.

#include <initializer_list>
#include <string>
#include <vector>

#include "support/Commands.h"

namespace qeltest {

// Rules "Group:Tag=reason"; the pattern may hold shell-style wildcards.
using MetadataRules = std::vector<std::string>;
// The rules of every group, in order. (The groups are functions: test cases are made of them
// while static objects are constructed.)
MetadataRules allOf(std::initializer_list<MetadataRules> groups);

// The kind of file: JPEG or TIFF.
const MetadataRules& kindOfFileRules();
// The frame header of a JPEG, and its chroma resolution, which follows its own quality.
const MetadataRules& jpegFrameRules();
// The JFIF header libjpeg begins a JPEG with.
const MetadataRules& jfifRules();
// How a TIFF stores its pixels.
const MetadataRules& tiffStorageRules();
// A JPEG's chroma siting and thumbnail, which a TIFF result has no place for.
const MetadataRules& jpegOnlyRules();
// The unedited page of a non-destructive TIFF, and its Software naming the filter.
const MetadataRules& nondestructiveRules();

// The path of a camera fixture.
std::string cameraFixture(const std::string& name);

// The comparison's report; its exit code is 0 when nothing was lost and nothing unexpected
// appeared, and its last line counts the keys ("kept K, must-change M, lost L, unexpected U").
CommandResult compareMetadata(const std::string& source, const std::string& result,
                              const MetadataRules& mustChange);

}  // namespace qeltest
