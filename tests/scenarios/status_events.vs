# The standing checks of the status refresh type their messages in order, on the 10 ms timer,
# and the clock carries the typing: 28 bytes are 15 steps of 10 ms plus the 600 ms pause.
start
set stars 600
wait 10
expect said "【カード化】の技を修得した！"
expect clock 760
expect technique_table[44] 1
expect score 1100
expect sound 2.wav
set attr_past 297
set attr_betrayal 297
wait 10
expect said "<過去>と<裏切り>の属性が最大になりました\r↓\r↓\r↓\r↓"
expect said "↓\r↓\r称号【エレメンツ】が授与された！"
expect title_flags[6] 1
# Once granted, never again.
wait 1000
expect message "↓\r↓\r称号【エレメンツ】が授与された！"

# An enemy slot shows its panel while it lives.
set slot 2 name "テスト"
set slot 2 status 0
wait 10
expect visible e_state2
expect hidden e_state3
set slot 2 status 9
wait 10
expect hidden e_state2
