"""The shared helpers of the development data builder: failing with a
message (exit 2), gzip without a time stamp, writing a file (its folders
made first), reading one, and packing generated files into one bundle
OUT/res/FOLDER/BUNDLE.iphone.assetbundle with bundletool (pack_bundle).
REPO is the repository's root, from which the shared headers are read."""
import gzip
import os
import subprocess
import sys
import tempfile


# The repository's root, from which the shared headers are read.
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))


BUNDLE_EXTENSION = ".iphone.assetbundle"


def fail(message):
    print("devdata: " + message, file=sys.stderr)
    sys.exit(2)


def gz(data):
    return gzip.compress(data, compresslevel=9, mtime=0)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def read_text(path):
    with open(path, "rb") as f:
        return f.read()


def pack_bundle(files, folder, bundle, out, bundletool, main=None):
    """One bundle OUT/res/FOLDER/BUNDLE from generated files (name -> bytes);
    its main asset is the one named, or the single file's."""
    with tempfile.TemporaryDirectory() as stage:
        for name, data in files.items():
            write(os.path.join(stage, name), data)
        target = os.path.join(out, "res", folder, bundle + BUNDLE_EXTENSION)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        cmd = [bundletool, "build", stage, target, "--name", folder + "/" + bundle]
        if main:
            cmd += ["--main", main]
        elif len(files) == 1:
            cmd += ["--main", os.path.splitext(next(iter(files)))[0]]
        r = subprocess.run(cmd, capture_output=True, text=True)
        if r.returncode != 0:
            fail("bundletool failed for %s/%s: %s" % (folder, bundle, r.stderr.strip()))
