#!/usr/bin/python3
# Starts the Orca screen reader as its own launcher does, but beside any
# other Orca of the user: the launcher refuses to start, or with --replace
# ends them all, when it finds another Orca process anywhere on the
# computer, though this one talks only to its test's own buses. Silent
# (neither speech nor braille), it says object positions ("2 of 5"), keeps
# its settings in PREFS_DIR and logs what it hears and would say to LOG.
#   orca-alone.py PREFS_DIR LOG
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.debugFile = open(sys.argv[2], 'w', buffering=1)

from orca import orca

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {'enableSpeech': False, 'enableBraille': False, 'enablePositionSpeaking': True})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
