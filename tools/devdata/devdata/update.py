"""The resource update's files (names from src/boot/UpdateNames.h):
OUT/res/update/version.txt, the list version ("res=N") and the client
version ("client=N"), and reslist.gz (and reslist_other.gz, the same list
under the other platforms' name): the group line, then
path,md5,size,group,version for every other file under OUT/res/. It runs
last, over everything the other parts wrote."""
import hashlib
import os

from .common import REPO, gz, read_text, write
from .names import header_names


NAMES_HEADER = os.path.join(REPO, "src", "boot", "UpdateNames.h")
LIST_VERSION = 1
CLIENT_VERSION = 1


def update_names():
    return header_names(NAMES_HEADER, ("kRemoteList", "kRemoteListOther", "kVersionFile", "kListVersionKey",
                                       "kClientVersionKey", "kDefaultGroup"))


def build_update(out):
    names = update_names()
    res = os.path.join(out, "res")
    update_dir = os.path.dirname(names["kRemoteList"])
    files = []
    for folder, dirs, entries in os.walk(res):
        dirs.sort()
        for name in sorted(entries):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, res).replace(os.sep, "/")
            if rel.split("/")[0] == update_dir:
                continue
            files.append(rel)
    group = names["kDefaultGroup"]
    lines = [group]
    for rel in files:
        data = read_text(os.path.join(res, rel))
        lines.append("%s,%s,%d,%s,%d" % (rel, hashlib.md5(data).hexdigest(), len(data), group, LIST_VERSION))
    listed = gz(("\n".join(lines) + "\n").encode("utf-8"))
    for key in ("kRemoteList", "kRemoteListOther"):
        write(os.path.join(res, names[key]), listed)
    # The client version the server wants: the one the development client
    # ships (data/Raw/client_version.txt), so that it goes on.
    version = "%s=%d\n%s=%d\n" % (names["kListVersionKey"], LIST_VERSION, names["kClientVersionKey"], CLIENT_VERSION)
    write(os.path.join(res, names["kVersionFile"]), version.encode("utf-8"))
    return len(files)
