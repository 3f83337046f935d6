# After a failed save on close, Yes quits without saving: the old save stays (the closed window
# leaves only checks to follow).
start
click Button39
expect line dat/10.wav 9 "28"
set money 4321
write dat/10.wav.tmp/blocker "a folder where the temporary file should go"
answer yes
close
expect asked "セーブできませんでした。セーブせずに終了しますか？"
expect line dat/10.wav 9 "28"
