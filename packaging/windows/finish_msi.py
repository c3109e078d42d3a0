#!/usr/bin/python3
"""Gives the installer that wixl wrote what wixl cannot give it:

- the Turkish code page (1254) for its tables: wixl 0.101 stores the
  strings in the code page of the build machine's Windows language
  (WINDOWS_LANGUAGE=tr while it runs), but marks the string pool as the
  installing machine's ANSI code page; _ForceCodepage fixes the mark, so an
  English Windows shows "Yaş Hesaplama" too;
- a package code and times that follow from what is packaged, where wixl
  takes a random code and the time of the build: the package code is a
  name-based UUID of the package's contents, the creation and save times
  are SOURCE_DATE_EPOCH. Two builds of one tree then give the same bytes.

Usage: finish_msi.py PACKAGE.msi LANGUAGE_ID VERSION INPUT...
where the INPUTs are the files that went into the package (with the
version, their bytes make the package code).
"""

import hashlib
import os
import sys
import tempfile
import uuid

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# The code page of the tables and of the summary's strings.
CODE_PAGE = 1254
# A namespace of our own for the package codes.
PACKAGE_CODE_NAMESPACE = uuid.UUID("8d0f6c3e-5a41-4e7b-9c2d-71b5e0a3f9c6")


def filetime(unix_seconds):
    """FILETIME: 100-nanosecond intervals since 1 January 1601."""
    return (unix_seconds + 11644473600) * 10_000_000


def main():
    package, language, version, *inputs = sys.argv[1:]
    digest = hashlib.sha256(version.encode())
    for path in inputs:
        with open(path, "rb") as stream:
            digest.update(hashlib.sha256(stream.read()).digest())
    package_code = "{%s}" % str(uuid.uuid5(PACKAGE_CODE_NAMESPACE, digest.hexdigest())).upper()
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])

    database = Libmsi.Database.new(package, Libmsi.DbFlags.TRANSACT, None)
    with tempfile.TemporaryDirectory() as folder:
        # An empty table of the one row, as the installer's own export
        # writes it.
        idt = os.path.join(folder, "_ForceCodepage.idt")
        with open(idt, "wb") as stream:
            stream.write(b"\r\n\r\n%d\t_ForceCodepage\r\n" % CODE_PAGE)
        database.import_(idt)
    summary = Libmsi.SummaryInfo.new(database, 16)
    summary.set_int(Libmsi.Property.CODEPAGE, CODE_PAGE)
    summary.set_string(Libmsi.Property.TEMPLATE, "x64;%s" % language)
    summary.set_string(Libmsi.Property.UUID, package_code)
    summary.set_filetime(Libmsi.Property.CREATED_TM, filetime(epoch))
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime(epoch))
    summary.persist()
    database.commit()
    print(f"{os.path.basename(package)}: package code {package_code}")


if __name__ == "__main__":
    main()
