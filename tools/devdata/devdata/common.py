"""The shared helpers of the development data builder: failing with a
message (exit 2), gzip without a time stamp, writing a file (its folders
made first), reading one, and packing generated files into one bundle
OUT/res/FOLDER/BUNDLE.iphone.assetbundle with bundletool (pack_bundle).
REPO is the repository's root, from which the shared headers are read.

bundletool runs beside the Python that draws the next pictures: a pack
starts the tool on a staging folder of its own and returns, at most
TOOLS_IN_FLIGHT at a time, a second pack of the same bundle waits for the
first, and finish_tools() waits for them all (a failed one fails the
build with its message)."""
import gzip
import os
import shutil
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


# A part run in several processes (its shards): each runs the part's whole
# course, but draws and packs only its share of the costly units (mine(),
# asked once a unit in the same order by every shard); the units it leaves
# are another shard's.
_shard = None
_unit = 0


def set_shard(index, count):
    global _shard, _unit
    _shard = (index, count) if count > 1 else None
    _unit = 0


def mine():
    """Whether this process draws the next costly unit of its part."""
    global _unit
    if _shard is None:
        return True
    unit = _unit
    _unit += 1
    return unit % _shard[1] == _shard[0]


# The bundletool runs started and not yet waited for: (target, what, stage,
# process), oldest first.
TOOLS_IN_FLIGHT = 3
_running = []


def _wait_tool(job):
    target, what, stage, proc = job
    _, err = proc.communicate()
    shutil.rmtree(stage, ignore_errors=True)
    if proc.returncode != 0:
        finish_tools(failed=True)
        fail("bundletool failed for %s: %s" % (what, err.decode("utf-8", "replace").strip()))


_stage_root = None


def stage_folder():
    """A new empty staging folder; run_bundletool removes it (and
    remove_stages, whatever is left of a failed run)."""
    global _stage_root
    if _stage_root is None:
        _stage_root = tempfile.mkdtemp(prefix="devdata-")
    return tempfile.mkdtemp(dir=_stage_root)


def remove_stages():
    global _stage_root
    if _stage_root is not None:
        shutil.rmtree(_stage_root, ignore_errors=True)
        _stage_root = None


def run_bundletool(cmd, target, what, stage):
    """Starts bundletool (cmd) packing the staging folder stage into target;
    the folder is the run's and removed when it ends."""
    for job in [j for j in _running if j[0] == target]:
        _running.remove(job)
        _wait_tool(job)
    while len(_running) >= TOOLS_IN_FLIGHT:
        _wait_tool(_running.pop(0))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _running.append((target, what, stage, proc))


def finish_tools(failed=False):
    """Waits for every bundletool run started; after a failure only ends and
    clears them."""
    while _running:
        job = _running.pop(0)
        if failed:
            job[3].kill()
            job[3].communicate()
            shutil.rmtree(job[2], ignore_errors=True)
        else:
            _wait_tool(job)


def pack_bundle(files, folder, bundle, out, bundletool, main=None):
    """One bundle OUT/res/FOLDER/BUNDLE from generated files (name -> bytes);
    its main asset is the one named, or the single file's."""
    stage = stage_folder()
    for name, data in files.items():
        write(os.path.join(stage, name), data)
    target = os.path.join(out, "res", folder, bundle + BUNDLE_EXTENSION)
    cmd = [bundletool, "build", stage, target, "--name", folder + "/" + bundle]
    if main:
        cmd += ["--main", main]
    elif len(files) == 1:
        cmd += ["--main", os.path.splitext(next(iter(files)))[0]]
    run_bundletool(cmd, target, folder + "/" + bundle, stage)
