#!/usr/bin/env python3
"""Compares what the metadata parser reads (metadata_dump) with exiftool.

For every generated fixture: the core keys through a mapping table with
normalisers (rationals, dates with sub-seconds, GPS coordinates, the Flash bits,
IPTC datasets, XMP arrays), and bytes rather than representations: the ICC
profile against `exiftool -b -ICC_Profile`, the thumbnail against
`exiftool -b -ThumbnailImage` and the maker note's position against
`exiftool -v3`. Keys outside the core set are reported, not asserted; the
deliberate divergences are listed (DIVERGENCES) and checked to hold as reviewed.

Usage: oracle.py METADATA_DUMP FIXTURE_FOLDER
"""
import hashlib
import json
import os
import re
import subprocess
import sys
from fractions import Fraction


def exiftool_json(path):
    out = subprocess.run(["exiftool", "-j", "-n", "-G1", "-struct", path], check=True,
                         stdout=subprocess.PIPE).stdout
    return json.loads(out)[0]


def exiftool_bytes(path, tag):
    return subprocess.run(["exiftool", "-b", "-" + tag, path], check=True,
                          stdout=subprocess.PIPE).stdout


def makernote_offset(path):
    out = subprocess.run(["exiftool", "-v3", path], check=True, stdout=subprocess.PIPE,
                         text=True, errors="replace").stdout
    match = re.search(r"Tag 0x927c \((\d+) bytes.*\n\s*\|.*?([0-9a-f]{4,}):", out)
    return (int(match.group(2), 16), int(match.group(1))) if match else (0, 0)


def number(text):
    """A rational ("28/10") or decimal text as a number."""
    return float(Fraction(text)) if "/" in text else float(text)


def close(a, b, tolerance=1e-6):
    return abs(a - b) <= tolerance * max(1.0, abs(b))


def items(value):
    return value.split("\x1f")


def gps(text):
    """ "40,26.76667N" as signed decimal degrees."""
    match = re.fullmatch(r"(\d+),(\d+(?:\.\d+)?)([NSEW])", text)
    degrees = int(match.group(1)) + float(match.group(2)) / 60
    return -degrees if match.group(3) in "SW" else degrees


# The fields of the XMP flash structure from the bits of the EXIF Flash value.
FLASH_FIELDS = {
    "Fired": lambda f: bool(f & 1),
    "Return": lambda f: (f >> 1) & 3,
    "Mode": lambda f: (f >> 3) & 3,
    "Function": lambda f: bool(f & 32),
    "RedEyeMode": lambda f: bool(f & 64),
}


def flash_field(ours, field, tags):
    """Our text of a flash field against EXIF's bits, or else XMP's structure."""
    bits, structure = tags
    expected = FLASH_FIELDS[field](bits) if bits is not None else structure[field]
    return ours == str(expected)

