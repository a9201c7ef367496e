#!/usr/bin/env python3
"""Writes the metadata parser's fixtures into a folder of the build tree.

Images come from ImageMagick (gradient:, plasma: with a fixed seed) as TIFF in
both byte orders and from cjpeg as JPEG; exiftool decorates them with EXIF, GPS,
IPTC, XMP, an interoperability index, colour spaces, thumbnails, a maker note and
ICC profiles made here with PIL's ImageCms (one grown past 64 KB, so that a JPEG
carries it in several APP2 chunks). A few containers are built byte by byte.

Usage: make_fixtures.py OUTPUT_FOLDER
"""
import io
import os
import shutil
import struct
import subprocess
import sys

from PIL import ImageCms


def run(*args, stdout=None):
    subprocess.run(args, check=True, stdout=stdout)


def exiftool(path, *args):
    run("exiftool", "-q", "-q", "-overwrite_original", *args, path)


def icc_profile(name):
    return ImageCms.ImageCmsProfile(ImageCms.createProfile(name)).tobytes()


def grown_profile(profile, extra):
    """The profile with a private tag of `extra` bytes added to its tag table."""
    count = struct.unpack(">I", profile[128:132])[0]
    table = profile[132:132 + 12 * count]
    body = profile[132 + 12 * count:]
    shifted = b"".join(
        struct.pack(">4sII", table[i:i + 4], struct.unpack(">I", table[i + 4:i + 8])[0] + 12,
                    struct.unpack(">I", table[i + 8:i + 12])[0])
        for i in range(0, len(table), 12))
    data_offset = 132 + 12 * (count + 1) + len(body)
    data_offset += (4 - data_offset % 4) % 4
    pad = data_offset - (132 + 12 * (count + 1) + len(body))
    tag = b"zzzz" + b"\0" * 4 + bytes(i % 251 for i in range(extra - 8))
    new = (profile[:128] + struct.pack(">I", count + 1) + shifted +
           struct.pack(">4sII", b"kavt", data_offset, len(tag)) + body + b"\0" * pad + tag)
    return struct.pack(">I", len(new)) + new[4:]


EXIF = [
    "-Make=Acme", "-Model=A1 Mark II", "-Orientation#=6", "-XResolution=72", "-YResolution=72",
    "-ResolutionUnit=inches", "-Software=fixtures", "-Artist=Jane Doe",
    "-DateTimeOriginal=2010:05:06 07:08:09", "-SubSecTimeOriginal=25",
    "-CreateDate=2010:05:06 07:08:10", "-ExposureTime=1/125", "-FNumber=2.8", "-ISO=100",
    "-Flash#=25", "-FocalLength=35", "-ExposureBiasValue=-0.7", "-ExifVersion=0230",
    "-UserComment=Hello there", "-ImageUniqueID=0123456789abcdef",
]
GPS = [
    "-GPSVersionID=2.2.0.0", "-GPSLatitude=40.446111", "-GPSLatitudeRef=N",
    "-GPSLongitude=73.983333", "-GPSLongitudeRef=W", "-GPSAltitude=123.5", "-GPSAltitudeRef#=0",
    "-GPSTimeStamp=14:05:30", "-GPSDateStamp=2010:05:06",
]
IPTC = ["-IPTC:City=Paris", "-IPTC:ObjectName=Object", "-IPTC:Keywords=alpha",
        "-IPTC:Keywords=beta", "-IPTC:Country-PrimaryLocationName=France"]
XMP = [
    "-XMP-dc:Subject=alpha", "-XMP-dc:Subject=beta", "-XMP-dc:Title=Title",
    "-XMP-dc:Title-de=Titel", "-XMP-photoshop:Headline=Headline", "-XMP-photoshop:City=Paris",
    "-XMP-dc:Creator=Jane Doe", "-XMP-xmp:Rating=3",
    "-XMP-xmpMM:History+={Action=created,When=2010:05:06 07:08:09}",
    "-XMP-xmpMM:History+={Action=saved,When=2010:05:07 07:08:09}",
]


def magick_tiff(path, source, endian):
    run("convert", "-size", "64x48", "-seed", "7", source, "-define",
        "tiff:endian=" + endian.lower(), "-compress", "none", "tiff:" + path)
    with open(path, "rb") as tiff:
        if tiff.read(2) != (b"MM" if endian == "MSB" else b"II"):
            sys.exit("ImageMagick wrote %s in the wrong byte order" % path)


def cjpeg(path, source, size="64x48"):
    ppm = subprocess.run(["convert", "-size", size, "-seed", "7", source, "ppm:-"], check=True,
                         stdout=subprocess.PIPE).stdout
    with open(path, "wb") as out:
        subprocess.run(["cjpeg", "-quality", "90"], input=ppm, check=True, stdout=out)


def le(fmt, *values):
    return struct.pack("<" + fmt, *values)


def tiff_with_directories(big, directories):
    """A TIFF whose directories (lists of (tag, type, count, value)) follow each
    other; a value is an int (inline) or bytes (placed after the directory)."""
    o = ">" if big else "<"
    out = bytearray((b"MM" if big else b"II") + struct.pack(o + "HI", 42, 8))
    for index, entries in enumerate(directories):
        at = len(out)
        values = bytearray()
        values_at = at + 2 + 12 * len(entries) + 4
        body = struct.pack(o + "H", len(entries))
        for tag, kind, count, value in entries:
            if isinstance(value, bytes) and len(value) > 4:
                body += struct.pack(o + "HHII", tag, kind, count, values_at + len(values))
                values += value + (b"\0" if len(value) % 2 else b"")
            elif isinstance(value, bytes):
                body += struct.pack(o + "HHI", tag, kind, count) + value.ljust(4, b"\0")
            else:
                body += struct.pack(o + "HHII", tag, kind, count, value)
        next_at = values_at + len(values) if index + 1 < len(directories) else 0
        out += body + struct.pack(o + "I", next_at) + values
    return bytes(out)


