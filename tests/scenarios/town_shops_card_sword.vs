# The card and sword counters through the item panel: a card exchanged for money, a sword
# refused at the question, then released for its fee.
start
answer yes
rand 42
click Button1
click Button65
answer yes
rand 17
click Button63
expect visible map_box
set item_table[1000].name "花の剣"
set item_table[1000].type 103
set item_table[1000].value 3
set item_table[1001].name "テストカード"
set item_table[1001].type 111
set item_table[1001].value 24
set item_owned[1000] 1
set item_owned[1001] 1
set attr_flower 0
set stars 10
set money 1000
wait 10
click Button14
click card_b
expect visible card_box
expect visible item_mark
expect text item_use "【カード】の交換"
expect rows item_list 1
pick item_list 0
expect text card_l "テストカード"
expect text card_l2 "交換料金 10円"
answer yes
rand 0
click item_use
expect asked "このカードを交換してもらいますか？"
expect message "＞テストカード\r\r・・・・普通のカードだね。お金70円で交換だな。"
expect money 1060
expect item_owned[1001] 0
expect rows item_list 0
expect text card_l2 "交換料金 0円"
click Button30
expect visible shop_box
click ken_b
expect visible ken_box
expect rows item_list 1
pick item_list 0
expect text ken_l "花の剣"
expect text ken_l2 "解放料金 300円"
answer no
click item_use
expect asked "この剣を解放してもらいますか？"
expect item_owned[1000] 1
expect money 1060
answer yes
click item_use
expect message "＞花の剣\r\r<花>が1上がった････"
expect attr_flower 3
expect money 760
expect rows item_list 0
click Button18
expect hidden ken_box
expect visible shop_box
