#!/usr/bin/env python3
"""Writes the TIFF loader's fixtures and their expected pixels.

Pictures come from ImageMagick (plasma: with a fixed seed, an alpha gradient
from half to full opacity); the files are written by ImageMagick (compression,
depth, float samples, alpha kinds, tiles, planes, byte order, rows per strip,
greyscale, palette, CMYK and Lab), changed by tiffcp (YCbCr JPEG, tiles,
separate planes, LZW with predictor, BigTIFF), tiffset and exiftool (the eight
orientations). Every file is checked with tiffinfo to be what its name says.

The expected pixels, raw and packed row by row, lie beside each file as
NAME.expected, in the sample layout the loader delivers (multi-byte samples low
byte first):
  lossless files     ImageMagick's decoding of the file (rgb:- or rgba:- at the
                     file's depth; floats as floats)
  JPEG in TIFF       tiff2rgba's decoding, through ImageMagick to rgb:-
  orientations       convert -auto-orient of the file

Usage: make_tiff_fixtures.py OUTPUT_FOLDER
"""
import os
import shutil
import struct
import subprocess
import sys

from PIL import ImageCms

WIDTH, HEIGHT = 45, 29
FLOAT = ["-define", "quantum:format=floating-point"]


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def output(*args):
    return subprocess.run(args, check=True, stdout=subprocess.PIPE).stdout


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


class Folder:
    def __init__(self, path):
        self.path = path

    def __call__(self, name):
        return os.path.join(self.path, name)

    def expect(self, name, data):
        write(self(name + ".expected"), data)

    def magick_oracle(self, name, depth, alpha, float_samples=False, extra=()):
        """ImageMagick's pixels of NAME.tif at `depth`, low byte first."""
        options = (FLOAT if float_samples else []) + list(extra)
        self.expect(name, output("convert", self(name + ".tif"), *options, "-depth", str(depth),
                                 "-endian", "LSB", "rgba:-" if alpha else "rgb:-"))

    def rgba_oracle(self, name):
        """tiff2rgba's 8-bit RGB pixels of NAME.tif."""
        rgba = self(name + ".rgba.tif")
        run("tiff2rgba", "-c", "none", self(name + ".tif"), rgba)
        self.expect(name, output("convert", rgba, "-alpha", "off", "-depth", "8", "rgb:-"))
        os.remove(rgba)


def info(path):
    return output("tiffinfo", path).decode("latin-1")


def check(path, *texts):
    described = info(path)
    for text in texts:
        assert text in described, (path, text, described)


def patch_shorts(source, target, tag, value):
    """Copies a little-endian TIFF, setting every value of SHORT tag `tag` of
    its first directory to `value`."""
    data = bytearray(open(source, "rb").read())
    assert data[:4] == b"II*\0"
    ifd = struct.unpack_from("<I", data, 4)[0]
    for i in range(struct.unpack_from("<H", data, ifd)[0]):
        entry = ifd + 2 + 12 * i
        number, kind, count = struct.unpack_from("<HHI", data, entry)
        if number == tag:
            assert kind == 3, (source, tag, kind)
            at = entry + 8 if count <= 2 else struct.unpack_from("<I", data, entry + 8)[0]
            for j in range(count):
                struct.pack_into("<H", data, at + 2 * j, value)
            write(target, bytes(data))
            return
    raise AssertionError("no tag %d in %s" % (tag, source))


def make_sources(f):
    run("convert", "-size", "%dx%d" % (WIDTH, HEIGHT), "-seed", "7", "plasma:fractal",
        "-depth", "16", f("source.png"))
    run("convert", "-size", "%dx%d" % (HEIGHT, WIDTH), "gradient:gray(50%)-white", "-rotate",
        "90", f("alpha.png"))
    run("convert", f("source.png"), f("alpha.png"), "-compose", "CopyOpacity", "-composite",
        "-alpha", "on", "-depth", "16", f("source-alpha.png"))
    # Tall images for the strip edge cases and a wide one for tile edges.
    run("convert", "-size", "37x1001", "-seed", "3", "plasma:fractal", "-depth", "16",
        f("tall.png"))
    run("convert", "-size", "300x200", "-seed", "4", "plasma:fractal", "-depth", "16",
        f("wide.png"))
    write(f("srgb.icc"), ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes())


