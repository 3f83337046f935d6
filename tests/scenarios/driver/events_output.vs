# Every event line, in order: music, sounds with their channel, messages with \r shown.
start
click BitBtn3
set stars 600
set attr_past 297
set attr_betrayal 297
wait 10
expect said "【カード化】の技を修得した！"
expect said "↓\r↓\r称号【エレメンツ】が授与された！"
close
