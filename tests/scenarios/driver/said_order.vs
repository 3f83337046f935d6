# A successful `expect said` moves the cursor past the message it matched: order is checked.
start
set stars 600
set attr_past 297
set attr_betrayal 297
wait 10
expect said "↓\r↓\r称号【エレメンツ】が授与された！"
expect said "【カード化】の技を修得した！"
