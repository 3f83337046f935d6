# Closing on the map saves and says goodbye; the score report is written beside.
start
click Button39
expect visible map_box
expect hero_name "リリア・シシ"
set money 4321
close
expect asked "ＡＵＴＯセーブ完了\r\rまたね★"
expect line dat/10.wav 9 "4321"
expect line 投稿用.txt 1 "ヴェルミナ★ソラMeridiaやり込みデータ"
expect line 投稿用.txt 8 "点数:0点"
