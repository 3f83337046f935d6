# `expect message` moves the cursor to the end: nothing typed before it can be `said` later.
start
set stars 600
wait 10
expect message "【カード化】の技を修得した！"
expect said "【カード化】の技を修得した！"
