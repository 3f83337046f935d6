# A new game from the title to the first dungeon.
start
answer yes
rand 42
click Button1
expect asked "本当に初期化しますか？\r（初期化するとこれまでのデータは消えます）"
expect visible name_box
expect money 42
click Button80
click Button80
click Button71
click Button75
click Button81
expect alloc_points 0
click Button72
expect sound off1.wav
expect score 0
expect hero_max_hp 64
expect hero_max_mp 6
expect money 1042
expect attr_sun 6
tick Timer4
expect text state_up "▼パラメーターの振り分け＞0\r\r最大HP：64　最大MP：6\rお金：1042　得点：0　防御：0　運：0\r太陽：2　水：0　魔：0　天使：0"
click Button65
expect text name_e "リリア・シシ"
answer yes
rand 17
click Button63
expect asked "「リリア・シシ」：いいですか？"
expect music none
expect hidden start_box
expect visible map_box
expect hero_name "リリア・シシ"
expect hero_hp 64
expect hero_mp 6
expect lifespan 117
wait 10
set message_delay_ms 600
click map2
expect message "････リリア・シシは星くずの丘に侵入した"
expect sound walk.wav
# 26 frames of 1 ms, 20 typing steps of 10 ms, and no pause after the message.
expect clock 236
expect message_delay_ms 600
expect visible danjyon_box
expect hidden map_box
wait 10
expect text d_state "星くずの丘\r残り距離：29km"
# The save holds the state from before the entry.
expect line dat/10.wav 1 "リリア・シシ"
expect line dat/10.wav 3 "64"
expect line dat/10.wav 9 "1042"
expect line dat/10.wav 13 "117"
expect line dat/10.wav 3000 "600"
