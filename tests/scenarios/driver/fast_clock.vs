# Fast-forward held: the rules' clock runs as ever; the desktop's waits shrink. 28 bytes are
# 15 typing steps of 10 ms (none while hurried) and the 600 ms pause (60 ms at 10x).
start
fast on
set stars 600
wait 10
expect said "【カード化】の技を修得した！"
expect clock 760
expect real_clock 70
# At 2x the next message's typing is gone too and its pause is halved.
fast on 2
set attr_past 297
set attr_betrayal 297
wait 10
expect said "<過去>と<裏切り>の属性が最大になりました\r↓\r↓\r↓\r↓"
fast off
