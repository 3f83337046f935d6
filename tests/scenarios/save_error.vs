# A save that cannot be written shows an error box, then asks whether to quit unsaved: No keeps
# the window open, and the old save.
start
click Button39
write dat/10.wav.tmp/blocker "a folder where the temporary file should go"
answer no
close
expect asked "セーブできませんでした。セーブせずに終了しますか？"
expect visible Form1
expect visible map_box
expect line dat/10.wav 1 "リリア・シシ"
click Button14
expect visible shop_box
