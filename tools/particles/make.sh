#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Makes the five particle descriptions of effects.tsv, their textures (assets/particle_*.png) and
# the preview docs/art/particles.png, and checks them. Needs Debian's python3-cairo, which lives
# in the system Python, so that one is used whatever python3 comes first on PATH.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec /usr/bin/python3 "$here/make.py" "$@"