def magick(f, name, source, *options):
    run("convert", f(source), *options, f(name + ".tif"))


def make_lossless(f):
    """Strips, planes and tiles that ImageMagick writes and reads back."""
    for compression, tag in (("none", "None"), ("lzw", "LZW"), ("zip", "AdobeDeflate"),
                             ("rle", "PackBits")):
        name = "rgb8-" + compression
        magick(f, name, "source.png", "-depth", "8", "-compress", compression)
        check(f(name + ".tif"), "Compression Scheme: " + tag, "Bits/Sample: 8")
        f.magick_oracle(name, 8, False)
    for compression in ("none", "lzw", "zip"):
        name = "rgb16-" + compression
        magick(f, name, "source.png", "-depth", "16", "-compress", compression)
        check(f(name + ".tif"), "Bits/Sample: 16")
        f.magick_oracle(name, 16, False)
    magick(f, "rgb16-msb", "source.png", "-depth", "16", "-define", "tiff:endian=msb")
    check(f("rgb16-msb.tif"), "Bits/Sample: 16")
    assert open(f("rgb16-msb.tif"), "rb").read(2) == b"MM"
    f.magick_oracle("rgb16-msb", 16, False)
    magick(f, "rgb32-none", "source.png", "-depth", "32", "-compress", "none")
    check(f("rgb32-none.tif"), "Bits/Sample: 32", "Compression Scheme: None")
    f.magick_oracle("rgb32-none", 32, False)
    for depth in (16, 32):
        name = "rgb%df-zip" % depth
        magick(f, name, "source.png", *FLOAT, "-depth", str(depth), "-compress", "zip")
        check(f(name + ".tif"), "Sample Format: IEEE floating point", "Bits/Sample: %d" % depth)
        f.magick_oracle(name, depth, False, float_samples=True)
        name = "rgba%df-assoc" % depth
        magick(f, name, "source-alpha.png", *FLOAT, "-depth", str(depth), "-define",
               "tiff:alpha=associated")
        check(f(name + ".tif"), "assoc-alpha", "IEEE floating point")
        f.magick_oracle(name, depth, True, float_samples=True)

    for depth in (8, 16):
        for kind in ("associated", "unassociated"):
            name = "rgba%d-%s" % (depth, "unassoc" if kind == "unassociated" else "assoc")
            magick(f, name, "source-alpha.png", "-depth", str(depth), "-define",
                   "tiff:alpha=" + kind)
            check(f(name + ".tif"), "unassoc-alpha" if kind == "unassociated" else "<assoc-alpha")
            f.magick_oracle(name, depth, True)
    magick(f, "rgba32-assoc", "source-alpha.png", "-depth", "32", "-define",
           "tiff:alpha=associated")
    f.magick_oracle("rgba32-assoc", 32, True)

    # ExtraSamples 0 with four samples: read as associated alpha, as the
    # associated file's pixels.
    data = bytearray(open(f("rgba8-assoc.tif"), "rb").read())
    run("tiffset", "-s", "338", "1", "0", f("rgba8-assoc.tif"))
    patched = open(f("rgba8-assoc.tif"), "rb").read()
    write(f("rgba8-unspecified.tif"), patched)
    write(f("rgba8-assoc.tif"), bytes(data))
    check(f("rgba8-unspecified.tif"), "Extra Samples: 1<unspecified>")
    shutil.copy(f("rgba8-assoc.expected"), f("rgba8-unspecified.expected"))

    # Planes, with the last band one row high (1001 rows, 8 rows per strip).
    for depth in (8, 16):
        name = "planar-rgb%d" % depth
        magick(f, name, "tall.png", "-depth", str(depth), "-interlace", "plane", "-define",
               "tiff:rows-per-strip=8")
        check(f(name + ".tif"), "separate image planes", "Rows/Strip: 8")
        f.magick_oracle(name, depth, False)
    # ImageMagick writes planes of associated alpha without premultiplying:
    # tiffcp splits the contiguous file's samples into planes instead.
    subprocess.run(["tiffcp", "-p", "separate", "-r", "4", f("rgba8-assoc.tif"),
                    f("planar-rgba8-assoc.tif")], check=True)
    check(f("planar-rgba8-assoc.tif"), "separate image planes", "<assoc-alpha")
    shutil.copy(f("rgba8-assoc.expected"), f("planar-rgba8-assoc.expected"))

    # One and eight rows per strip over 1001 rows.
    for rows in (1, 8):
        name = "tall-rows%d" % rows
        magick(f, name, "tall.png", "-depth", "8", "-compress", "lzw", "-define",
               "tiff:rows-per-strip=%d" % rows)
        check(f(name + ".tif"), "Rows/Strip: %d" % rows)
        f.magick_oracle(name, 8, False)

    # Tiles with partial tiles at the right and bottom edges.
    for name, source, options, alpha, depth, fl in (
            ("tiled-rgb8", "source.png", ["-depth", "8", "-compress", "lzw"], False, 8, False),
            ("tiled-rgb16", "source.png", ["-depth", "16", "-compress", "zip"], False, 16, False),
            ("tiled-rgb32f", "source.png", FLOAT + ["-depth", "32"], False, 32, True),
            ("tiled-rgba8-assoc", "source-alpha.png",
             ["-depth", "8", "-define", "tiff:alpha=associated"], True, 8, False),
            ("tiled-rgba16-unassoc", "source-alpha.png",
             ["-depth", "16", "-define", "tiff:alpha=unassociated"], True, 16, False)):
        magick(f, name, source, *options, "-define", "tiff:tile-geometry=16x16")
        check(f(name + ".tif"), "Tile Width: 16 Tile Length: 16")
        f.magick_oracle(name, depth, alpha, float_samples=fl)
    magick(f, "tiled-300x200", "wide.png", "-depth", "8", "-define",
           "tiff:tile-geometry=256x256")
    check(f("tiled-300x200.tif"), "Tile Width: 256 Tile Length: 256")
    f.magick_oracle("tiled-300x200", 8, False)


