# The star seller: bulk stars without a pause, a painting sold once, the steal technique, water
# for the plant, then past 200 stars the galaxy and the pet's life, refused without a pet.
start
answer yes
rand 42
click Button1
click Button65
answer yes
rand 17
click Button63
expect visible map_box
set map_unlocked[0] 1
set stars 150
set money 61500
wait 10
click map0
expect visible star_box
expect hidden map_box
expect hidden s_b1
expect hidden jau_b1
set message_delay_ms 600
click Button9
expect message "【星】を１０コ購入した"
expect sound on1.wav
expect stars 160
expect money 51500
expect message_delay_ms 600
click Button37
expect message "絵画【ガニメデ・シシ】を手に入れた"
expect figure_owned[28] 1
click Button37
expect message "もう持っているよ"
expect sound off1.wav
expect money 41500
click exstra1_b
expect message "お金が足りないヨ"
expect technique_table[40] 0
click Button56
expect message "おうちの【植物】が喜んだ！\r\r＞成長：1"
expect plant_growth 1
expect money 41000
click s_out
expect visible map_box
expect hidden star_box
# More than 200 stars: the galaxy and the pet's life are on offer next time.
set stars 201
set money 100000
wait 10
click map0
expect visible s_b1
expect visible jau_b1l
expect hidden s_b2
click jau_b1
expect message "ペットがいないよ"
expect money 100000
click s_b1
expect message "【星】を１００コ購入した"
expect stars 301
expect money 0
