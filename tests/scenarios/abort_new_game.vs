# Aborting a new game brings back the saved game, its name and money included; the title stays.
start
answer yes
rand 5
click Button1
expect hero_name "リリア・シシ"
click Button71
expect money 1005
click Button82
expect hidden name_box
expect visible start_box
expect money 28
expect hero_name "リリア・シシ"
expect alloc_points 4
