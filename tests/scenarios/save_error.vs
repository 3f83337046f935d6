# A save that cannot be written keeps the window open with an error box, and the old save.
start
click Button39
write dat/10.wav.tmp/blocker "a folder where the temporary file should go"
close
expect visible Form1
expect visible map_box
expect line dat/10.wav 1 "リリア・シシ"
click Button14
expect visible shop_box
