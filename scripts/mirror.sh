#!/usr/bin/env bash
# Prints the address of the Debian archive that this machine's own apt names for its release: the
# other releases, and their sources, come from there too.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT
set -euo pipefail
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
uri=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
  awk -v release="$codename" '$2 == release && !found { print $1; found = 1 }')
[ -n "$uri" ] || { echo "mirror: this machine's apt sources name no Debian archive" >&2; exit 1; }
echo "$uri"
