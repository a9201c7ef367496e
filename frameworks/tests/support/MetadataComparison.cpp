/*
 * Builds the lists of allowed metadata changes and runs the comparison command with them. Each
 * rule function returns a reference to its own static list, allOf joins several such lists into a
 * new one, and compareMetadata turns every rule of the list it gets into one --allow argument. The
 * rules stay plain text throughout: nothing here parses the pattern or the reason.
 */
#include "support/MetadataComparison.h"

namespace qeltest {

MetadataRules allOf(std::initializer_list<MetadataRules> groups) {
    MetadataRules rules;
    // Groups are appended as they come: an empty group adds nothing, and a rule found in two
    // groups appears twice.
    for (const MetadataRules& group : groups) rules.insert(rules.end(), group.begin(), group.end());
    return rules;
}

const MetadataRules& kindOfFileRules() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference. The other rule functions work the same way.
    static const MetadataRules rules = {
        "File:FileType=the kind of file",
        "File:FileTypeExtension=the kind of file",
        "File:MIMEType=the kind of file",
    };
    return rules;
}

const MetadataRules& jpegFrameRules() {
    static const MetadataRules rules = {
        "File:ImageWidth=the frame header of a JPEG, how it stores its pixels",
        "File:ImageHeight=the frame header of a JPEG, how it stores its pixels",
        "File:EncodingProcess=the frame header of a JPEG, how it stores its pixels",
        "File:BitsPerSample=the frame header of a JPEG, how it stores its pixels",
        "File:ColorComponents=the frame header of a JPEG, how it stores its pixels",
        "File:YCbCrSubSampling=a JPEG result is encoded anew: its chroma follows its own quality",
    };
    return rules;
}

const MetadataRules& jfifRules() {
    // The wildcard covers the whole group, so a new tag in it needs no rule of its own.
    static const MetadataRules rules = {"JFIF:*=the JFIF header libjpeg begins a JPEG with"};
    return rules;
}

const MetadataRules& tiffStorageRules() {
    static const MetadataRules rules = {
        "IFD0:ImageWidth=how a TIFF stores its pixels",
        "IFD0:ImageHeight=how a TIFF stores its pixels",
        "IFD0:BitsPerSample=how a TIFF stores its pixels",
        "IFD0:Compression=how a TIFF stores its pixels",
        "IFD0:PhotometricInterpretation=how a TIFF stores its pixels",
        "IFD0:SamplesPerPixel=how a TIFF stores its pixels",
        "IFD0:PlanarConfiguration=how a TIFF stores its pixels",
        "IFD0:SampleFormat=how a TIFF stores its pixels",
        "IFD0:FillOrder=how a TIFF stores its pixels",
        "IFD0:Predictor=how a TIFF stores its pixels",
        "IFD0:StripOffsets=how a TIFF stores its pixels",
        "IFD0:StripByteCounts=how a TIFF stores its pixels",
        "IFD0:RowsPerStrip=how a TIFF stores its pixels",
        "IFD0:TileWidth=how a TIFF stores its pixels",
        "IFD0:TileLength=how a TIFF stores its pixels",
        "IFD0:TileOffsets=how a TIFF stores its pixels",
        "IFD0:TileByteCounts=how a TIFF stores its pixels",
    };
    return rules;
}

const MetadataRules& jpegOnlyRules() {
    // IFD1:* also appears in nondestructiveRules with another reason: here the directory may
    // vanish, there it holds the unedited image.
    static const MetadataRules rules = {
        "IFD0:YCbCrPositioning=the chroma siting of a JPEG; an RGB TIFF has none",
        "IFD1:*=the thumbnail of the unedited picture: in a TIFF the next directory is another "
        "image",
    };
    return rules;
}

const MetadataRules& nondestructiveRules() {
    // The wildcard in ICC*2 stands inside the group name, so it covers group names that begin with
    // ICC and end in 2, with any tag.
    static const MetadataRules rules = {
        "IFD1:*=the unedited image, from which the record restores the edit",
        "ICC*2:*=the profile of the unedited image",
        "IFD0:Software=names the filter whose record the file holds",
    };
    return rules;
}

std::string cameraFixture(const std::string& name) {
    // The macro must expand to a string literal, since it is joined to the slash at compile time.
    // The name is appended unchecked.
    return std::string(KAV_CAMERA_FIXTURES "/") + name;
}

CommandResult compareMetadata(const std::string& source, const std::string& result,
                              const MetadataRules& mustChange) {
    // The source comes before the result, and the order matters: the report tells lost keys from
    // unexpected ones.
    std::string command = KAV_COMPARE_METADATA " " + quote(source) + " " + quote(result);
    // Rules contain blanks and asterisks, so each one goes through quote to stay a single
    // argument.
    for (const std::string& rule : mustChange) command += " --allow " + quote(rule);
    return run(command);
}

}  // namespace qeltest