def make_tiffcp(f):
    """Layouts tiffcp writes from the plain 8-bit file."""
    plain = f("rgb8-none.tif")
    for name, options, texts in (
            ("cp-tiled", ["-t", "-w", "16", "-l", "16"], ["Tile Width: 16"]),
            ("cp-separate", ["-p", "separate"], ["separate image planes"]),
            ("cp-lzw2", ["-c", "lzw:2"], ["LZW", "Predictor: horizontal differencing"]),
            ("cp-bigtiff", ["-8"], [])):
        subprocess.run(["tiffcp", *options, plain, f(name + ".tif")], check=True)
        check(f(name + ".tif"), *texts)
        shutil.copy(f("rgb8-none.expected"), f(name + ".expected"))
    assert open(f("cp-bigtiff.tif"), "rb").read(4) == b"II\x2b\x00"
    for name, options in (("jpeg-ycbcr", ["-c", "jpeg", "-r", "16"]),
                          ("jpeg-ycbcr-tiled", ["-c", "jpeg", "-t", "-w", "16", "-l", "16"])):
        subprocess.run(["tiffcp", *options, plain, f(name + ".tif")], check=True)
        check(f(name + ".tif"), "JPEG", "YCbCr")
        f.rgba_oracle(name)
    # The same in separate planes, which libtiff's JPEG codec cannot turn into RGB.
    subprocess.run(["tiffcp", "-p", "separate", "-c", "jpeg", "-r", "16", plain,
                    f("jpeg-ycbcr-separate.tif")], check=True)
    check(f("jpeg-ycbcr-separate.tif"), "JPEG", "YCbCr", "separate image planes")
    # Two directories: the loader reads the first.
    subprocess.run(["tiffcp", plain, f("rgb16-none.tif"), f("two-directories.tif")], check=True)
    shutil.copy(f("rgb8-none.expected"), f("two-directories.expected"))


def make_orientations(f):
    """The eight orientations in strips and in tiles."""
    for layout, options in (("strips", []), ("tiles", ["-define", "tiff:tile-geometry=16x16"])):
        for orientation in range(1, 9):
            name = "orientation-%s-%d" % (layout, orientation)
            magick(f, name, "source.png", "-depth", "8", *options)
            run("exiftool", "-q", "-n", "-overwrite_original",
                "-Orientation=%d" % orientation, f(name + ".tif"))
            assert output("exiftool", "-n", "-s3", "-Orientation",
                          f(name + ".tif")).strip() == str(orientation).encode()
            f.expect(name, output("convert", f(name + ".tif"), "-auto-orient", "-depth", "8",
                                  "rgb:-"))


    # Values outside 1 to 8 (no tool writes them): the stored image.
    for orientation in (0, 9):
        name = "orientation-strips-%d" % orientation
        patch_shorts(f("orientation-strips-1.tif"), f(name + ".tif"), 274, orientation)
        shutil.copy(f("orientation-strips-1.expected"), f(name + ".expected"))


