# A new hero walks the first dungeon: an encounter won with a critical でこぴん, the spirit offer
# declined, walking on, then the boss at the end, the map again and the save on leaving.
start
answer yes
rand 42
click Button1
click Button65
answer yes
rand 17
click Button63
expect visible map_box
wait 10
click map2
expect visible danjyon_box
expect lifespan 117

# A step: 1 of 0..55 is an encounter, not the Extra one; one enemy of level 1 named ポルカ.
rand 1 5 4 4 0 5 0 2 0 3 7
click Button27
expect dungeon_distance 2
expect lifespan 116
expect hidden danjyon_box
expect slot 1 name "ポルカ"
expect slot 1 level 1
expect slot 1 hp 10
expect said "ポルカが現れた\r"
expect message "リリア・シシの攻撃"
expect visible battle_box

# でこぴん, a critical hit of (2 + 1 + 3) x 4.
click w1_b
expect visible w_box
expect visible w1
move w1
click w1
expect visible e_who_box
expect text e1 "ポルカ"
answer no
rand 1 2 0 1 3 0 3 3 5
click e1
expect said "でこぴんｸﾘﾃｨｶﾙ！"
expect said "24ダメージ与えた"
expect said "ポルカを倒した"
expect said "11expの経験値を得た\r6円手に入れた"
expect asked "敵の精霊【ひよこ】△2を奪いますか？\r\rアナタの精霊\r＞【ヘビの子】△14"
expect spirit_name "ヘビの子"
expect spirit_value 14
expect hero_exp 11
expect money 48
expect combo 1
expect special_gauge 1
expect hidden battle_box
expect visible danjyon_box
expect visible d_state

# Walking on: a quiet step.
rand 30
click Button27
expect dungeon_distance 3
expect visible danjyon_box

# The last kilometre meets the boss with one companion.
set dungeon_distance 29
rand 4 0 5 0 0 0 4 1 5 0 0 0 3 7
click Button27
expect boss_battle 1
expect slot 1 name "ソナチネ"
expect slot 1 hp 180
expect slot 2 name "ミモザ"
expect said "ソナチネが現れた\rミモザが現れた\r"
expect said "「ヘビ使いか・・・・\r私達がいる限り、\r宇宙は消させないぞ・・・・」"
expect visible battle_box

# The companion has already fallen and the boss is worn down to 20 HP.
set slot 2 hp 0
set slot 2 status 9
set slot 1 hp 20
click w1_b
move w1
click w1
expect hidden e2
answer no
rand 1 2 0 0 3 0 3 3 5
click e1
expect said "ソナチネを倒した"
expect said "80expの経験値を得た\r26円手に入れた"
expect said "金塊320円を発見した"
expect said "････リリア・シシは星くずの丘から地上へ出た"
expect boss_battle 0
expect map_unlocked[3] 1
expect money 394
expect visible map_box
expect hidden danjyon_box
expect hidden d_state
expect hidden map3
wait 10
expect visible map3
# Leaving wrote the save.
expect line dat/10.wav 9 "394"
expect line dat/10.wav 11 "91"
