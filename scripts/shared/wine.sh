# wine.sh -- sourced by the tests and the scripts that run the Windows build under Wine: its settings,
# and a prefix made once and served by one Wine server for the whole run.
# SPDX-FileCopyrightText: 2026 The Hollowmint authors
# SPDX-License-Identifier: MIT

# Wine stays quiet, asks for no downloads, and makes no menu entries on the machine it runs on.
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

# The prefix is whole once its registry is written, which its server does as it ends. The one server
# lets each program start quickly, with Wine's services started here: started by a test, they would
# hold its output's pipe open after it ends.
startwine() { # the prefix
  export WINEPREFIX=$1
  wineserver -k 2>/dev/null || true # what an earlier run left
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: making a Wine prefix in $WINEPREFIX"
    timeout 300 wineboot -i >/dev/null 2>&1
    timeout 60 wineserver -w
  fi
  [ -f "$WINEPREFIX/system.reg" ] && wineserver -p && timeout 120 wineboot >/dev/null 2>&1
}
stopwine() { wineserver -k; }