# Our key -> (exiftool tags it is read against, comparison of our value with them).
CORE = {
    "tiff:Make": (["IFD0:Make"], lambda ours, t: ours == t[0]),
    "tiff:Model": (["IFD0:Model"], lambda ours, t: ours == t[0]),
    "tiff:Orientation": (["IFD0:Orientation"], lambda ours, t: int(ours) == t[0]),
    "tiff:XResolution": (["IFD0:XResolution"], lambda ours, t: close(number(ours), t[0])),
    "tiff:ResolutionUnit": (["IFD0:ResolutionUnit"], lambda ours, t: int(ours) == t[0]),
    "tiff:ImageWidth": (["IFD0:ImageWidth"], lambda ours, t: int(ours) == t[0]),
    "tiff:ImageLength": (["IFD0:ImageHeight"], lambda ours, t: int(ours) == t[0]),
    "tiff:BitsPerSample": (["IFD0:BitsPerSample"],
                           lambda ours, t: items(ours) == str(t[0]).split()),
    "tiff:SamplesPerPixel": (["IFD0:SamplesPerPixel"], lambda ours, t: int(ours) == t[0]),
    "xmp:CreatorTool": (["IFD0:Software"], lambda ours, t: ours == t[0]),
    "exif:ExposureTime": (["ExifIFD:ExposureTime"], lambda ours, t: close(number(ours), t[0])),
    "exif:FNumber": (["ExifIFD:FNumber"], lambda ours, t: close(number(ours), t[0])),
    "exif:FocalLength": (["ExifIFD:FocalLength"], lambda ours, t: close(number(ours), t[0])),
    "exif:ISOSpeedRatings": (["ExifIFD:ISO"], lambda ours, t: int(ours) == t[0]),
    "exif:ExifVersion": (["ExifIFD:ExifVersion"], lambda ours, t: ours == str(t[0])),
    "exif:ColorSpace": (["ExifIFD:ColorSpace"], lambda ours, t: int(ours) == t[0]),
    "exif:UserComment": (["ExifIFD:UserComment"], lambda ours, t: ours == t[0]),
    "exif:ImageUniqueID": (["ExifIFD:ImageUniqueID"], lambda ours, t: ours == t[0]),
    "exif:DateTimeOriginal": (
        ["ExifIFD:DateTimeOriginal", "ExifIFD:SubSecTimeOriginal"],
        lambda ours, t: ours == t[0].replace(":", "-", 2).replace(" ", "T") +
        ("." + str(t[1]) if t[1] is not None else "")),
    "exif:DateTimeDigitized": (
        ["ExifIFD:CreateDate"],
        lambda ours, t: ours == t[0].replace(":", "-", 2).replace(" ", "T")),
    "exif:InteroperabilityIndex": (["InteropIFD:InteropIndex"], lambda ours, t: ours == t[0]),
    "exif:GPSVersionID": (["GPS:GPSVersionID"], lambda ours, t: ours == t[0].replace(" ", ".")),
    "exif:GPSLatitude": (["GPS:GPSLatitude", "GPS:GPSLatitudeRef"],
                         lambda ours, t: close(gps(ours), t[0] * (-1 if t[1] == "S" else 1),
                                               1e-5)),
    "exif:GPSLongitude": (["GPS:GPSLongitude", "GPS:GPSLongitudeRef"],
                          lambda ours, t: close(gps(ours), t[0] * (-1 if t[1] == "W" else 1),
                                                1e-5)),
    "exif:GPSAltitude": (["GPS:GPSAltitude"], lambda ours, t: close(number(ours), t[0])),
    "exif:GPSTimeStamp": (["GPS:GPSDateStamp", "GPS:GPSTimeStamp"],
                          lambda ours, t: ours == t[0].replace(":", "-") + "T" + t[1]),
    "photoshop:City": (["XMP-photoshop:City", "IPTC:City"],
                       lambda ours, t: ours == (t[0] if t[0] is not None else t[1])),
    "photoshop:Headline": (["XMP-photoshop:Headline"], lambda ours, t: ours == t[0]),
    "photoshop:Country": (["IPTC:Country-PrimaryLocationName"], lambda ours, t: ours == t[0]),
    "dc:title": (["XMP-dc:Title"], lambda ours, t: ours == t[0]),
    "dc:creator": (["XMP-dc:Creator"], lambda ours, t: items(ours) == t[0]),
    "dc:subject": (["XMP-dc:Subject", "IPTC:Keywords"],
                   lambda ours, t: items(ours) == (t[0] if t[0] is not None else t[1][:1])),
    "xmp:Rating": (["XMP-xmp:Rating"], lambda ours, t: int(ours) == t[0]),
}
for field in FLASH_FIELDS:
    CORE["exif:Flash/exif:" + field] = (
        ["ExifIFD:Flash", "XMP-exif:Flash"],
        lambda ours, t, field=field: flash_field(ours, field, t))

# Reviewed places where the parser reads differently from exiftool on purpose.
DIVERGENCES = {
    "dc:subject": "IPTC keywords alone: the first dataset of a repeated tag wins (exiftool "
                  "lists every keyword); with XMP present its array is taken whole",
    "xmpMM:History": "an array of structures is left out of the flat map (exiftool: a list of "
                     "structures)",
    "dc:title": "a language alternative keeps its x-default item only (exiftool adds Title-de)",
    "rational texts": "rationals stay as fractions (\"14/5\"), compared by value",
    "tiff/exif precedence": "XMP never overrides a key the TIFF or EXIF data set",
}


