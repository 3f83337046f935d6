# The quiz shop from the special map: the list by stars, a wrong answer in half-width
# characters, the right one scored and marked, the way back.
start
answer yes
rand 42
click Button1
click Button65
answer yes
rand 17
click Button63
expect visible map_box
set stars 120
set map_unlocked[21] 1
set quiz_table[2].question "星はいくつ？"
set quiz_table[2].answer "ミッツ"
wait 10
click map_spacial
click map21
expect visible quiz_box
expect hidden spacial_box
expect rows quiz_list 3
expect row quiz_list 2 "問題2"
click Button46
expect message "問題が選択されていないよ？"
pick quiz_list 2
expect text quiz_about "星はいくつ？"
click Button46
expect message "何も書いてないよ？"
type quiz_ans "ﾐｯﾂ"
click Button46
expect message "チガウよー☆"
expect sound off1.wav
type quiz_ans "ミッツ"
rand 2
click Button46
expect said "ビンゴ！すごいね☆"
expect quiz_solved[2] 1
expect score 33
expect row quiz_list 2 "問題2(済)"
expect text quiz_ans ""
type quiz_ans "ミッツ"
click Button46
expect message "そのクイズはもう解答済だよ"
click Button45
expect hidden quiz_box
expect visible spacial_box
