#!/usr/bin/python3
"""Runs Orca, with its arguments, its debug file written line by line.

Usage: orca-line-buffered.py [ORCA ARGUMENTS] --debug-file FILE
Orca opens its debug file with Python's default buffering, so its last lines reach the file only
when a block fills or Orca ends; read while Orca runs, the file must be written line by line. The
process is Orca's own (it names itself "orca"), so it is ended by its process id like Orca.
"""

import builtins
import runpy
import sys

DEBUG_FILE = sys.argv[sys.argv.index("--debug-file") + 1]
real_open = builtins.open


def open_debug_file_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == DEBUG_FILE and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_debug_file_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
