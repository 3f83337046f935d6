# A Yes/No box with no answer queued fails the line that raised it.
start
click Button1
