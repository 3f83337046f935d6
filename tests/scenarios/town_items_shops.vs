# A new hero buys bread at the tool shop, sleeps at the inn and eats the bread on the map.
start
answer yes
rand 42
click Button1
click Button65
answer yes
rand 17
click Button63
expect visible map_box
expect money 42
wait 10

click Button14
click Button21
expect visible dougu_box
expect hidden dougu_b
click Button32
expect sound on1.wav
expect message "【ｽﾃｨｯｸﾊﾟﾝ】を購入した"
expect money 32
expect item_owned[0] 1
click Button32
expect sound off1.wav
expect message "それはもうもってるよ？"
click Button34
expect message "お金が足りないヨ"
click Button31
expect visible shop_box

# A night in the small room for the last of the money but 22 yen.
set hero_hp 5
click Button19
expect visible yado_box
click Button26
expect message "Hpが完全回復した\rMpが10回復した"
expect hero_hp 60
expect money 22
click Button20
click Button15
expect visible map_box

# The bread heals 20 HP, typed at once, and leaves the list.
set hero_hp 30
click BitBtn1
expect visible item_box
expect text item_use "アイテム使用"
expect row item_list 0 "ｽﾃｨｯｸﾊﾟﾝ"
pick item_list 0
expect text item_about "こびとのどうぐやの定番。Hpを20回復する"
click item_use
expect sound item.wav
expect message "リリア・シシのＨｐが20回復した。"
expect hero_hp 50
expect item_owned[0] 0
expect item_seen[0] 1
click item_use
expect sound off1.wav
expect message "アイテムが選択されていません"
click Button17
expect hidden item_box
