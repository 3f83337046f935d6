# A normal start: the title shows and the hero's name and money are blanked, though the
# save file holds them.
expect line dat/10.wav 1 "リリア・シシ"
expect line dat/10.wav 9 "28"
start
expect visible Form1
expect hidden form2
expect visible start_box
expect hero_name ""
expect money 0
expect extra_enemy_rate 30
expect music claping.mid
expect text point_add_l ""
expect text moji_l "どこへ行きますか？"
expect clock 0
# Closing on the title screen does not save: the blanked name never reaches the file.
close
expect line dat/10.wav 1 "リリア・シシ"
expect line dat/10.wav 9 "28"
