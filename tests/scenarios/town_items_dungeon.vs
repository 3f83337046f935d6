# A warp star carries the hero to a kilometre before the boss; the rope takes them out again.
start
answer yes
rand 42
click Button1
click Button65
answer yes
rand 17
click Button63
wait 10
set item_owned[92] 1
set item_owned[97] 1
set item_owned[99] 1

# On the map the dungeon's items and the battle's refuse.
click BitBtn1
pick item_list 0
expect text item_about "戦闘中に使うとステータスがもとに戻る"
click item_use
expect message "このアイテムは戦闘中のみ使用可能です"
pick item_list 1
click item_use
expect message "このアイテムはダンジョン内を移動中のみ使用可能です"
expect item_owned[97] 1
# The letter from home is read and kept.
expect row item_list 3 "旅立ちの手紙"
pick item_list 3
click item_use
expect message "『星がすきなおまえへ。\rおなかがすいたらパンを、\rさびしくなったら空を。\rどんなに遠くへ行っても、\r星はおなじ星だよ。\r　　　ばあちゃんより』"
expect item_owned[230] 1
click Button17

click map2
expect dungeon_distance 1
click BitBtn1
pick item_list 1
click item_use
expect said "ワープの星を使用した。"
expect message "ダンジョンをワープして30Km進んだ！"
expect dungeon_distance 29
wait 10
expect text d_state "星くずの丘\r残り距離：1km"
expect item_owned[97] 0
expect row item_list 1 "脱出のロープ"
pick item_list 1
click item_use
expect said "脱出のロープを使用した。"
expect said "････リリア・シシは星くずの丘から地上へ出た"
expect message "ダンジョンを脱出した！"
expect visible map_box
expect hidden danjyon_box
expect item_owned[99] 0
