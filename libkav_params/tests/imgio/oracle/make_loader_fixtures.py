#!/usr/bin/env python3
"""Writes the JPEG and PNG loaders' fixtures and their expected pixels.

Pictures come from ImageMagick (plasma: with a fixed seed); JPEG files are made
by cjpeg (baseline, progressive, greyscale, restart intervals, three samplings,
Adobe-marked RGB, embedded profiles) and ImageMagick (CMYK), decorated with the
eight EXIF orientations by exiftool; PNG files by ImageMagick in every valid
pairing of colour type and bit depth, plain and Adam7, with transparency chunks.
Every file is checked to be what its name says before it is used.

The expected pixels, raw and packed row by row, lie beside each file:
  NAME.djpeg   djpeg -dct float -nosmooth (the loader's decoding settings)
  NAME.magick  ImageMagick's decoding (RGB, RGBA or grey; 16-bit samples low
               byte first)
  NAME.pil     PIL's decoding as RGB or RGBA (8-bit PNG files)
  orientation-N.expected  the djpeg pixels turned as orientation N asks, by
               PIL's Image.transpose

Usage: make_loader_fixtures.py OUTPUT_FOLDER
"""
import os
import shutil
import struct
import subprocess
import sys

from PIL import Image, ImageCms

WIDTH, HEIGHT = 45, 29


def run(*args, stdout=None):
    subprocess.run(args, check=True, stdout=stdout)


def output(*args):
    return subprocess.run(args, check=True, stdout=subprocess.PIPE).stdout


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


def pnm_pixels(data):
    """The samples of a binary PGM or PPM (maxval 255)."""
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    assert fields[0] in (b"P5", b"P6") and fields[3] == b"255", fields
    return int(fields[1]), int(fields[2]), fields[0], data[position + 1:]


def djpeg(path):
    return pnm_pixels(output("djpeg", "-dct", "float", "-nosmooth", path))