def check_file(dump, path, report):
    tags = exiftool_json(path)
    keys = dump["keys"]
    failures = []
    checked = []
    for key, (names, compare) in CORE.items():
        values = [tags.get(name) for name in names]
        if values[0] is None and len(values) == 1:
            continue
        if all(v is None for v in values):
            continue
        if key not in keys:
            failures.append("%s missing (exiftool %s)" % (key, values))
            continue
        try:
            ok = compare(keys[key], values)
        except (ValueError, TypeError, AttributeError, IndexError) as error:
            ok = False
            values.append(str(error))
        (checked if ok else failures).append(key if ok else "%s: ours %r, exiftool %r" % (
            key, keys[key], values))
    for key in keys:
        if key not in CORE:
            report["reported"].add(key)
    if "xmpMM:History" in tags and any(k.startswith("xmpMM:History") for k in keys):
        failures.append("xmpMM:History flattened")

    # Bytes: the ICC profile, the thumbnail and the maker note.
    icc = exiftool_bytes(path, "ICC_Profile")
    if dump["icc"]["length"] != len(icc) or (
            icc and hashlib.sha256(icc).hexdigest() != dump["icc"]["sha256"]):
        failures.append("ICC profile: ours %d bytes, exiftool %d" % (dump["icc"]["length"], len(icc)))
    elif icc:
        report["bytes"].append("%s ICC %d bytes" % (os.path.basename(path), len(icc)))
    thumbnail = exiftool_bytes(path, "ThumbnailImage")
    if thumbnail:
        with open(path, "rb") as f:
            data = f.read()
        start = int(keys.get("exif:ThumbnailOffset", "0"))
        length = int(keys.get("exif:ThumbnailLength", "0"))
        if data[start:start + length] != thumbnail:
            failures.append("thumbnail bytes differ at %d+%d" % (start, length))
        else:
            report["bytes"].append("%s thumbnail %d bytes" % (os.path.basename(path), length))
    offset, length = makernote_offset(path)
    if (offset, length) != (dump["makernote"]["offset"], dump["makernote"]["length"]):
        failures.append("maker note: ours %s, exiftool %s" % (dump["makernote"], (offset, length)))
    elif length:
        report["bytes"].append("%s maker note %d bytes at %d" % (os.path.basename(path), length,
                                                               offset))
    return checked, failures


# Generated files and what the parse must give for them; byte-built ones by code.
DECORATED = ["gradient-MSB.tif", "gradient-LSB.tif", "plasma-MSB.tif", "plasma-LSB.tif",
             "gradient.jpg", "plasma.jpg", "canon.jpg"]
BYTE_BUILT = {"loop.tif": 3, "deep.tif": 3, "olympus.orf": 0, "variant.rw2": 0, "canon.crw": 0,
              "minolta.mrw": 0, "short.mrw": 7, "fuji.raf": 0}


def main():
    dump_tool, folder = sys.argv[1], sys.argv[2]
    paths = [os.path.join(folder, name) for name in DECORATED + list(BYTE_BUILT)]
    dumps = json.loads(subprocess.run([dump_tool, *paths], check=True,
                                      stdout=subprocess.PIPE).stdout)
    report = {"reported": set(), "bytes": []}
    failed = False
    core = set()
    for dump, path in zip(dumps, paths):
        name = os.path.basename(path)
        if name in BYTE_BUILT:
            ok = dump["code"] == BYTE_BUILT[name]
            print("%-18s code %d%s" % (name, dump["code"], "" if ok else "  FAILED (expected %d)"
                                       % BYTE_BUILT[name]))
            failed |= not ok
            continue
        checked, failures = check_file(dump, path, report)
        core.update(checked)
        order = ""
        if name.endswith(".tif"):
            with open(path, "rb") as f:
                order = " (%s)" % f.read(2).decode()
        print("%-18s code %d%s, %d core keys agree%s" % (name, dump["code"], order, len(checked),
                                                        "" if not failures else ", FAILED:"))
        for failure in failures:
            print("    " + failure)
        failed |= bool(failures) or dump["code"] != 0
    print("\n%d decorated files, both byte orders; core keys compared: %s" % (
        len(DECORATED), ", ".join(sorted(core))))
    print("bytes equal: " + "; ".join(report["bytes"]))
    print("keys reported, not asserted: " + ", ".join(sorted(report["reported"])))
    print("reviewed divergences:")
    for key, reason in DIVERGENCES.items():
        print("    %s: %s" % (key, reason))
    print("RESULT: " + ("FAILED" if failed else "passed"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
