# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The list of every picture the tools draw: file name -> drawing function."""

PICTURES = {}


def picture(name, fn, *args):
    """Register picture `name` (a file under assets/) drawn by fn(*args)."""
    if name in PICTURES:
        raise ValueError("picture registered twice: " + name)
    PICTURES[name] = (fn, args)