def jpeg_components(path):
    """Component count and Adobe transform flag of a JPEG's frame header."""
    data = open(path, "rb").read()
    position = 2
    while position < len(data):
        marker = data[position + 1]
        length = struct.unpack(">H", data[position + 2:position + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            return data[position + 9]
        position += 2 + length
    raise AssertionError("no frame header in " + path)


# Orientation N and the PIL operation that shows the stored pixels upright.
TRANSPOSE = {
    1: None,
    2: Image.Transpose.FLIP_LEFT_RIGHT,
    3: Image.Transpose.ROTATE_180,
    4: Image.Transpose.FLIP_TOP_BOTTOM,
    5: Image.Transpose.TRANSPOSE,
    6: Image.Transpose.ROTATE_270,
    7: Image.Transpose.TRANSVERSE,
    8: Image.Transpose.ROTATE_90,
}


def make_jpeg(folder, source, icc):
    def cjpeg(name, *options):
        path = os.path.join(folder, name + ".jpg")
        run("cjpeg", "-quality", "90", *options, "-outfile", path, source)
        return path

    def oracles(name, path, grey):
        width, height, kind, pixels = djpeg(path)
        assert (width, height) == (WIDTH, HEIGHT) and kind == (b"P5" if grey else b"P6")
        write(os.path.join(folder, name + ".djpeg"), pixels)
        write(os.path.join(folder, name + ".magick"),
              output("convert", path, "-depth", "8", ("gray:-" if grey else "rgb:-")))

    plain = {
        "baseline": [],
        "progressive": ["-progressive"],
        "restart": ["-restart", "1"],
        "sampling-444": ["-sample", "1x1"],
        "sampling-422": ["-sample", "2x1"],
        "sampling-420": ["-sample", "2x2"],
        "adobe-rgb": ["-rgb"],
        "profile": ["-icc", icc],
    }
    for name, options in plain.items():
        oracles(name, cjpeg(name, *options), False)
        assert jpeg_components(os.path.join(folder, name + ".jpg")) == 3
    for name, options in {"grey": [], "grey-profile": ["-icc", icc]}.items():
        path = cjpeg(name, "-grayscale", *options)
        assert jpeg_components(path) == 1
        oracles(name, path, True)

    # Noise at quality 95, densely coded: zeros in place of the end of its image data decode in
    # fewer bytes than they replaced, so the decoder finishes its blocks before the zeros end.
    dense = os.path.join(folder, "dense.ppm")
    run("convert", "-size", "%dx%d" % (WIDTH, HEIGHT), "xc:gray50", "-seed", "3", "-attenuate",
        "2", "+noise", "Gaussian", "-depth", "8", dense)
    run("cjpeg", "-quality", "95", "-outfile", os.path.join(folder, "dense.jpg"), dense)
    oracles("dense", os.path.join(folder, "dense.jpg"), False)
    os.remove(dense)

    # A grey picture in two scans, the second an AC scan at full precision: each copy of it is a
    # valid scan of its own.
    scans = os.path.join(folder, "two-scans.txt")
    write(scans, b"0: 0-0, 0, 0;\n0: 1-63, 0, 0;\n")
    oracles("two-scans", cjpeg("two-scans", "-grayscale", "-scans", scans), True)
    os.remove(scans)

    cmyk = os.path.join(folder, "cmyk.jpg")
    run("convert", source, "-colorspace", "CMYK", cmyk)
    assert jpeg_components(cmyk) == 4

    # Cut halfway through the entropy-coded data of the first scan.
    baseline = open(os.path.join(folder, "baseline.jpg"), "rb").read()
    scan = baseline.index(b"\xff\xda")
    truncated = os.path.join(folder, "truncated.jpg")
    write(truncated, baseline[:(scan + len(baseline)) // 2])
    write(os.path.join(folder, "three-bytes.jpg"), b"\xff\xd8\xff")

    def oriented(orientation):
        """A copy of the 4:2:0 file whose EXIF orientation is `orientation`."""
        path = os.path.join(folder, "orientation-%d.jpg" % orientation)
        shutil.copyfile(os.path.join(folder, "sampling-420.jpg"), path)
        run("exiftool", "-q", "-q", "-overwrite_original", "-n",
            "-Orientation=%d" % orientation, path)
        assert output("exiftool", "-s3", "-n", "-Orientation", path).strip() == \
            str(orientation).encode()
        return path

    for orientation, operation in TRANSPOSE.items():
        path = oriented(orientation)
        width, height, _, pixels = djpeg(path)
        image = Image.frombytes("RGB", (width, height), pixels)
        if operation is not None:
            image = image.transpose(operation)
        write(path[:-4] + ".expected", image.tobytes())
    # Values outside 1 to 8.
    oriented(0)
    oriented(9)

    # An embedded "profile" that is no ICC profile.
    garbage = os.path.join(folder, "garbage.icc")
    write(garbage, bytes(range(256)) * 2)
    cjpeg("bad-profile", "-icc", garbage)
    os.remove(garbage)


# Name, ImageMagick options (written before the output name), and what the file
# must be: colour type, bit depth and whether it carries a transparency chunk.
PNG_CASES = [
    ("grey-1", ["-colorspace", "Gray", "-threshold", "50%"], "", 0, 1, False),
    ("grey-2", ["-colorspace", "Gray", "-posterize", "4"], "", 0, 2, False),
    ("grey-4", ["-colorspace", "Gray", "-posterize", "16"], "", 0, 4, False),
    ("grey-8", ["-colorspace", "Gray"], "", 0, 8, False),
    ("grey-16", ["-colorspace", "Gray", "-depth", "16"], "", 0, 16, False),
    ("rgb-8", [], "", 2, 8, False),
    ("rgb-16", ["-depth", "16"], "", 2, 16, False),
    ("palette-1", ["-colors", "2"], "PNG8:", 3, 1, False),
    ("palette-2", ["-colors", "4"], "PNG8:", 3, 2, False),
    ("palette-4", ["-colors", "16"], "PNG8:", 3, 4, False),
    ("palette-8", ["-colors", "200"], "PNG8:", 3, 8, False),
    ("grey-alpha-8", ["-colorspace", "Gray", "-alpha", "set", "-channel", "A", "-fx", "i/w",
                      "+channel"], "", 4, 8, False),
    ("grey-alpha-16", ["-colorspace", "Gray", "-depth", "16", "-alpha", "set", "-channel", "A",
                       "-fx", "i/w", "+channel"], "", 4, 16, False),
    ("rgba-8", ["-alpha", "set", "-channel", "A", "-fx", "j/h", "+channel"], "", 6, 8, False),
    ("rgba-16", ["-depth", "16", "-alpha", "set", "-channel", "A", "-fx", "j/h", "+channel"], "",
     6, 16, False),
    # One colour made transparent: ImageMagick writes it as a tRNS chunk.
    ("grey-8-trns", ["-colorspace", "Gray", "-depth", "8", "TRANSPARENT"], "", 0, 8, True),
    ("grey-16-trns", ["-colorspace", "Gray", "-depth", "16", "TRANSPARENT"], "", 0, 16, True),
    ("rgb-8-trns", ["-depth", "8", "TRANSPARENT"], "", 2, 8, True),
    ("rgb-16-trns", ["-depth", "16", "TRANSPARENT"], "", 2, 16, True),
    ("palette-8-trns", ["-colors", "200", "TRANSPARENT"], "PNG8:", 3, 8, True),
]


def png_header(path):
    data = open(path, "rb").read()
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    return width, height, depth, colour, interlace, b"tRNS" in data, data


def make_png(folder, source, icc):
    for name, options, prefix, colour, depth, trns in PNG_CASES:
        for interlaced in (False, True):
            base = name + ("-adam7" if interlaced else "")
            path = os.path.join(folder, base + ".png")
            options_now = list(options)
            if "TRANSPARENT" in options_now:
                # The colour of one pixel of the picture as it is about to be written.
                at = options_now.index("TRANSPARENT")
                colour_text = output("convert", source, *options_now[:at], "-format",
                                     "%[pixel:p{5,5}]", "info:").decode()
                options_now[at:at + 1] = ["-transparent", colour_text]
            run("convert", source, *options_now, "-define", "png:color-type=%d" % colour,
                "-define", "png:bit-depth=%d" % depth,
                *(["-interlace", "PNG"] if interlaced else ["-interlace", "none"]),
                prefix + path)
            width, height, got_depth, got_colour, interlace, got_trns, _ = png_header(path)
            assert (width, height, got_depth, got_colour, interlace, got_trns) == \
                (WIDTH, HEIGHT, depth, colour, int(interlaced), trns), (base, png_header(path)[:6])
            alpha = colour in (4, 6) or trns
            wide = depth == 16
            write(os.path.join(folder, base + ".magick"),
                  output("convert", path, "-depth", "16" if wide else "8",
                         *(["-endian", "LSB"] if wide else []),
                         "rgba:-" if alpha else "rgb:-"))
            if not wide:
                write(os.path.join(folder, base + ".pil"),
                      Image.open(path).convert("RGBA" if alpha else "RGB").tobytes())

    # An iCCP chunk, which the loader does not read.
    run("convert", source, "-profile", icc, os.path.join(folder, "profile.png"))
    assert b"iCCP" in png_header(os.path.join(folder, "profile.png"))[6]
    with open(os.path.join(folder, "rgb-8.png"), "rb") as plain:
        data = plain.read()
    write(os.path.join(folder, "signature.png"), data[:8])
    idat = data.index(b"IDAT")
    write(os.path.join(folder, "truncated.png"), data[:idat + 4 + 40])


def main():
    folder = sys.argv[1]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "jpeg"))
    os.makedirs(os.path.join(folder, "png"))
    source = os.path.join(folder, "source.ppm")
    run("convert", "-size", "%dx%d" % (WIDTH, HEIGHT), "-seed", "5", "plasma:fractal",
        "-depth", "8", source)
    icc = os.path.join(folder, "srgb.icc")
    write(icc, ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes())
    make_jpeg(os.path.join(folder, "jpeg"), source, icc)
    make_png(os.path.join(folder, "png"), source, icc)


if __name__ == "__main__":
    main()
