# After the ending the click on the picture leads back to the title; コンティニュー from there
# plays on as an ordinary game: the ending panel is gone and the next battle is no boss's.
# A short ending story and scroll keep the way there brief.
write dat/story0.dat "6\n\n"
write dat/end.dat "\nend\n"
start
answer yes
click Button1
click Button65
answer yes
click Button63
set map_unlocked[7] 1
wait 10
click map7

# The tower's boss, alone and worn down to 1 HP, falls to one でこぴん.
set dungeon_distance 49
set hero_max_hp 999
set hero_hp 999
click Button27
expect boss_battle 1
set slot 2 name ""
set slot 2 hp 0
set slot 3 name ""
set slot 3 hp 0
set slot 4 name ""
set slot 4 hp 0
set slot 1 hp 1
click w1_b
move w1
click w1
answer no
click e1
expect said "クリア！！！"
expect visible end_box
expect hidden map_box

# The ending story, its scroll to the "end" line, then the click back to the title.
click Button44
wait 100
expect visible open_box
wait 1000
expect music none
click open_cg
expect visible start_box
expect hidden end_box
expect boss_battle 0

# コンティニュー: the map alone, and a step's battle is an ordinary one.
click Button39
expect visible map_box
expect hidden end_box
click map2
rand 1
click Button27
expect visible battle_box
set slot 2 name ""
set slot 2 hp 0
set slot 3 name ""
set slot 3 hp 0
set slot 4 name ""
set slot 4 hp 0
set slot 1 hp 1
click w1_b
move w1
click w1
answer no
click e1
expect boss_battle 0
expect visible danjyon_box
expect visible d_state
expect hidden map_box
