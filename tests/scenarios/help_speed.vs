# Opening the help panel sets the text-speed bar from the saved delay: 600 ms is position 7.
# The bar's position has no check of its own; its change handler shows where it stands
# (position x 50 + 250).
start
expect message_delay_ms 600
expect hidden help_box
click BitBtn3
expect visible help_box
expect sound 1.wav
expect message_delay_ms 600
wait 10
expect text sp_l_l "スピード：600"
# The bar stands at 7: sliding it there changes nothing, so its handler does not run.
set message_delay_ms 123
slide e_sp_l 7
expect message_delay_ms 123
# The ends give 250 and 750.
slide e_sp_l 0
expect message_delay_ms 250
slide e_sp_l 10
expect message_delay_ms 750
wait 10
expect text sp_l_l "スピード：750"
click BitBtn2
expect hidden help_box
# A delay between two positions: 620 puts the bar at 7, whose handler stores 600.
set message_delay_ms 620
click BitBtn3
expect message_delay_ms 600
