# Pictures of the window as the player sees it: the title, the map, a dungeon and a battle with
# four enemies. Run with --shots DIR to write them.
start
shot title
click Button39
set hero_max_hp 9999
set hero_hp 9999
set map_unlocked[5] 1
wait 10
shot map
click map5
wait 10
shot dungeon
# A step that meets a group of four (the dungeon's tier allows it).
rand 1 5 8
click Button27
expect visible e_state4
expect visible battle_box
wait 10
shot battle
