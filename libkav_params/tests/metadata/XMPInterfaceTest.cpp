/*
 * Checks the XMP layer from two sides: in memory, by filling an XMPInterface from a packet or a
 * key map and walking its nodes, and on disk, by saving into real TIFF and JPEG files and reading
 * them with exiftool, exiv2 and tiffdump. The central path is a key map passed to setMetadata,
 * which gives each property its XMP shape; nodes, valueAt and shapeIn then read the result. The
 * file tests make their images in a temporary directory with command-line tools, which must be
 * installed. The last test compares the layer's key tables with exiftool's list of properties.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "XmpToolkitEnvironment.h"
#include "filesystem/TempDir.h"
#include "imgio/TiffFixtures.h"
#include "metadata/IptcTagMap.h"
#include "metadata/TagMap.h"
#include "metadata/XMPInterface.h"
#include "metadata/XMPIteratorInterface.h"
#include "support/AssertionCapture.h"
#include "support/Command.h"

namespace kav::metadata {
namespace {

using kav::test::checkedCommandOutput;
using Map = std::map<std::string, std::string>;
using Nodes = std::vector<std::pair<std::string, std::string>>;

// Every node of the object as (path, value), in the order the iterator gives them.
Nodes nodes(XMPInterface& xmp) {
    Nodes all;
    XMPIteratorInterface iterator(xmp);
    std::string schema, path, value;
    while (iterator.Next(&schema, &path, &value)) all.emplace_back(path, value);
    return all;
}

// Walks the object afresh on each call, so it sees changes made since the last one. The marker
// "<absent>" keeps a missing path apart from a node with an empty value, which is what arrays and
// structures have.
std::string valueAt(XMPInterface& xmp, const std::string& path) {
    for (const auto& [p, v] : nodes(xmp)) {
        if (p == path) return v;
    }
    return "<absent>";
}

bool hasNode(XMPInterface& xmp, const std::string& path) {
    return valueAt(xmp, path) != "<absent>";
}

// Wraps property elements in a complete packet. Only tiff, exif, dc and photoshop are declared
// besides rdf and x, so a description that uses another prefix has to declare it itself.
std::string packetOf(const std::string& description) {
    return R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description rdf:about="" xmlns:tiff="http://ns.adobe.com/tiff/1.0/"
 xmlns:exif="http://ns.adobe.com/exif/1.0/" xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:photoshop="http://ns.adobe.com/photoshop/1.0/">)" +
           description + R"(</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>)";
}

// One property of each shape: plain text, a structure, an unordered array and a language
// alternative.
const std::string kSamplePacket = packetOf(R"(
 <tiff:Orientation>6</tiff:Orientation>
 <exif:Flash rdf:parseType="Resource"><exif:Fired>True</exif:Fired></exif:Flash>
 <dc:subject><rdf:Bag><rdf:li>a</rdf:li><rdf:li>b</rdf:li></rdf:Bag></dc:subject>
 <dc:title><rdf:Alt><rdf:li xml:lang="x-default">T</rdf:li></rdf:Alt></dc:title>)");

TEST(XmpPacket, ParsesOrRefuses) {
    XMPInterface xmp;
    EXPECT_EQ(xmp.init("plain text, no XMP"), kErrorXmp);
    // The RDF element is opened but not closed, so the XML is not well-formed. Empty and null
    // input below are no errors: they give an object without nodes.
    EXPECT_EQ(xmp.init("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF></x:xmpmeta>"), kErrorXmp);
    EXPECT_EQ(xmp.init(""), kErrorNone);
    EXPECT_EQ(xmp.init(nullptr), kErrorNone);
    EXPECT_TRUE(nodes(xmp).empty());
    ASSERT_EQ(xmp.init(kSamplePacket.c_str()), kErrorNone);
    EXPECT_EQ(valueAt(xmp, "tiff:Orientation"), "6");
    EXPECT_EQ(xmp.reset(), kErrorNone) << "parses the kept packet again";
    EXPECT_EQ(valueAt(xmp, "tiff:Orientation"), "6");
}

TEST(XmpPacket, IteratesEveryNodeButTheSchemas) {
    XMPInterface xmp;
    ASSERT_EQ(xmp.init(kSamplePacket.c_str()), kErrorNone);
    // Sorted on both sides, so the test does not depend on the order in which the iterator visits
    // the namespaces.
    Nodes all = nodes(xmp);
    std::sort(all.begin(), all.end());
    // Arrays and structures appear as nodes of their own with an empty value, besides their items
    // and fields. Items count from 1, and the language of an alternative is a separate node under
    // "/?xml:lang".
    const Nodes expected = {
        {"dc:subject", ""},        {"dc:subject[1]", "a"},
        {"dc:subject[2]", "b"},    {"dc:title", ""},
        {"dc:title[1]", "T"},      {"dc:title[1]/?xml:lang", "x-default"},
        {"exif:Flash", ""},        {"exif:Flash/exif:Fired", "True"},
        {"tiff:Orientation", "6"},
    };
    EXPECT_EQ(all, expected);

    XMPIteratorInterface iterator(xmp);
    std::string schema, path, value;
    while (iterator.Next(&schema, &path, &value)) {
        if (path == "dc:subject[1]") {
            EXPECT_EQ(schema, "http://purl.org/dc/elements/1.1/");
        }
        if (path == "tiff:Orientation") {
            EXPECT_EQ(schema, "http://ns.adobe.com/tiff/1.0/");
        }
    }
    EXPECT_FALSE(iterator.Next(&schema, &path, &value)) << "stays at the end";
}

TEST(XmpPacket, ParsingAgainReplacesTheContent) {
    XMPInterface xmp;
    ASSERT_EQ(xmp.init(kSamplePacket.c_str()), kErrorNone);
    const std::string other = packetOf("<tiff:Make>Acme</tiff:Make>");
    ASSERT_EQ(xmp.init(other.c_str()), kErrorNone);
    // Comparing the whole list shows that nothing of the first packet is left, which looking up
    // tiff:Make alone would not.
    EXPECT_EQ(nodes(xmp), (Nodes{{"tiff:Make", "Acme"}}));
}

TEST(XmpSetters, NativeOwnedKeysAreSkippedAndUnregisteredPrefixesNotWritten) {
    XMPInterface xmp;
    const Map map = {{"tiff:ImageWidth", "4000"},
                     {"tiff:ImageLength", "3000"},
                     {"tiff:Artist", "Jane"},
                     {"tiff:Copyright", "(c)"},
                     {"tiff:ImageDescription", "d"},
                     {"exif:ThumbnailOffset", "120"},
                     {"exif:ThumbnailLength", "999"},
                     {"dng:version", "1.4.0.0"},
                     {"kav:params", "{}"},
                     {"noprefix", "x"}};
    // To setMetadata a skipped key is no failure: none of the ten is stored and the result is
    // still true. The single setters below report the refusal with 16 instead.
    EXPECT_TRUE(xmp.setMetadata(&map));
    EXPECT_TRUE(nodes(xmp).empty());
    EXPECT_EQ(xmp.setSimpleProperty("dng:version", "1", 0), 16);
    EXPECT_EQ(xmp.setArrayProperty("kav:list", {"a"}, 0x200), 16);
    EXPECT_EQ(xmp.setLocalizedText("kav:text", "a"), 16);
    // For a field of a structure the prefix of the field is checked as well as that of the
    // structure, so a registered exif in front does not help kav:Fired.
    EXPECT_EQ(xmp.setSimpleProperty("exif:Flash/kav:Fired", "True", 0), 16);
    EXPECT_EQ(xmp.setSimpleProperty("exif:Flash/Fired", "True", 0), 16) << "field without prefix";
    EXPECT_TRUE(nodes(xmp).empty());
    EXPECT_EQ(xmp.setSimpleProperty("lr:privateRTKInfo", "x", 0), 0) << "lr is registered";
    EXPECT_EQ(valueAt(xmp, "lr:privateRTKInfo"), "x");
}

TEST(XmpSetters, ShapesOfTheObject) {
    XMPInterface xmp;
    // The character 0x1f separates the items of a value. Some literals are split right after it
    // because a hex escape swallows all hex digits that follow: "\x1f329" would be read as one
    // escape, while the "t" in "\x1ftwo" ends it.
    const Map map = {
        {"exif:ISOSpeedRatings", "100"},
        {"tiff:WhitePoint",
         "313/1000\x1f"
         "329/1000"},
        {"dc:subject", "kw"},
        {"photoshop:SupplementalCategories", "Travel"},
        {"xmpDM:markers", "m"},
        {"Iptc4xmpCore:Scene", "011100"},
        {"dc:description", "one\x1ftwo"},
        {"dc:title", "Title"},
        {"exif:UserComment", "Hi"},
        {"photoshop:City", "Paris"},
        {"photoshop:Category",
         "a\x1f"
         "b"},
        {"exif:ExifVersion", "0230"},
        {"tiff:PrimaryCromaticities",
         "64/100\x1f"
         "33/100"},
        {"tiff:YcbCrPositioning", "1"},
        {"exif:Flash/exif:Fired", "True"},
        {"exif:Flash/exif:Mode", "3"},
    };
    ASSERT_TRUE(xmp.setMetadata(&map));
    const XmpPtr meta = xmp.getXMPMeta();
    // Asks the toolkit directly for the option bits of a property, which the node iterator does
    // not give. 0xFFFFFFFF means the property is not there and is compared without a mask. The
    // string is allocated by the toolkit and has to be freed on both outcomes.
    const auto optionsOf = [meta](const char* ns, const char* name) {
        XmpStringPtr value = xmp_string_new();
        uint32_t options = 0;
        const bool found = xmp_get_property(meta, ns, name, value, &options);
        xmp_string_free(value);
        return found ? options : 0xFFFFFFFFu;
    };
    const char* exif = "http://ns.adobe.com/exif/1.0/";
    const char* tiff = "http://ns.adobe.com/tiff/1.0/";
    const char* dc = "http://purl.org/dc/elements/1.1/";
    const char* photoshop = "http://ns.adobe.com/photoshop/1.0/";
    const uint32_t bag = XMP_PROP_VALUE_IS_ARRAY;
    const uint32_t seq = XMP_PROP_VALUE_IS_ARRAY | XMP_PROP_ARRAY_IS_ORDERED;
    // Keeps only the bits that tell structures and the kinds of array apart, so other option bits
    // cannot upset a comparison. A plain text value leaves 0.
    const uint32_t shape = XMP_PROP_COMPOSITE_MASK;
    EXPECT_EQ(optionsOf(exif, "exif:ISOSpeedRatings") & shape, seq) << "one item, still a Seq";
    EXPECT_EQ(optionsOf(tiff, "tiff:WhitePoint") & shape, bag);
    EXPECT_EQ(optionsOf(dc, "dc:subject") & shape, seq) << "one keyword, still an array";
    EXPECT_EQ(optionsOf(photoshop, "photoshop:SupplementalCategories") & shape, bag);
    EXPECT_EQ(optionsOf("http://ns.adobe.com/xmp/1.0/DynamicMedia/", "xmpDM:markers"), 0xFFFFFFFFu)
        << "an array of structures is never written as texts";
    EXPECT_EQ(
        optionsOf("http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/", "Iptc4xmpCore:Scene") & shape,
        seq);
    EXPECT_TRUE(optionsOf(dc, "dc:description") & XMP_PROP_ARRAY_IS_ALTTEXT);
    EXPECT_TRUE(optionsOf(dc, "dc:title") & XMP_PROP_ARRAY_IS_ALTTEXT) << "a language alternative";
    EXPECT_TRUE(optionsOf(exif, "exif:UserComment") & XMP_PROP_ARRAY_IS_ALTTEXT);
    EXPECT_EQ(optionsOf(photoshop, "photoshop:City") & shape, 0u);
    // The separator in the value makes the difference here: City without one stays plain text,
    // Category with one becomes an ordered array.
    EXPECT_EQ(optionsOf(photoshop, "photoshop:Category") & shape, seq) << "two items";
    EXPECT_EQ(optionsOf(exif, "exif:ExifVersion") & shape, 0u) << "XMP's version is text";
    // The map uses the spelling of the key tables, and the layer writes the property under its XMP
    // name: PrimaryCromaticities becomes PrimaryChromaticities and YcbCrPositioning becomes
    // YCbCrPositioning. The table spelling must not turn up in the object.
    EXPECT_EQ(optionsOf(tiff, "tiff:PrimaryChromaticities") & shape, bag);
    EXPECT_EQ(optionsOf(tiff, "tiff:PrimaryCromaticities"), 0xFFFFFFFFu);
    EXPECT_EQ(optionsOf(tiff, "tiff:YCbCrPositioning") & shape, 0u);
    EXPECT_EQ(optionsOf(exif, "exif:Flash") & shape,
              static_cast<uint32_t>(XMP_PROP_VALUE_IS_STRUCT));
    EXPECT_EQ(valueAt(xmp, "exif:Flash/exif:Mode"), "3");
    // The whole value; the toolkit stores the control character as a space.
    EXPECT_EQ(valueAt(xmp, "dc:description[1]"), "one two");
    EXPECT_EQ(valueAt(xmp, "dc:subject[1]"), "kw");
}

TEST(XmpSetters, ExistingPropertiesAreReplaced) {
    XMPInterface xmp;
    // Each property starts with more content than the map sets, so what remains shows whether it
    // was replaced, merged or removed.
    const std::string packet = packetOf(R"(
 <photoshop:Instructions><rdf:Alt><rdf:li xml:lang="x-default">old</rdf:li>
  <rdf:li xml:lang="de">alt</rdf:li></rdf:Alt></photoshop:Instructions>
 <dc:subject><rdf:Bag><rdf:li>a</rdf:li><rdf:li>b</rdf:li></rdf:Bag></dc:subject>
 <exif:ISOSpeedRatings><rdf:Seq><rdf:li>50</rdf:li><rdf:li>60</rdf:li></rdf:Seq></exif:ISOSpeedRatings>
 <exif:Flash rdf:parseType="Resource"><exif:Fired>False</exif:Fired><exif:Mode>1</exif:Mode></exif:Flash>
 <dc:rights><rdf:Alt><rdf:li xml:lang="x-default">old</rdf:li><rdf:li xml:lang="fr">vieux</rdf:li></rdf:Alt></dc:rights>)");
    ASSERT_EQ(xmp.init(packet.c_str()), kErrorNone);
    // Each key meets a different rule. A text for an existing alternative changes its first item
    // only, an empty value removes an array, a new value rebuilds an array (50 and 60 become just
    // 200), a structure field changes alone, and localized text drops the other languages.
    const Map map = {{"photoshop:Instructions", "new"},
                     {"dc:subject", ""},
                     {"exif:ISOSpeedRatings", "200"},
                     {"exif:Flash/exif:Fired", "True"},
                     {"dc:rights", "(c) me"}};
    ASSERT_TRUE(xmp.setMetadata(&map));
    EXPECT_EQ(valueAt(xmp, "photoshop:Instructions[1]"), "new") << "first alternative replaced";
    EXPECT_TRUE(hasNode(xmp, "photoshop:Instructions[2]")) << "the array stays";
    EXPECT_FALSE(hasNode(xmp, "dc:subject")) << "an empty array value deletes the array";
    EXPECT_EQ(valueAt(xmp, "exif:ISOSpeedRatings[1]"), "200");
    EXPECT_FALSE(hasNode(xmp, "exif:ISOSpeedRatings[2]"));
    EXPECT_EQ(valueAt(xmp, "exif:Flash/exif:Fired"), "True");
    EXPECT_EQ(valueAt(xmp, "exif:Flash/exif:Mode"), "1") << "other fields stay";
    EXPECT_EQ(valueAt(xmp, "dc:rights[1]"), "(c) me");
    EXPECT_FALSE(hasNode(xmp, "dc:rights[2]")) << "localized text is set anew";
}

// The map of a photograph's metadata as the parser would give it. The keys of
// compressed-image tags belong to JPEG files only.
Map photographMap(bool jpeg) {
    // Includes keys that setMetadata passes over, such as tiff:ImageWidth, tiff:Artist,
    // exif:ThumbnailOffset and dng:version, so that the tests can check that they do not reach the
    // output.
    Map map = {
        {"tiff:Make", "Acme"},
        {"tiff:Model", "A1"},
        {"tiff:ImageWidth", "16"},
        {"tiff:ImageLength", "16"},
        {"tiff:Artist", "Skipped"},
        {"tiff:XResolution", "72/1"},
        {"tiff:YResolution", "72/1"},
        {"tiff:ResolutionUnit", "2"},
        {"tiff:WhitePoint",
         "313/1000\x1f"
         "329/1000"},
        {"tiff:PrimaryCromaticities",
         "64/100\x1f"
         "33/100\x1f"
         "30/100\x1f"
         "60/100\x1f"
         "15/100\x1f"
         "6/100"},
        {"xmp:CreatorTool", "filterapp"},
        {"xmp:ModifyDate", "2011-01-02T03:04:05"},
        {"exif:ExifVersion", "0230"},
        {"exif:FlashpixVersion", "0100"},
        {"exif:ColorSpace", "1"},
        {"exif:DateTimeOriginal", "2010-05-06T07:08:09.25"},
        {"exif:ExposureTime", "1/125"},
        {"exif:FNumber", "28/10"},
        {"exif:ISOSpeedRatings", "100"},
        {"exif:Flash/exif:Fired", "True"},
        {"exif:Flash/exif:Return", "0"},
        {"exif:Flash/exif:Mode", "3"},
        {"exif:Flash/exif:Function", "False"},
        {"exif:Flash/exif:RedEyeMode", "False"},
        {"exif:UserComment", "Hi"},
        {"exif:GPSVersionID", "2.2.0.0"},
        {"exif:GPSLatitude", "40,26.76667N"},
        {"exif:GPSLongitude", "73,59.00000W"},
        {"exif:GPSTimeStamp", "2010-05-06T14:05:30"},
        {"exif:GPSProcessingMethod", "GPS"},
        {"exif:ThumbnailOffset", "300"},
        {"dc:title", "Title"},
        {"dc:subject", "kw"},
        {"dc:creator", "Jane"},
        {"dc:rights", "(c) Jane"},
        {"photoshop:City", "Paris"},
        {"photoshop:SupplementalCategories", "Travel"},
        {"dng:version", "1.4.0.0"},
    };
    if (jpeg) {
        map["tiff:YcbCrPositioning"] = "1";
        map["exif:ComponentsConfiguration"] =
            "1\x1f"
            "2\x1f"
            "3\x1f"
            "0";
        map["exif:PixelXDimension"] = "16";
        map["exif:PixelYDimension"] = "16";
    }
    return map;
}

// The RDF shape of a property in an XMP packet file, read with xmllint: "Seq",
// "Bag", "Alt", "Struct", "Text" (an element or an attribute) or "absent".
std::string shapeIn(const std::string& packetPath, const std::string& ns, const std::string& name) {
    // Matches by local name and namespace instead of a prefixed name, so xmllint needs no
    // namespace registered and the prefix used in the packet does not matter.
    const std::string element = "//*[local-name()='" + name + "' and namespace-uri()='" + ns + "']";
    // Fetches four fields in one run, joined by '|': the name of the first child, the parseType
    // attribute, the number of elements and the number of attributes with this name. An ordered
    // dc:subject gives "Seq||1|0", and a text written as an attribute gives "||0|1".
    const std::string query = "concat(local-name(" + element + "/*[1]), '|', string(" + element +
                              "/@*[local-name()='parseType']), '|', count(" + element +
                              "), '|', count(//@*[local-name()='" + name +
                              "' and namespace-uri()='" + ns + "']))";
    const std::string out =
        checkedCommandOutput("xmllint --xpath \"" + query + "\" " + kav::test::quoted(packetPath));
    std::istringstream fields(out);
    std::string child, parseType, elements, attributes;
    std::getline(fields, child, '|');
    std::getline(fields, parseType, '|');
    std::getline(fields, elements, '|');
    std::getline(fields, attributes, '|');
    // RDF may write a simple property as an attribute of the description, so having no element
    // does not yet mean absent. parseType has to be tested before the child name, because the
    // first child of a structure is one of its fields, such as Fired, and would be returned as the
    // shape.
    if (std::stoi(elements) == 0) return std::stoi(attributes) > 0 ? "Text" : "absent";
    if (parseType == "Resource") return "Struct";
    return child.empty() ? "Text" : child;
}

const char* const kDc = "http://purl.org/dc/elements/1.1/";
const char* const kExif = "http://ns.adobe.com/exif/1.0/";
const char* const kTiff = "http://ns.adobe.com/tiff/1.0/";
const char* const kPhotoshop = "http://ns.adobe.com/photoshop/1.0/";

nlohmann::json exiftoolJson(const std::string& path) {
    // -struct keeps structures nested, -n gives raw numbers instead of readable text, and -G1 puts
    // the group in front of each name, as in "IFD0:Make". exiftool prints an array with one object
    // per file, hence the at(0).
    const std::string out =
        checkedCommandOutput("exiftool -struct -j -n -G1 " + kav::test::quoted(path));
    return nlohmann::json::parse(out).at(0);
}

// exiftool's validation warnings.
std::set<std::string> validationWarnings(const std::string& path) {
    std::set<std::string> warnings;
    std::istringstream lines(
        kav::test::commandOutput("exiftool -validate -warning -a -s " + kav::test::quoted(path)));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t colon = line.find(": ");
        // Takes only lines that begin with the tag name Warning and keeps the text after the first
        // ": ". Gathered in a set, a warning reported twice counts once.
        if (line.rfind("Warning ", 0) == 0 && colon != std::string::npos) {
            warnings.insert(line.substr(colon + 2));
        }
    }
    return warnings;
}

TEST(XmpShapes, ThePacketAsExiftoolAndXmllintReadIt) {
    XMPInterface xmp;
    // The JPEG variant is used although no image is involved, because it adds YcbCrPositioning and
    // ComponentsConfiguration, whose shapes are checked below.
    const Map map = photographMap(true);
    ASSERT_TRUE(xmp.setMetadata(&map));
    std::string packet;
    ASSERT_EQ(xmp.getXMP(packet), kErrorNone);
    kav::test::TempDir dir;
    const std::string sidecar = dir.file("packet.xmp");
    kav::test::writeFile(sidecar, packet);

    // Namespace, property name and expected shape. The absent rows cover the keys that setMetadata
    // skips and the table spelling YcbCrPositioning, which must give way to the XMP name.
    const std::tuple<const char*, const char*, const char*> shapes[] = {
        {kTiff, "Make", "Text"},
        {kTiff, "YCbCrPositioning", "Text"},
        {kTiff, "YcbCrPositioning", "absent"},
        {kTiff, "WhitePoint", "Bag"},
        {kTiff, "PrimaryChromaticities", "Bag"},
        {kTiff, "ImageWidth", "absent"},
        {kTiff, "Artist", "absent"},
        {kExif, "ExifVersion", "Text"},
        {kExif, "ComponentsConfiguration", "Bag"},
        {kExif, "ISOSpeedRatings", "Seq"},
        {kExif, "UserComment", "Alt"},
        {kExif, "Flash", "Struct"},
        {kExif, "ThumbnailOffset", "absent"},
        {kDc, "title", "Alt"},
        {kDc, "rights", "Alt"},
        {kDc, "subject", "Seq"},
        {kDc, "creator", "Seq"},
        {kPhotoshop, "SupplementalCategories", "Bag"},
        {kPhotoshop, "City", "Text"},
    };
    for (const auto& [ns, name, shape] : shapes) {
        EXPECT_EQ(shapeIn(sidecar, ns, name), shape) << name;
    }
    EXPECT_EQ(packet.find("dng:"), std::string::npos);

    const nlohmann::json tags = exiftoolJson(sidecar);
    EXPECT_TRUE(tags.at("XMP-exif:ISO").is_array());
    EXPECT_TRUE(tags.at("XMP-dc:Subject").is_array());
    EXPECT_TRUE(tags.at("XMP-exif:ComponentsConfiguration").is_array());
    EXPECT_TRUE(tags.at("XMP-exif:Flash").is_object());
    EXPECT_EQ(tags.at("XMP-exif:Flash").at("Mode"), 3);
    EXPECT_EQ(tags.at("XMP-exif:ExifVersion"), "0230");
    EXPECT_EQ(tags.at("XMP-dc:Title"), "Title");
    // The map holds 40,26.76667N, that is 40 degrees and 26.76667 minutes: 40 + 26.76667 / 60 =
    // 40.4461111666667, positive for north.
    EXPECT_EQ(tags.at("XMP-exif:GPSLatitude"), 40.4461111666667);
    EXPECT_EQ(tags.at("XMP-tiff:YCbCrPositioning"), 1);
    EXPECT_EQ(validationWarnings(sidecar), std::set<std::string>());
}

// The host files of the update tests, made by independent tools and given the
// native tags a camera file has (so that exiftool finds nothing to warn about in
// them before the update).
enum class Host { ImageMagickTiff, CjpegJpeg, TiffWithParameterTag };

std::string hostName(const ::testing::TestParamInfo<Host>& info) {
    // Indexed by the value of the enumerator, so the order must stay that of Host.
    const char* names[] = {"ImageMagickTiff", "CjpegJpeg", "TiffWithParameterTag"};
    return names[static_cast<int>(info.param)];
}

// The beginning of a command line, ending in a space so that more options or the quoted path can
// follow directly. -overwrite_original keeps exiftool from leaving a backup copy beside the file.
const char* const kExifBasics =
    "exiftool -q -overwrite_original -XResolution=72 -YResolution=72 -ResolutionUnit=inches "
    "-ExifVersion=0230 -FlashpixVersion=0100 -ColorSpace=sRGB ";
// exiftool adds this JPEG-only tag to a new EXIF directory; a TIFF must not have it.
const char* const kTiffOnly = "-ComponentsConfiguration= ";

// Creates one host file in dir and returns its path. The image is made first and exiftool then
// adds the native tags to it; a host that already gave warnings would blur the comparison made
// after the update.
std::string makeHost(Host host, const kav::test::TempDir& dir) {
    std::string path;
    switch (host) {
        case Host::ImageMagickTiff:
            path = dir.file("magick.tif");
            checkedCommandOutput("convert -size 16x16 xc:orange " + kav::test::quoted(path));
            checkedCommandOutput(kExifBasics + std::string(kTiffOnly) + kav::test::quoted(path));
            break;
        case Host::CjpegJpeg:
            path = dir.file("plain.jpg");
            checkedCommandOutput("convert -size 16x16 xc:orange ppm:- | cjpeg > " +
                                 kav::test::quoted(path));
            // The JPEG also gets the positioning, component and pixel size tags, the native
            // counterparts of the keys that photographMap(true) adds.
            checkedCommandOutput(kExifBasics +
                                 std::string("-YCbCrPositioning=Centered "
                                             "-ComponentsConfiguration='1 2 3 0' "
                                             "-ExifImageWidth=16 -ExifImageHeight=16 ") +
                                 kav::test::quoted(path));
            break;
        case Host::TiffWithParameterTag:
            path = dir.file("params.tif");
            // The parameter text is in the file before exiftool rewrites it, so the tag has to
            // survive that step too; the update test checks this by requiring a tag line before it
            // saves.
            kav::test::writeTiff(path, {std::string("{\"QelNonDestructiveData\":{}}")});
            checkedCommandOutput(kExifBasics + std::string(kTiffOnly) + kav::test::quoted(path));
            break;
    }
    return path;
}

// The line tiffdump prints for the parameter tag (empty when there is none).
std::string parameterTagLine(const std::string& path) {
    // 65006 is 0xFDEE, the unknown tag named in the warning expected for this host. The anchor and
    // the trailing space make grep match the whole number at the start of a line.
    return kav::test::commandOutput("tiffdump " + kav::test::quoted(path) +
                                    " 2>/dev/null | grep '^65006 '");
}

// How the toolkit's TIFF handler stores the blocks it writes (XMP, IPTC and
// Photoshop resources as UNDEFINED), not the layer's doing.
const std::set<std::string> kToolkitTiffWarnings = {
    "Non-standard format (undef) for IFD0 0x02bc ApplicationNotes",
    "Non-standard format (undef) for IFD0 0x83bb IPTC-NAA",
    "Non-standard format (undef) for IFD0 0x8649 PhotoshopSettings",
};

class XmpUpdate : public ::testing::TestWithParam<Host> {};

TEST_P(XmpUpdate, WritesTheMapIntoTheFile) {
    kav::test::TempDir dir;
    const Host host = GetParam();
    const bool jpeg = host == Host::CjpegJpeg;
    const std::string path = makeHost(host, dir);
    // The tag line and the warnings have to be read before the update, as both serve as the
    // reference for what the file holds afterwards.
    const std::string tagBefore = parameterTagLine(path);
    const std::set<std::string> warningsBefore = validationWarnings(path);
    if (host == Host::TiffWithParameterTag) {
        EXPECT_FALSE(tagBefore.empty());
        EXPECT_EQ(warningsBefore, std::set<std::string>{"[minor] Unknown IFD0 tag 0xfdee"});
    } else {
        EXPECT_EQ(warningsBefore, std::set<std::string>());
    }
    {
        // The block ends the writer's life before other programs open the file, so the checks
        // below see only what reached the disk.
        XMPInterface xmp;
        ASSERT_EQ(xmp.init(""), kErrorNone);
        // The result is deliberately not checked: a host need not contain XMP, and a failed load
        // leaves the object as it was, here empty.
        xmp.loadXMP(path);
        const Map map = photographMap(jpeg);
        ASSERT_TRUE(xmp.setMetadata(&map));
        ASSERT_TRUE(xmp.saveXMP(path, false));
    }
    EXPECT_EQ(parameterTagLine(path), tagBefore) << "the parameter tag is kept";
    // Compares with the host's own warnings. A JPEG may gain none, and a TIFF only those listed in
    // kToolkitTiffWarnings. A warning that has gone away is not reported.
    for (const std::string& warning : validationWarnings(path)) {
        EXPECT_TRUE(warningsBefore.count(warning) != 0 ||
                    (!jpeg && kToolkitTiffWarnings.count(warning) != 0))
            << warning;
    }

    // The toolkit keeps dc and photoshop properties in the XMP and writes the
    // TIFF and EXIF ones into the file's own tags.
    const nlohmann::json tags = exiftoolJson(path);
    EXPECT_EQ(tags.at("XMP-dc:Title"), "Title");
    EXPECT_EQ(tags.at("XMP-dc:Subject"), nlohmann::json::array({"kw"}));
    EXPECT_EQ(tags.at("XMP-photoshop:SupplementalCategories"), nlohmann::json::array({"Travel"}));
    EXPECT_EQ(tags.at("IFD0:Make"), "Acme");
    EXPECT_EQ(tags.at("IFD0:Artist"), "Jane") << "dc:creator, not the skipped tiff:Artist";
    // The five Flash fields are packed into one EXIF number: Fired is bit 0 and Mode sits in bits
    // 3 and 4, so 1 + (3 << 3) = 25 = 0x19. Return, Function and RedEyeMode are zero and add
    // nothing.
    EXPECT_EQ(tags.at("ExifIFD:Flash"), 0x19);
    EXPECT_EQ(tags.at("ExifIFD:ISO"), 100);
    EXPECT_EQ(tags.at("ExifIFD:ExifVersion"), "0230");
    EXPECT_EQ(tags.at("ExifIFD:UserComment"), "Hi");
    // One XMP date is spread over two native tags: the time with colons in the date, and the
    // fraction ".25" as 25 in SubSecTimeOriginal.
    EXPECT_EQ(tags.at("ExifIFD:DateTimeOriginal"), "2010:05:06 07:08:09");
    EXPECT_EQ(tags.at("ExifIFD:SubSecTimeOriginal"), 25);
    // The letter at the end of the XMP coordinate, as in 40,26.76667N, becomes a reference tag of
    // its own.
    EXPECT_EQ(tags.at("GPS:GPSLatitudeRef"), "N");
    EXPECT_EQ(tags.at("GPS:GPSLongitudeRef"), "W");

    // exiv2 finds the same packet: its shapes as the layer wrote them.
    const std::string packet = dir.file("from-exiv2.xmp");
    // -pX prints the raw XMP packet, so shapeIn can examine it just like the sidecar file in the
    // packet test.
    checkedCommandOutput("exiv2 -pX " + kav::test::quoted(path) + " > " +
                         kav::test::quoted(packet));
    EXPECT_EQ(shapeIn(packet, kDc, "subject"), "Seq");
    EXPECT_EQ(shapeIn(packet, kDc, "title"), "Alt");
    EXPECT_EQ(shapeIn(packet, kPhotoshop, "SupplementalCategories"), "Bag");
    EXPECT_EQ(shapeIn(packet, kPhotoshop, "City"), "Text");

    // Read back by the layer itself.
    XMPInterface reader;
    // This object has had no init and no map, so its values can come only from the file.
    ASSERT_TRUE(reader.loadXMP(path));
    EXPECT_EQ(valueAt(reader, "dc:title[1]"), "Title");
    EXPECT_EQ(valueAt(reader, "photoshop:City"), "Paris");
}

INSTANTIATE_TEST_SUITE_P(Hosts, XmpUpdate,
                         ::testing::Values(Host::ImageMagickTiff, Host::CjpegJpeg,
                                           Host::TiffWithParameterTag),
                         hostName);

TEST(XmpFiles, LoadingAFileWithoutXmpKeepsTheObject) {
    kav::test::TempDir dir;
    const std::string jpeg = dir.file("bare.jpg");
    checkedCommandOutput("convert -size 8x8 xc:orange ppm:- | cjpeg > " + kav::test::quoted(jpeg));
    XMPInterface xmp;
    // The object is filled first, so that the last check shows that none of the three failed loads
    // cleared it: a file without XMP, a missing file and one that is no image.
    ASSERT_EQ(xmp.init(kSamplePacket.c_str()), kErrorNone);
    EXPECT_FALSE(xmp.loadXMP(jpeg));
    EXPECT_FALSE(xmp.loadXMP(dir.file("missing.jpg")));
    kav::test::writeFile(dir.file("text.txt"), "no image here");
    EXPECT_FALSE(xmp.loadXMP(dir.file("text.txt")));
    EXPECT_EQ(valueAt(xmp, "tiff:Orientation"), "6");
}

// saveXMP in a process without the right to write the file; false when the save
// reports failure. A process run by root drops to "nobody" first.
bool saveWithoutWriteAccess(const std::string& path) {
    // A child process is needed because root is not held back by the permission bits and because
    // giving up root cannot be undone in the test process.
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change before the user: once setuid has given up root, the process may
        // no longer change its group. Exit code 2 is kept for this failure, so that it is not
        // taken for a result of the save.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        XMPInterface xmp;
        const Map map = {{"tiff:Make", "Acme"}, {"dc:title", "T"}};
        xmp.setMetadata(&map);
        // Code 1 means that saveXMP returned true and 0 that it returned false, the reverse of the
        // usual convention. _exit ends the child without running the exit handlers or flushing the
        // buffers inherited from the test process.
        _exit(xmp.saveXMP(path, false) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code has a meaning only if the child ended normally, so a crash is reported here
    // rather than passing for a refused save.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not drop root";
    return WEXITSTATUS(status) == 1;
}

TEST(XmpFiles, ReadOnlyFileIsNotWritten) {
    kav::test::TempDir dir;
    const std::string path = makeHost(Host::ImageMagickTiff, dir);
    const std::string copy = dir.file("copy.tif");
    checkedCommandOutput("cp " + kav::test::quoted(path) + " " + kav::test::quoted(copy));
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    // The child may run as another user, who must be able to enter the directory to reach the
    // file. Otherwise the save would fail for want of a path and not because the file is
    // read-only.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    EXPECT_FALSE(saveWithoutWriteAccess(path));
    // cmp exits with 0 only when both files are identical byte for byte, so a write that was
    // started and then reported as failed would be noticed as well.
    EXPECT_EQ(
        kav::test::runCommand("cmp " + kav::test::quoted(path) + " " + kav::test::quoted(copy))
            .exitCode,
        0);
}

TEST(XmpFiles, BigTiffAndMissingFilesAreNotUpdated) {
    kav::test::TempDir dir;
    const std::string path = dir.file("big.tif");
    // The TIFF64: prefix makes convert write a BigTIFF file, whatever the file name suggests.
    checkedCommandOutput("convert -size 16x16 xc:orange TIFF64:" + kav::test::quoted(path));
    const std::string before = kav::test::readFile(path);
    XMPInterface xmp;
    const Map map = {{"tiff:Make", "Acme"}};
    ASSERT_TRUE(xmp.setMetadata(&map));
    EXPECT_FALSE(xmp.saveXMP(path, false));
    // A false result is not enough: the whole content has to be the same as before the attempt.
    EXPECT_EQ(kav::test::readFile(path), before);
    EXPECT_FALSE(xmp.saveXMP(dir.file("missing.tif"), false));
}

// Every key the layer can write names a property that exiftool knows in its
// namespace, except the ones reviewed below.
TEST(XmpKeys, EveryWritableKeyIsKnownToExiftool) {
    // These keys are named by hand and those of both tables join them below. A key that occurs in
    // both places is kept once, as this is a set.
    std::set<std::string> keys = {"dc:rights",
                                  "dc:description",
                                  "xmpRights:UsageTerms",
                                  "photoshop:DocumentAncestors",
                                  "xmpMM:Pantry",
                                  "photoshop:SupplementalCategories",
                                  "lr:hierarchicalSubject",
                                  "xmpBJ:JobRef",
                                  "xmpMM:Ingredients",
                                  "xmpDM:contributedMedia",
                                  "xmpDM:markers",
                                  "Iptc4xmpCore:SubjectCode",
                                  "Iptc4xmpCore:Scene",
                                  "photoshop:TextLayers",
                                  "xmpMM:Versions",
                                  "xmpMM:History",
                                  "xmpTPg:Colorants",
                                  "xmpTPg:PlateNames",
                                  "crs:ToneCurve"};
    TagMap tiff;
    IptcTagMap iptc;
    // Indexing a number without a row gives an empty description, so all possible tags can be
    // walked without knowing which exist. A row counts only if its key leads back to the same
    // number.
    for (int tag = 0; tag <= 0xFFFF; ++tag) {
        if (tiff.getTagForString(tiff[tag].name) == tag) keys.insert(tiff[tag].name);
        if (iptc.getTagForString(iptc[tag].name) == tag) keys.insert(iptc[tag].name);
    }
    // The rows made by indexing have an empty key, which may pass the round trip above, so it is
    // taken out once at the end.
    keys.erase("");

    // exiftool's tables of the namespaces, by prefix (most are named after it).
    const std::map<std::string, std::string> tables = {{"Iptc4xmpCore", "iptcCore"},
                                                       {"lr", "Lightroom"}};
    // -listx prints exiftool's tag tables as XML, which is scanned line by line as text. The
    // current table name is kept until the next table line, so each tag goes to the table opened
    // last.
    const std::string listing = checkedCommandOutput("exiftool -listx -XMP:all");
    std::map<std::string, std::set<std::string>> known;
    std::string table;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t name = line.find("<table name='XMP::");
        if (name != std::string::npos) {
            // 18 is the length of the searched text "<table name='XMP::", so the name starts right
            // after it and runs to the closing quote. The 9 below is the length of "<tag id='" in
            // the same way.
            const std::size_t begin = name + 18;
            table = line.substr(begin, line.find('\'', begin) - begin);
        }
        const std::size_t id = line.find("<tag id='");
        if (id != std::string::npos) {
            const std::size_t begin = id + 9;
            known[table].insert(line.substr(begin, line.find('\'', begin) - begin));
        }
    }
    std::set<std::string> unknown;
    for (const std::string& key : keys) {
        const std::string prefix = key.substr(0, key.find(':'));
        std::string name = key.substr(key.find(':') + 1);
        // These two table keys are written under their XMP names, so it is those that exiftool has
        // to know.
        if (key == "tiff:PrimaryCromaticities") name = "PrimaryChromaticities";
        if (key == "tiff:YcbCrPositioning") name = "YCbCrPositioning";
        const std::string group = tables.count(prefix) ? tables.at(prefix) : prefix;
        // Indexing gives an empty set for a prefix without a table, so all keys with that prefix
        // are counted as unknown instead of causing an error.
        if (!known[group].count(name)) unknown.insert(key);
    }
    const std::set<std::string> reviewed = {
        // Folded by the metadata map into other keys, never stored under their own.
        "exif:GPSLatitudeRef", "exif:GPSLongitudeRef", "exif:GPSDateStamp", "exif:SubSecTime",
        "exif:SubSecTimeOriginal", "exif:SubSecTimeDigitized",
        // No XMP property: written as read when a file holds them.
        "tiff:StripOffset", "exif:Curve", "exif:CR2Slices", "exif:RecommendedExposureIndex",
        "Iptc4xmpCore:Contact",
        // Prefix without a registered namespace: never written.
        "dng:version"};
    // Compared for equality, so the list cannot go stale in either direction: a new unknown key
    // fails the test, and so does a reviewed key that exiftool has come to know or that has left
    // the tables.
    EXPECT_EQ(unknown, reviewed);
}

}  // namespace
}  // namespace kav::metadata
