# Timer5 adds a minute-and-ten of play time, on the title screen too, and stops at 999999.
start
set play_time 10
tick Timer5
expect play_time 11
tick Timer5 3
expect play_time 14
wait 69990
expect play_time 14
wait 10
expect play_time 15
expect clock 70000
wait 70000
expect play_time 16
set play_time 999999
tick Timer5
expect play_time 999999
