# The desktop's pictures of the screens the browser's tests/web/shots.js takes, for comparing
# the two; all but the story window, a second window that `shot` does not picture:
#   verusora-script --game-dir <a scratch copy of the game folder> --shots DIR desktop.vs
# The boss of the last dungeon is reached by setting state, not by playing the way there.
# This seed's first battle opens on the hero's turn, as the browser's did.
seed 2
start
shot title

# A new game: the name entry, then the map.
answer yes
click Button1
expect visible name_box
wait 100
shot name_entry
type name_e "デスク勇者"
answer yes
click Button63
expect visible map_box
wait 10
shot map

# The town's menu, the tool shop, then back to the map and the home.
click Button14
wait 10
shot town_menu
click Button21
expect visible dougu_box
wait 10
shot shop
click Button31
click Button15
click Button23
expect visible my_box
wait 10
shot home
click Button24

# The first dungeon and a battle met on the first step.
click map2
wait 10
shot dungeon
# An encounter of an ordinary group (not the Extra enemy) of two, as the tier allows.
rand 1 5 8
click Button27
expect visible battle_box
wait 10
shot battle
# The battle won with one blow, and the way back out of the dungeon.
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
expect visible danjyon_box
set dungeon_distance 1
click Button16
expect visible map_box
wait 10

# The last dungeon's boss, worn down to 1 HP, falls to one blow: the ending panel.
set stars 30
set hero_max_hp 999
set hero_hp 999
set map_unlocked[7] 1
wait 10
click map7
set dungeon_distance 49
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
expect visible end_box
wait 10
shot ending
