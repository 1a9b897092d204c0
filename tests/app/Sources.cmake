# Tests of the desktop program (smoke tests that run the executable).
