# The enemies strike first and a flick kills the hero: the score and combo, the spirit taken,
# half the money, the battle ended and the dungeon left.
start
answer yes
rand 42
click Button1
click Button65
answer yes
rand 17
click Button63
wait 10
click map2
expect visible danjyon_box
set hero_hp 1
set score 1000
set combo 1
set spirit_effect 0

# A step meets ポルカ, who strikes first (0 of 10) with a plain flick (action 0).
rand 1 5 4 4 0 5 0 2 0 0 0 0
click Button27
expect said "敵の先制攻撃"
expect said "ポルカの攻撃"
expect said "でこぴん>Lv1でこぴん"
expect said "リリア・シシは死んでしまった"
expect said "リリア・シシの精霊【ヘビの子】が奪われた"
expect said "お金が1/2になった\r････復活した"
expect said "････リリア・シシは星くずの丘から地上へ出た"
expect score 967
expect text point_add_l "     -33,YourDeath!"
expect combo 0
expect text combo_l ""
expect death_count 1
expect spirit_name "ぬけがら"
expect spirit_value 1
expect money 21
expect boss_battle 0
expect hidden battle_box
expect hidden danjyon_box
expect visible map_box
expect slot 1 name ""
# Leaving saved the hero as the death left it.
expect line dat/10.wav 2 "ぬけがら"
expect line dat/10.wav 9 "21"