def make_unparsed_metadata(f):
    """A BigTIFF with a profile and orientation 6: the metadata parser reads
    classic TIFF only, so both must come from the directory itself."""
    run("convert", f("source.png"), "-depth", "8", "-profile", f("srgb.icc"),
        f("profile-classic.tif"))
    run("exiftool", "-q", "-n", "-overwrite_original", "-Orientation=6",
        f("profile-classic.tif"))
    subprocess.run(["tiffcp", "-8", f("profile-classic.tif"), f("profile-bigtiff.tif")],
                   check=True)
    check(f("profile-bigtiff.tif"), "ICC Profile", "row 0 rhs")
    write(f("profile-bigtiff.icc"),
          output("exiftool", "-b", "-ICC_Profile", f("profile-classic.tif")))
    f.expect("profile-bigtiff",
             output("convert", f("profile-classic.tif"), "-auto-orient", "-depth", "8", "rgb:-"))


def make_refused(f):
    """Files that Init or GetImageSource refuses."""
    magick(f, "grey", "source.png", "-type", "Grayscale", "-depth", "8")
    check(f("grey.tif"), "min-is-black")
    magick(f, "palette", "source.png", "-type", "Palette", "-depth", "8")
    check(f("palette.tif"), "palette color")
    magick(f, "bilevel", "source.png", "-type", "Bilevel")
    check(f("bilevel.tif"), "Bits/Sample: 1")
    magick(f, "cmyk", "source.png", "-colorspace", "CMYK", "-depth", "8")
    check(f("cmyk.tif"), "separated")
    magick(f, "lab", "source.png", "-colorspace", "Lab", "-depth", "8")
    check(f("lab.tif"), "CIE L*a*b*")
    magick(f, "float64", "source.png", *FLOAT, "-depth", "64")
    check(f("float64.tif"), "Bits/Sample: 64", "IEEE floating point")
    # SampleFormat 2 (signed) and 4 (undefined, read as unsigned).
    for name, value, text in (("signed16", 2, "signed integer"), ("undefined16", 4, "void")):
        magick(f, name + "-source", "source.png", "-depth", "16", "-compress", "none",
               "-define", "quantum:format=unsigned")
        patch_shorts(f(name + "-source.tif"), f(name + ".tif"), 339, value)
        check(f(name + ".tif"), "Sample Format: " + text)
    f.magick_oracle("undefined16-source", 16, False)
    os.rename(f("undefined16-source.expected"), f("undefined16.expected"))
    patch_shorts(f("rgb8-none.tif"), f("ojpeg.tif"), 259, 6)
    check(f("ojpeg.tif"), "Old-style JPEG")
    # Three samples of which one is declared extra, unspecified.
    shutil.copy(f("rgb8-none.tif"), f("rgb-extra-unspecified.tif"))
    run("tiffset", "-s", "338", "1", "0", f("rgb-extra-unspecified.tif"))
    check(f("rgb-extra-unspecified.tif"), "Extra Samples: 1<unspecified>")


def make_other_formats(f):
    """A PNG file named as a TIFF, and a JPEG, for the loader factory."""
    run("convert", f("source.png"), "-depth", "8", "png:" + f("photo.tif"))
    assert open(f("photo.tif"), "rb").read(4) == b"\x89PNG"
    f.magick_oracle("photo", 8, False)
    run("convert", f("source.png"), "-depth", "8", f("photo.jpg"))


def main():
    folder = Folder(sys.argv[1])
    shutil.rmtree(folder.path, ignore_errors=True)
    os.makedirs(folder.path)
    make_sources(folder)
    make_lossless(folder)
    make_tiffcp(folder)
    make_orientations(folder)
    make_unparsed_metadata(folder)
    make_refused(folder)
    make_other_formats(folder)


if __name__ == "__main__":
    main()