def byte_built(folder):
    """Containers built byte by byte, for the dump tool and as fuzzing seeds."""
    files = {}
    # A chain whose second directory points back at the first.
    loop = bytearray(tiff_with_directories(False, [[(271, 2, 5, b"Acme\0")], [(272, 2, 3, b"A1\0")]]))
    second = struct.unpack("<I", loop[8 + 2 + 12:8 + 2 + 12 + 4])[0]
    loop[second + 2 + 12:second + 2 + 12 + 4] = le("I", 8)
    files["loop.tif"] = bytes(loop)
    # EXIF pointers, each to the next, 200 deep.
    deep = bytearray(b"II*\0" + le("I", 8))
    for i in range(200):
        at = len(deep)
        deep += le("H", 1) + le("HHII", 34665, 4, 1, at + 18) + le("I", 0)
    deep += le("H", 1) + le("HHII", 33434, 5, 1, len(deep) + 18) + le("I", 0) + le("II", 1, 125)
    files["deep.tif"] = bytes(deep)
    # The same directory under the Olympus and the Panasonic magic.
    plain = tiff_with_directories(False, [[(270, 2, 5, b"desc\0"), (271, 2, 5, b"Acme\0")]])
    files["olympus.orf"] = b"IIRO" + plain[4:]
    files["variant.rw2"] = b"IIU\0" + plain[4:]
    # A Canon CIFF heap: make and model, then an empty sub-heap.
    names = b"Canon\0EOS 10D\0"
    sub = le("H", 0) + le("I", 0)
    heap_data = names + sub
    directory = le("H", 2) + le("HII", 2058, len(names), 0) + le("HII", 0x300A, len(sub), len(names))
    heap = heap_data + directory + le("I", len(heap_data))
    files["canon.crw"] = b"II" + le("I", 14) + b"HEAPCCDR" + heap
    # A Minolta MRW with the quantisation-table marker at 1000.
    mrw = bytearray(b"\0MRM" + b"\0" * 998)
    mrw[16:20] = b"1.00"
    mrw[1000:1002] = b"\xFF\xDB"
    files["minolta.mrw"] = bytes(mrw)
    files["short.mrw"] = b"\0MRM" + b"\0" * 16
    # A Fuji RAF: an embedded JPEG and a big-endian raw-data block.
    raw = tiff_with_directories(True, [[(272, 2, 5, b"X-T1\0"), (61441, 3, 1, struct.pack(">H", 4896))]])
    jpeg = open(os.path.join(folder, "gradient.jpg"), "rb").read()
    header = bytearray(b"FUJIFILMCCD-RAW 0201FF383501".ljust(84, b"\0"))
    header += struct.pack(">II", 108, len(jpeg)) + b"\0" * 8 + struct.pack(">II", 108 + len(jpeg), len(raw))
    files["fuji.raf"] = bytes(header) + jpeg + raw
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


def main():
    folder = sys.argv[1]
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    path = lambda name: os.path.join(folder, name)
    srgb = path("srgb.icc")
    with open(srgb, "wb") as out:
        out.write(icc_profile("sRGB"))
    large = path("large.icc")
    with open(large, "wb") as out:
        out.write(grown_profile(icc_profile("sRGB"), 70000))
    makernote = path("makernote.bin")
    with open(makernote, "wb") as out:
        out.write(le("H", 1) + le("HHII", 1, 3, 1, 7) + le("I", 0))

    for endian in ("MSB", "LSB"):
        full = path("gradient-%s.tif" % endian)
        magick_tiff(full, "gradient:red-blue", endian)
        exiftool(full, *EXIF, *GPS, *IPTC, *XMP, "-InteropIndex=R98", "-ColorSpace#=1",
                 "-ICC_Profile<=" + srgb)
        plasma = path("plasma-%s.tif" % endian)
        magick_tiff(plasma, "plasma:", endian)
        exiftool(plasma, "-Make=Acme", "-ExposureTime=1/60", "-ColorSpace#=2",
                 "-InteropIndex=R03", "-XMP-dc:Title=Plasma")

    thumbnail = path("thumbnail.jpg")
    cjpeg(thumbnail, "gradient:green-yellow", "16x12")
    full = path("gradient.jpg")
    cjpeg(full, "gradient:red-blue")
    exiftool(full, *EXIF, *GPS, *IPTC, *XMP, "-InteropIndex=R98", "-ColorSpace#=1",
             "-ThumbnailImage<=" + thumbnail, "-ICC_Profile<=" + large)
    canon = path("canon.jpg")
    cjpeg(canon, "gradient:white-black")
    exiftool(canon, "-Make=Canon", "-Model=Canon EOS 5D", "-ExposureTime=1/30",
             "-MakerNoteCanon<=" + makernote)
    iptc_only = path("plasma.jpg")
    cjpeg(iptc_only, "plasma:")
    exiftool(iptc_only, "-IPTC:Keywords=first", "-IPTC:Keywords=second", "-IPTC:City=Lyon",
             "-Make=Acme", "-ColorSpace#=65535")
    byte_built(folder)
    for helper in (large, makernote, thumbnail):
        os.remove(helper)


if __name__ == "__main__":
    main()
